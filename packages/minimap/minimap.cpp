#include "packages/minimap/minimap.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fault.h"

namespace pkg {

void Minimap::onUpdate() {
    eng::GameObject* v = eng::at(vehicles, engine().store().getInt(indexKey), "Minimap.vehicles").get();
    marked = v;
    if (!v) return;
    const glm::vec3 p = v->transform().position();
    markerPosition = glm::clamp((glm::vec2(p.x, p.z) - worldCentre) / worldRadius, glm::vec2(-1), glm::vec2(1));
    const glm::vec3 f = v->transform().forward();
    markerHeading = glm::degrees(std::atan2(f.x, f.z));
}

ENG_REGISTER(Minimap) {
    t.field("vehicles", &Minimap::vehicles);
    t.field("indexKey", &Minimap::indexKey);
    t.field("worldCentre", &Minimap::worldCentre);
    t.field("worldRadius", &Minimap::worldRadius);
    t.field("marked", &Minimap::marked);
    t.field("markerPosition", &Minimap::markerPosition);
    t.field("markerHeading", &Minimap::markerHeading);
}

}  // namespace pkg
