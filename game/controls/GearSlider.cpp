#include "game/controls/GearSlider.h"

#include "engine/core/engine.h"
#include "game/controls/player_vehicle.h"
#include "game/gameplay/UIScript.h"
#include "packages/vehicle/vehicle_controller.h"

// Runs at every activation and before the first frame, so the indicators match the switch. Running
// it twice changes nothing: the first run leaves the switch at one of its ends.
void GearSlider::onEnable() { ValueChanged(); }
void GearSlider::onStart() { ValueChanged(); }

// The pedals change gear from rest; the switch then moves to show it, through its own handler.
void GearSlider::onUpdate() {
    if (!UIScript::instance) return;
    const auto* c = game::playerVehicle(engine()).getComponent<pkg::VehicleController>();
    if (c && c->reverse != R->activeSelf()) sb->setValue(c->reverse ? 1.0f : 0.0f);
}

void GearSlider::ValueChanged() {
    const float v = sb->value();
    if (v >= 0 && v <= 0.25f) {
        once = true;
        showGear(false);
    } else if (v > 0.25f && v < 0.75f) {
        // Setting the value raises value-changed again, and that run shows the gear.
        const bool toReverse = once;
        once = !toReverse;
        sb->setValue(toReverse ? 0.75f : 0.25f);
    } else {
        showGear(true);
    }
}

void GearSlider::off_all() {
    P->setActive(false);
    D->setActive(false);
    R->setActive(false);
}

void GearSlider::showGear(bool reverse) {
    off_all();
    (reverse ? R : D)->setActive(true);
    if (!UIScript::instance) return;  // no level: only the indicators
    if (auto* c = game::playerVehicle(engine()).getComponent<pkg::VehicleController>()) c->reverse = reverse;
}

ENG_REGISTER(GearSlider) {
    t.field("sb", &GearSlider::sb);
    t.field("D", &GearSlider::D);
    t.field("R", &GearSlider::R);
    t.field("P", &GearSlider::P);
    t.field("once", &GearSlider::once);
    t.handler("ValueChanged", &GearSlider::ValueChanged);
    t.handler("off_all", &GearSlider::off_all);
}
