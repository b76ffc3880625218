/*
 * Counts cargo hitting a surface with one of four ground tags and fails the level through UIScript
 * at the eighth hit.
 */
#include "game/objectives/LevelFail.h"

#include <spdlog/spdlog.h>

#include "game/gameplay/LevelFailedPanel.h"
#include "game/gameplay/UIScript.h"
#include "game/objectives/hit_by.h"

bool LevelFail::isSurfaceTag(std::string_view tag) {
    return tag == "ground" || tag == "road" || tag == "offroad_area" || tag == "mountains";
}

void LevelFail::onStart() {
    count = 0;
}

void LevelFail::onCollisionEnter(eng::Collision& collision) {
    if (!isSurfaceTag(gameObject().tag())) return;
    if (!game::hitBy(collision).compareTag("TransportItem")) return;
    spdlog::debug("Item");
    // Hits 1 to 7 return here; the eighth goes on and restarts the count.
    if (++count < kFallsToFail) return;
    count = 0;
    // The reason is handed over before FailFunction shows the panel.
    LevelFailedPanel::tell(*UIScript::instance->lvlFail, LevelFailedPanel::Reason::DroppedCargo);
    UIScript::instance->FailFunction();
}

ENG_REGISTER(LevelFail) {
    t.field("count", &LevelFail::count);
}
