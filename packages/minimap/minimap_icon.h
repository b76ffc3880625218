#pragma once
// On a world object: how it shows on the minimap. An area is a rectangle on the ground (a field, a
// road's stretch, a parking zone), to scale; a dot or a ring is a mark of a fixed size on the map
// (a target; the next one ringed). A mark held at the edge stays in the map's frame when its object
// lies beyond it, at the edge in its direction.

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"
#include "engine/ui/range.h"
#include "engine/visual/render_data.h"

namespace pkg {

class MinimapIcon : public eng::Behaviour {
    ENG_COMPONENT(MinimapIcon)
public:
    enum class Shape : int32_t { Area, Dot, Ring };
    Shape shape = Shape::Dot;
    glm::vec4 color{1.0f};
    glm::vec2 size{10.0f};    // an area's width (X) and depth (Z) in the object's own units, its scale applying
    float radius = 6;         // a dot's or ring's, map units
    bool heldAtEdge = false;  // a target
    int32_t order = 0;        // drawn from low to high: areas under roads under marks

    // Kept by the minimap each frame: where the mark is on the map (-1..1 across its frame, +Y the
    // vehicle's heading), whether it is drawn, and whether it is held at the edge.
    glm::vec2 mapPosition{0.0f};
    bool onMap = false;
    bool atEdge = false;

    void onEnable() override;
    void onDisable() override;

private:
    friend class eng::RunningList<MinimapIcon>;
    size_t listSlot_ = 0;
};

// The icons running in an engine, for the minimaps to draw.
struct MinimapIcons {
    static MinimapIcons& of(eng::Engine& engine);
    eng::RunningList<MinimapIcon> icons;
};

}  // namespace pkg

template <>
struct eng::FieldTraits<pkg::MinimapIcon::Shape>
    : eng::EnumFieldTraits<pkg::MinimapIcon::Shape, pkg::MinimapIcon::Shape::Ring> {};
