/*
 * Keeps the first reason told and writes its text, whether it arrives before the panel is shown or
 * after.
 */
#include "game/gameplay/LevelFailedPanel.h"

#include "engine/core/engine.h"
#include "game/gameplay/UIScript.h"

void LevelFailedPanel::tell(eng::GameObject& panel, Reason why) {
    auto* self = panel.getComponent<LevelFailedPanel>();
    if (!self || self->reason != Reason::None) return;
    self->reason = why;
    self->showReason();
}

void LevelFailedPanel::onEnable() {
    showReason();
    if (reported_) return;
    // Set before the call, so that showing the panel again from within Dia_Failed can't report a
    // second time.
    reported_ = true;
    UIScript::instance->Dia_Failed();
}

void LevelFailedPanel::showReason() {
    if (eng::Text* t = reasonText.get())
        t->text = eng::at(reasons, static_cast<int32_t>(reason), "LevelFailedPanel.reasons");
}

ENG_REGISTER(LevelFailedPanel) {
    t.field("reasonText", &LevelFailedPanel::reasonText);
    t.field("reasons", &LevelFailedPanel::reasons);
    t.field("reason", &LevelFailedPanel::reason);
}
