/*
 * Destroys its own object when a collider tagged "Player" enters, and ignores other tags.
 */
#include "game/objectives/forRemoveArrow.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

void forRemoveArrow::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("Player")) engine().destroy(gameObject());
}

ENG_REGISTER(forRemoveArrow) {}
