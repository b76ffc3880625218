/*
 * Turns the walking buttons held on screen into one WalkInput. Enabling a button enters it in a
 * list the engine holds and disabling takes it out, so onScreenWalk polls the enabled ones alone.
 */
#include "packages/character/walk_buttons.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace pkg {

namespace {
struct RunningWalkButtons {
    eng::RunningList<WalkButton> buttons;
};

eng::RunningList<WalkButton>& running(eng::Engine& engine) { return engine.service<RunningWalkButtons>().buttons; }
}  // namespace

bool WalkButton::held() const {
    const eng::Button* b = gameObject().getComponent<eng::Button>();
    return b && b->held();
}

void WalkButton::onEnable() { running(engine()).enter(*this, listSlot_); }
void WalkButton::onDisable() { running(engine()).leave(listSlot_); }

WalkInput onScreenWalk(eng::Engine& engine) {
    WalkInput in;
    for (const WalkButton* b : running(engine).items()) {
        if (!b->held()) continue;
        using A = WalkButton::Action;
        // Opposite buttons cancel: Forward and Back held together give 1 - 1 = 0, whatever the
        // list's order.
        in.z += b->action == A::Forward ? 1.0f : b->action == A::Back ? -1.0f : 0.0f;
        in.x += b->action == A::Right ? 1.0f : b->action == A::Left ? -1.0f : 0.0f;
    }
    return in;
}

ENG_REGISTER(WalkButton) { t.field("action", &WalkButton::action); }

}  // namespace pkg
