/*
 * Matches the trigger's own object name against a table of level ranges to decide whether to show
 * the progress bar's parent panel. Entering checks name and level, while leaving checks the level
 * alone.
 */
#include "game/objectives/FieldAreaProgress.h"

#include <spdlog/spdlog.h>

#include "engine/core/gameobject.h"
#include "game/gameplay/Manager.h"
#include "game/state/General.h"

std::optional<FieldAreaProgress::Area> FieldAreaProgress::areaNamed(std::string_view name) {
    for (const Area& a : kAreas)
        if (a.name == name) return a;
    return std::nullopt;
}

eng::GameObject& FieldAreaProgress::barPanel() {
    eng::GameObject* panel = Manager::instance->pBar->gameObject().parent();
    if (!panel) throw eng::Fault("the field progress bar has no panel above it");
    return *panel;
}

void FieldAreaProgress::onTriggerEnter(eng::Collider&) {
    spdlog::debug("Area : {}", gameObject().name());
    const auto area = areaNamed(gameObject().name());
    const int32_t L = General::CurrentLevel;
    // Both bounds are inclusive: WheatAREA shows the bar in level 3, but not in level 4.
    if (area && L >= area->firstLevel && L <= area->lastLevel) barPanel().setActive(true);
}

void FieldAreaProgress::onTriggerExit(eng::Collider&) {
    // Levels 4, 9, 14, 19 and 24 skip the hiding.
    if (!belongsToNoArea(General::CurrentLevel)) barPanel().setActive(false);
}

ENG_REGISTER(FieldAreaProgress) {}
