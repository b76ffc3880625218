/*
 * A solid hit by something tagged "Player" first hands the failure panel its reason, a crash, and
 * then reports the failure.
 */
#include "game/objectives/destroy_me.h"

#include "game/gameplay/LevelFailedPanel.h"
#include "game/gameplay/UIScript.h"
#include "game/objectives/hit_by.h"

void destroy_me::onCollisionEnter(eng::Collision& collision) {
    if (!game::hitBy(collision).compareTag("Player")) return;
    LevelFailedPanel::tell(*UIScript::instance->lvlFail, LevelFailedPanel::Reason::Crash);
    UIScript::instance->FailFunction();
}

ENG_REGISTER(destroy_me) {}
