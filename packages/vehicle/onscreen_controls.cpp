/*
 * Gathers what the on-screen driving controls ask into one DriverInput. Buttons and steering
 * wheels enter their own engine-held lists when enabled and leave them when disabled, and
 * onScreenInput polls both lists afresh on each call.
 */
#include "packages/vehicle/onscreen_controls.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dial.h"

namespace pkg {

namespace {

struct RunningControls {
    eng::RunningList<DriveButton> buttons;
    eng::RunningList<SteeringWheel> wheels;
};

RunningControls& running(eng::Engine& engine) { return engine.service<RunningControls>(); }

}  // namespace

bool DriveButton::held() const {
    const eng::Button* b = gameObject().getComponent<eng::Button>();
    return b && b->held();
}

void DriveButton::onEnable() { running(engine()).buttons.enter(*this, listSlot_); }
void DriveButton::onDisable() { running(engine()).buttons.leave(listSlot_); }

float SteeringWheel::steer() const {
    const eng::Dial* d = gameObject().getComponent<eng::Dial>();
    // A missing or disabled dial steers straight ahead, so its last value has no effect.
    return d && d->isActiveAndEnabled() ? d->value() : 0.0f;
}

void SteeringWheel::onEnable() { running(engine()).wheels.enter(*this, listSlot_); }
void SteeringWheel::onDisable() { running(engine()).wheels.leave(listSlot_); }

DriverInput onScreenInput(eng::Engine& engine) {
    DriverInput in;
    for (const DriveButton* b : running(engine).buttons.items()) {
        if (!b->held()) continue;
        using A = DriveButton::Action;
        // Throttle and Reverse held together cancel to 0, as Left and Right do below.
        in.held.throttle += b->action == A::Throttle ? 1.0f : b->action == A::Reverse ? -1.0f : 0.0f;
        in.held.steer += b->action == A::Right ? 1.0f : b->action == A::Left ? -1.0f : 0.0f;
    }
    // Kept apart from the held part, so a wheel at 0.3 and a held Right button arrive as two
    // separate steer values, 0.3 and 1.
    for (const SteeringWheel* w : running(engine).wheels.items()) in.proportional.steer += w->steer();
    return in;
}

ENG_REGISTER(DriveButton) { t.field("action", &DriveButton::action); }

ENG_REGISTER(SteeringWheel) {}

}  // namespace pkg
