#include "game/objectives/Traffic.h"

#include "engine/physics/collider.h"
#include "packages/pathmover/path_mover.h"

namespace {
bool ignored(const eng::Collider& other) {
    return other.gameObject().name() == "Cube";
}
}  // namespace

pkg::PathMover& Traffic::mover() const {
    return gameObject().requireComponent<pkg::PathMover>();
}

void Traffic::onTriggerEnter(eng::Collider& other) {
    if (!ignored(other)) mover().Pause(0);
}

// Any one leaving collider lets it go, even with others still inside.
void Traffic::onTriggerExit(eng::Collider& other) {
    if (!ignored(other)) mover().Resume();
}

ENG_REGISTER(Traffic) {}
