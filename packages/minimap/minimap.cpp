/*
 * Draws the ground around the selected vehicle as flat shapes, redone from nothing every frame.
 * onUpdate picks the vehicle and its heading, then draw builds a world-to-map frame from them and
 * runs each enabled icon through it in drawing order. Besides the shapes, draw writes each icon's
 * place and visibility back into the icon, so other code can read them there.
 */
#include "packages/minimap/minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/ui/layout.h"
#include "engine/ui/shapes.h"
#include "packages/minimap/minimap_icon.h"

namespace pkg {

namespace {

// World XZ to map units: the vehicle in the middle, its heading up, +X to its right.
struct MapFrame {
    glm::vec2 at, forward, right;
    float scale;  // map units per metre
    glm::vec2 operator()(glm::vec2 world) const {
        const glm::vec2 d = world - at;
        return glm::vec2(glm::dot(d, right), glm::dot(d, forward)) * scale;
    }
};

glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

// Room made before play, so that icons coming into view later allocate nothing in the frame.
void Minimap::onStart() {
    // An icon counts as four polygon points, the most an area needs.
    const size_t icons = std::max(kRoom, MinimapIcons::of(engine()).icons.items().size());
    order_.reserve(icons);
    if (auto* shapes = gameObject().getComponent<eng::UiShapes>()) shapes->reserve(icons, icons * 4);
}

void Minimap::onUpdate() {
    eng::GameObject* v = eng::at(vehicles, engine().store().getInt(indexKey), "Minimap.vehicles").get();
    // Set before the null check, so marked also turns null when there is no vehicle, while
    // markerHeading keeps its last value.
    marked = v;
    if (!v) return;
    const glm::vec3 f = v->transform().forward();
    // With x first, +Z gives 0 degrees and +X gives 90.
    markerHeading = glm::degrees(std::atan2(f.x, f.z));
    draw(flat(v->transform().position()), markerHeading);
}

void Minimap::draw(glm::vec2 at, float heading) {
    auto* shapes = gameObject().getComponent<eng::UiShapes>();
    if (!shapes) return;
    shapes->clear();
    const glm::vec2 half = eng::layoutRect(&gameObject()).size() * 0.5f;
    // These sizes are divisors below; the negated test also turns away a NaN metresAcross.
    if (half.x <= 0 || half.y <= 0 || !(metresAcross > 0)) return;
    const float h = glm::radians(heading);
    // One scale serves both axes, set by the width: 240 map units over 120 metres give 2 units per
    // metre. At heading 90, forward is (1, 0) and right is (0, -1), so a point 10 metres along +X
    // lands at (0, 20), straight up.
    const MapFrame map{at, {std::sin(h), std::cos(h)}, {std::cos(h), -std::sin(h)}, 2 * half.x / metresAcross};
    const auto& running = MinimapIcons::of(engine()).icons.items();
    order_.assign(running.begin(), running.end());  // the storage is kept: no allocation in steady frames
    // Sorts the copy, leaving the running list in its own order. Icons of equal order may come out
    // in either sequence.
    std::sort(order_.begin(), order_.end(), [](const MinimapIcon* a, const MinimapIcon* b) { return a->order < b->order; });
    for (MinimapIcon* icon : order_) {
        const eng::Transform& t = icon->transform();
        if (icon->shape == MinimapIcon::Shape::Area) {
            const glm::mat4 m = t.worldMatrix();
            const glm::vec2 s = icon->size * 0.5f;
            glm::vec2 corners[4];
            const glm::vec2 local[4] = {{-s.x, -s.y}, {s.x, -s.y}, {s.x, s.y}, {-s.x, s.y}};
            // Starts inside out, so the first corner sets both bounds.
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (int i = 0; i < 4; ++i) {
                corners[i] = map(flat(glm::vec3(m * glm::vec4(local[i].x, 0, local[i].y, 1))));
                lo = glm::min(lo, corners[i]);
                hi = glm::max(hi, corners[i]);
            }
            icon->mapPosition = map(flat(t.position())) / half;
            // Tests the bounding box of the turned corners, so an area wider than the map still
            // counts when every corner lies outside.
            icon->onMap = lo.x < half.x && hi.x > -half.x && lo.y < half.y && hi.y > -half.y;
            icon->atEdge = false;
            if (icon->onMap) shapes->polygon(corners, icon->color);
            continue;
        }
        glm::vec2 c = map(flat(t.position()));
        // Clamped at zero so that a mark larger than the map is held at the centre instead of
        // flipping sides.
        const glm::vec2 room = glm::max(half - glm::vec2(icon->radius + edgeMargin), glm::vec2(0.0f));
        // Beyond the room left inside the frame: held on the edge, along the way to it.
        const float fit = std::min(std::abs(c.x) > room.x ? room.x / std::abs(c.x) : 1.0f,
                                   std::abs(c.y) > room.y ? room.y / std::abs(c.y) : 1.0f);
        icon->atEdge = icon->heldAtEdge && fit < 1.0f;
        // Scaling both axes by the smaller ratio keeps the direction: with room (100, 100), a mark
        // at (200, 50) has fit 0.5 and moves to (100, 25).
        if (icon->atEdge) c *= fit;
        icon->mapPosition = c / half;
        // Judged by the mark's centre alone, after any move to the edge.
        icon->onMap = std::abs(c.x) <= half.x && std::abs(c.y) <= half.y;
        if (!icon->onMap) continue;
        if (icon->shape == MinimapIcon::Shape::Ring)
            shapes->ring(c, icon->radius, icon->radius * 0.4f, icon->color);
        else
            shapes->dot(c, icon->radius, icon->color);
    }
}

ENG_REGISTER(Minimap) {
    t.field("vehicles", &Minimap::vehicles);
    t.field("indexKey", &Minimap::indexKey);
    t.field("metresAcross", &Minimap::metresAcross);
    t.field("edgeMargin", &Minimap::edgeMargin);
    t.field("marked", &Minimap::marked);
    t.field("markerHeading", &Minimap::markerHeading);
}

}  // namespace pkg
