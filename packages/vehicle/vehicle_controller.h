#pragma once
// The vehicle package's driving model: a body on wheels (the engine's raycast wheels) driven by the
// driver's throttle, steering and brake. Steering eases toward the driver's input, so keys steer as
// smoothly as a wheel, and its range narrows with speed. The gear decides which way throttle drives.

#include <vector>

#include "engine/core/typeinfo.h"

namespace eng {
class Input;
class Rigidbody;
class Wheel;
}  // namespace eng

namespace pkg {

// What the driver asks: throttle and steering in -1..1 (steering right positive), brake in 0..1.
struct DriveInput {
    float throttle = 0;
    float steer = 0;
    float brake = 0;
};

class VehicleController : public eng::Behaviour {
    ENG_COMPONENT(VehicleController)
public:
    // Input every running vehicle obeys: the scripted part is kept until changed; keys and the
    // on-screen controls add to it.
    static void setScriptedInput(DriveInput input);
    static DriveInput scriptedInput();
    static DriveInput readInput(const eng::Input& keys, DriveInput onScreen = {});

    float maxMotorForce = 6000;       // newtons at full throttle, shared by the driven wheels
    float maxBrakeForce = 12000;      // newtons at full brake, shared by all wheels
    float maxSteerAngle = 35;         // degrees, at rest
    float highSpeedSteerAngle = 10;   // degrees, at highSpeed and above
    float highSpeed = 15;             // m/s
    float steerSpeed = 120;           // degrees per second the front wheels turn at most
    bool reverse = false;             // the gear: false drive, true reverse

    float steerAngle() const { return steerAngle_; }
    // Forward speed along the vehicle's +Z, m/s (negative when rolling backwards).
    float forwardSpeed() const;

    void onEnable() override;
    void onUpdate() override;
    // Lets go of the wheels: no drive, no brake, straight ahead.
    void onDisable() override;

private:
    void apply(const DriveInput& in, float dt);
    eng::Ref<eng::Rigidbody> body_;
    std::vector<eng::Ref<eng::Wheel>> wheels_;
    float steerAngle_ = 0;
};

}  // namespace pkg
