/*
 * Turns the object by its current angles each frame and, in spin-down mode, relies on a delayed
 * call to zero them. Activation records a due time and schedules that call; deactivation drops the
 * pending flag and reloads the angles.
 */
#include "game/objectives/rotating.h"

#include "engine/core/engine.h"

void rotating::onUpdate() {
    transform().rotate({xAngle, yAngle, zAngle}, is_self ? eng::Space::Self : eng::Space::World);
}

void rotating::onEnable() {
    if (!is_tyre_off) return;
    is_once = true;
    // With a wait of 3, enabling at 10 gives 13; enabling again at 12 moves it to 15, so the first
    // call, arriving at 13, returns early.
    offDue_ = engine().time().time + wait_time;
    invoke("off_me", wait_time);
}

void rotating::off_me() {
    // A spin-down left over from an earlier activation must not cut this one short.
    if (engine().time().time + 1e-6 < offDue_) return;
    if (!is_once) return;
    if (is_tyre_off) xAngle = yAngle = zAngle = 0;
    is_once = false;
}

void rotating::onDisable() {
    if (!is_tyre_off) return;
    is_once = false;
    xAngle = x;
    yAngle = y;
    zAngle = z;
}

ENG_REGISTER(rotating) {
    t.field("xAngle", &rotating::xAngle);
    t.field("yAngle", &rotating::yAngle);
    t.field("zAngle", &rotating::zAngle);
    t.field("is_self", &rotating::is_self);
    t.field("is_tyre_off", &rotating::is_tyre_off);
    t.field("wait_time", &rotating::wait_time);
    t.field("x", &rotating::x);
    t.field("y", &rotating::y);
    t.field("z", &rotating::z);
    t.field("is_once", &rotating::is_once);
    t.handler("off_me", &rotating::off_me);
}
