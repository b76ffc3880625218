#pragma once
// The object a solid contact came from: the other side's body when it has one, else its collider.

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace game {

inline const eng::GameObject& hitBy(const eng::Collision& c) {
    return c.rigidbody ? c.rigidbody->gameObject() : *c.gameObject;
}

}  // namespace game
