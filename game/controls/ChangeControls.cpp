/*
 * Keeps three things in step: the static controlType, the scheme selected in the vehicle package
 * and the sprite on the button. onStart applies the value already held, while a press changes it.
 */
#include "game/controls/ChangeControls.h"

#include "game/shared/helpers.h"
#include "packages/vehicle/driving_controls.h"

int32_t ChangeControls::controlType = 0;

void ChangeControls::show(const eng::AssetRef<eng::Sprite>& sprite) {
    controlChanger->gameObject().requireComponent<eng::Image>().sprite = sprite;
}

// Each scene that holds the switch applies the run's choice when it starts.
void ChangeControls::onStart() {
    // Values other than 0 and 1 match neither branch, here or in the press handler, so scheme and
    // sprite stay as they are.
    if (controlType == 0) {
        pkg::DrivingControls::selectScheme(pkg::kTouchButtons);
        show(steering);
    } else if (controlType == 1) {
        pkg::DrivingControls::selectScheme(pkg::kSteeringWheel);
        show(arrows);
    }
}

void ChangeControls::ChangeControlsBtn() {
    game::clickSound(engine());
    // From 0 a press selects the wheel, shows arrows and stores 1; the next press reverses all
    // three.
    if (controlType == 0) {
        pkg::DrivingControls::selectScheme(pkg::kSteeringWheel);
        show(arrows);
        controlType = 1;
    } else if (controlType == 1) {
        pkg::DrivingControls::selectScheme(pkg::kTouchButtons);
        show(steering);
        controlType = 0;
    }
}

ENG_REGISTER(ChangeControls) {
    t.field("controlChanger", &ChangeControls::controlChanger);
    t.field("arrows", &ChangeControls::arrows);
    t.field("steering", &ChangeControls::steering);
    t.handler("ChangeControlsBtn", &ChangeControls::ChangeControlsBtn);
    eng::TypeRegistry::get().addStatic("ChangeControls.controlType", &ChangeControls::controlType);
}
