/*
 * Guards UIScript's failure bookkeeping with a flag that outlasts hiding the panel.
 */
#include "game/gameplay/LevelFailedPanel.h"

#include "game/gameplay/UIScript.h"

void LevelFailedPanel::onEnable() {
    if (reported_) return;
    reported_ = true;
    UIScript::instance->Dia_Failed();
}

ENG_REGISTER(LevelFailedPanel) {}
