/*
 * Turns the object towards one checkpoint at a time. The first frame picks the route from the
 * stored mode and the current level. Each update then takes the route child that arrowCount
 * selects, aims at it and keeps it in icon. While once is set, updates go on aiming but place no
 * further marker.
 */
#include "game/objectives/DirectionArrow.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "game/objectives/forReSpawn.h"
#include "game/state/General.h"

eng::Ref<DirectionArrow> DirectionArrow::instance;

namespace {
// Positions that are the same point, up to the rounding of world transforms.
bool samePlace(const glm::vec3& a, const glm::vec3& b) {
    // World positions carry float rounding, so an exact comparison could miss a match.
    return glm::distance(a, b) < 1e-4f;
}
}  // namespace

void DirectionArrow::onStart() {
    instance = this;
    const int32_t L = General::CurrentLevel;
    // In the second mode level 17 reads entry 17 - 15 = 2; the first mode uses the level number
    // unchanged.
    if (engine().store().getInt("Env") != 0)
        target = eng::at(finalDest_City, L - kFirstCityLevel, "finalDest_City");
    else
        target = eng::at(finalDest_OffRoad, L, "finalDest_OffRoad");
}

void DirectionArrow::onUpdate() {
    const int32_t next = forReSpawn::instance->arrowCount;
    eng::GameObject* route = target.get();
    // With three children, counts 0 to 2 are valid and 3 hides the arrow.
    if (!route || next < 0 || static_cast<size_t>(next) >= route->childCount()) {
        gameObject().setActive(false);
        return;
    }
    eng::GameObject& checkpoint = route->child(static_cast<size_t>(next));
    transform().lookAt(checkpoint.transform().position(), {0, 1, 0});
    icon = &checkpoint;
    const eng::GameObject* parking = engine().findWithTag("parkingg");
    if (once) return;
    if (!parking) throw eng::Fault("no object tagged \"parkingg\": no checkpoint marker can be placed");
    const eng::Transform& at = checkpoint.transform();
    if (!samePlace(parking->transform().position(), at.position()))
        engine().instantiate(*arrowIcon, at.position(), at.rotation());
    // Set at the parking zone too, although no marker is placed there, so the comparison is not
    // repeated every frame.
    once = true;
}

ENG_REGISTER(DirectionArrow) {
    t.singleton(&DirectionArrow::instance);
    t.field("target", &DirectionArrow::target);
    t.field("LevelsParent", &DirectionArrow::LevelsParent);
    t.field("finalDest_OffRoad", &DirectionArrow::finalDest_OffRoad);
    t.field("finalDest_City", &DirectionArrow::finalDest_City);
    t.field("icon", &DirectionArrow::icon);
    t.field("arrowIcon", &DirectionArrow::arrowIcon);
    t.field("once", &DirectionArrow::once);
    t.field("levels", &DirectionArrow::levels);
}
