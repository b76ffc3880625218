#pragma once
// The on-screen driving controls a mouse or a touch screen works: buttons that drive while held
// (the touch scheme's arrows, the steering wheel's pedals) and the steering wheel itself, a dial.
// What the running ones ask is summed each frame and added to the keys' and the script's input,
// so a control that is hidden, or whose scheme is not selected, asks nothing. The buttons are held
// input, as keys are; the wheel is proportional.

#include "engine/ui/range.h"
#include "engine/visual/render_data.h"
#include "packages/vehicle/vehicle_controller.h"

namespace eng {
class Button;
class Dial;
}  // namespace eng

namespace pkg {

class DriveButton : public eng::Behaviour {
    ENG_COMPONENT(DriveButton)
public:
    enum class Action : int32_t { Throttle, Reverse, Left, Right };
    Action action = Action::Throttle;  // Reverse is the brake pedal too, as S is on the keyboard

    // The Button on the same object, held down.
    bool held() const;
    void onEnable() override;
    void onDisable() override;

private:
    friend class eng::RunningList<DriveButton>;
    size_t listSlot_ = 0;
};

// Turns the wheel's Dial (on the same object) into steering: the dial's full range is full lock.
class SteeringWheel : public eng::Behaviour {
    ENG_COMPONENT(SteeringWheel)
public:
    float steer() const;
    void onEnable() override;
    void onDisable() override;

private:
    friend class eng::RunningList<SteeringWheel>;
    size_t listSlot_ = 0;
};

// What the running on-screen controls of this engine ask for now.
DriverInput onScreenInput(eng::Engine& engine);

}  // namespace pkg

template <>
struct eng::FieldTraits<pkg::DriveButton::Action>
    : eng::EnumFieldTraits<pkg::DriveButton::Action, pkg::DriveButton::Action::Right> {};
