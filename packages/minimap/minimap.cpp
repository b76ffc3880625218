#include "packages/minimap/minimap.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/ui/layout.h"

namespace pkg {

void Minimap::onUpdate() {
    eng::GameObject* v = eng::at(vehicles, engine().store().getInt(indexKey), "Minimap.vehicles").get();
    marked = v;
    if (!v) return;
    const glm::vec3 p = v->transform().position();
    markerPosition = glm::clamp((glm::vec2(p.x, p.z) - worldCentre) / worldRadius, glm::vec2(-1), glm::vec2(1));
    const glm::vec3 f = v->transform().forward();
    markerHeading = glm::degrees(std::atan2(f.x, f.z));
    placeMarker();
}

// Anchored at its place on the map, so it stays there whatever the map's size on screen; a UI
// element turns counter-clockwise with its Z rotation, the heading is clockwise.
void Minimap::placeMarker() {
    eng::GameObject* m = marker.get();
    auto* rt = m ? m->getComponent<eng::RectTransform>() : nullptr;
    if (!rt) return;
    rt->anchorMin = rt->anchorMax = (markerPosition + 1.0f) * 0.5f;
    rt->anchoredPosition = glm::vec2(0);
    m->transform().setLocalEulerAngles({0, 0, -markerHeading});
}

ENG_REGISTER(Minimap) {
    t.field("vehicles", &Minimap::vehicles);
    t.field("indexKey", &Minimap::indexKey);
    t.field("worldCentre", &Minimap::worldCentre);
    t.field("worldRadius", &Minimap::worldRadius);
    t.field("marked", &Minimap::marked);
    t.field("markerPosition", &Minimap::markerPosition);
    t.field("markerHeading", &Minimap::markerHeading);
    t.field("marker", &Minimap::marker);
}

}  // namespace pkg
