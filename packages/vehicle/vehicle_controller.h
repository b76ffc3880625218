#pragma once
// The vehicle package's driving model: a body on wheels (the engine's raycast wheels) driven the
// way a farm tractor drives.
//
// - Speed: the throttle sets the speed a governor holds, up to the tractor's top speed on flat
//   ground (a third of it in reverse). The pull comes from the engine's power, as far as the tyres
//   grip, so a stronger tractor picks up speed sooner and a loaded trailer slows it.
// - Braking: let go of the throttle and the engine brakes it to rest within a few metres; the
//   pedal the other way brakes harder, and only from rest does it change gear and drive that way;
//   the handbrake holds it.
// - Steering: keys and buttons ease the wheels in and let them back to straight; sticks, triggers,
//   the on-screen wheel and scripts are taken as they are. Full lock narrows with speed, so a
//   full-lock turn never asks the tyres for more sideways grip than they have.
// - Towing in reverse, the steering says where the trailer should go (right: its tail to the right)
//   and the model steers the tractor to swing it there, as a driver backing a trailer does; left
//   to itself a reversed trailer would fold up within a few metres.
// - Only the vehicle the chase camera follows takes the driver's input; any other stands braked.

#include <vector>

#include "engine/core/typeinfo.h"

namespace eng {
class Input;
class Joint;
class Rigidbody;
class Wheel;
}  // namespace eng

namespace pkg {

// What the driver asks: throttle in -1..1 (forwards positive; backwards brakes, and from rest
// reverses), steering in -1..1 (right positive), the handbrake in 0..1.
struct DriveInput {
    float throttle = 0;
    float steer = 0;
    float brake = 0;
};

// The driver's input by kind: `held` from keys and on-screen buttons, which are on or off and
// eased in; `proportional` from sticks, triggers, the on-screen wheel and scripts.
struct DriverInput {
    DriveInput held;
    DriveInput proportional;
    DriveInput total() const;  // the two together, within full input
};

// A tractor's figures, as its garage panel states them.
struct VehicleFigures {
    float topSpeed = 24;  // km/h on flat ground
    float power = 60;     // hp
    // From the data asset's JSON {"topSpeed": km/h, "power": hp}; a bad one is a fault naming `name`.
    static VehicleFigures parse(const std::string& name, const std::string& json);
};

class VehicleController : public eng::Behaviour {
    ENG_COMPONENT(VehicleController)
public:
    // Input the driven vehicle obeys: the scripted part is kept until changed and counts as
    // proportional; keys, pads and the on-screen controls add to it.
    static void setScriptedInput(DriveInput input);
    static DriveInput scriptedInput();
    static DriverInput readInput(const eng::Input& keys, DriverInput onScreen = {});

    eng::AssetRef<eng::DataAsset> figures;  // the tractor's figures; none: VehicleFigures' own
    float reverseShare = 1.0f / 3;  // of the top speed, in reverse
    float drivetrain = 0.35f;       // share of the engine's power that pulls at the tyres
    float pullGrip = 0.4f;          // the most the tyres pull, as a share of the tractor's weight
    float governorRate = 3;         // 1/s: how firmly the governor closes on the speed asked
    float engineBraking = 6;        // m/s², throttle let go
    float serviceBraking = 9;       // m/s², the pedal the other way fully down
    float handBraking = 9;          // m/s², the handbrake fully on
    float fullLock = 38;            // degrees, at walking pace
    float sideGrip = 4;             // m/s²: at speed full lock asks no more sideways than this
    float steerIn = 2.5f;           // 1/s: held steering reaches full lock in 0.4 s
    float steerBack = 4;            // 1/s: and comes back to straight in 0.25 s
    float wheelRate = 150;          // degrees per second the front wheels turn at most
    float trailerSwing = 20;        // degrees: full steering backing a trailer swings it this far
    float trailerGain = 3;          // wheel angle per degree of the trailer off where it should be
    bool reverse = false;           // the gear: false drive, true reverse

    // Whether the chase camera follows this vehicle, so that it takes the driver's input.
    bool driven() const;
    // The governed top speed in m/s: forwards, and the reverse gear's.
    float topSpeed() const { return figures_.topSpeed / 3.6f; }
    float reverseSpeed() const { return topSpeed() * reverseShare; }
    const VehicleFigures& vehicleFigures() const { return figures_; }
    // Forward speed along the vehicle's +Z, m/s (negative when rolling backwards).
    float forwardSpeed() const;
    float steerAngle() const { return steerAngle_; }
    // Full lock at this speed, degrees.
    float lockAt(float speed) const;
    // The towed trailer's heading against the vehicle's, degrees, right positive; 0 when none.
    float hitchAngle() const;

    void onEnable() override;
    void onUpdate() override;
    // Lets go of the wheels: no drive, no brake, straight ahead.
    void onDisable() override;

private:
    void apply(const DriverInput& in, float dt);
    // The pull, N, the engine and tyres give at `speed` m/s.
    float pullAt(float speed) const;
    // The trailer on a joint to this vehicle that holds now, if any.
    const eng::Joint* towing() const;
    // Backing a trailer: the steering, -1..1, that swings it to where `asked` (-1..1) wants it.
    float backingSteer(float asked, float lock) const;
    eng::Ref<eng::Rigidbody> body_;
    std::vector<eng::Ref<eng::Wheel>> wheels_;
    VehicleFigures figures_;
    float wheelbase_ = 2;  // metres between the front and rear axles
    float heldSteer_ = 0;  // the held part of the steering, eased
    float steerAngle_ = 0;
};

}  // namespace pkg
