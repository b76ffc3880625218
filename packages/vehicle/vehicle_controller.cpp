/*
 * Adds up scripted, on-screen and key input, clamps the sum and turns it into a steering angle, a
 * motor force and a brake force for the wheels below the object. onEnable collects the body and
 * the wheels that every later update writes to. The forces and angles are stored on the wheels
 * themselves, so onDisable has to zero them. The scripted input is one static value shared by all
 * controllers.
 */
#include "packages/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "packages/vehicle/onscreen_controls.h"

namespace pkg {

namespace {

DriveInput& scripted() {
    static DriveInput input;
    return input;
}

DriveInput clamped(DriveInput in) {
    return {std::clamp(in.throttle, -1.0f, 1.0f), std::clamp(in.steer, -1.0f, 1.0f), std::clamp(in.brake, 0.0f, 1.0f)};
}

float axis(const eng::Input& keys, eng::Key plusA, eng::Key plusB, eng::Key minusA, eng::Key minusB) {
    return static_cast<float>(keys.key(plusA) || keys.key(plusB)) - static_cast<float>(keys.key(minusA) || keys.key(minusB));
}

// Wheels ahead of the body's origin steer.
bool isFront(const eng::Wheel& w, const eng::Rigidbody& body) {
    // Measures along the body's own forward direction, so it holds however the vehicle is turned.
    // A wheel exactly level with the origin counts as rear.
    const eng::Transform& t = body.transform();
    return glm::dot(w.transform().position() - t.position(), t.forward()) > 0;
}

}  // namespace

void VehicleController::setScriptedInput(DriveInput input) { scripted() = clamped(input); }
DriveInput VehicleController::scriptedInput() { return scripted(); }

// Clamping comes after the sum, so sources can cancel: a scripted throttle of -1 with W held gives
// 0.
DriveInput VehicleController::readInput(const eng::Input& keys, DriveInput onScreen) {
    using eng::Key;
    const DriveInput s = scripted();
    return clamped({s.throttle + onScreen.throttle + axis(keys, Key::W, Key::Up, Key::S, Key::Down),
                    s.steer + onScreen.steer + axis(keys, Key::D, Key::Right, Key::A, Key::Left),
                    s.brake + onScreen.brake + static_cast<float>(keys.key(Key::Space))});
}

// Only the part of the velocity along the heading counts, so sliding sideways adds nothing.
// Without a body the speed is 0.
float VehicleController::forwardSpeed() const {
    const eng::Rigidbody* rb = body_.get();
    return rb ? glm::dot(rb->velocity, transform().forward()) : 0.0f;
}

void VehicleController::onEnable() {
    body_ = gameObject().getComponent<eng::Rigidbody>();
    if (!body_.get()) throw eng::Fault("VehicleController on " + gameObject().path() + " has no Rigidbody");
    // Without this, enabling again would list each wheel twice and halve its share of the force.
    wheels_.clear();
    // Held in a std::function so that the lambda can call itself for the children. Wheels added
    // afterwards are not found until the next enable.
    std::function<void(eng::GameObject&)> gather = [&](eng::GameObject& o) {
        for (auto& c : o.components())
            if (auto* w = dynamic_cast<eng::Wheel*>(c.get())) wheels_.push_back(w);
        for (auto& ch : o.children()) gather(*ch);
    };
    gather(gameObject());
    steerAngle_ = 0;
}

void VehicleController::onUpdate() {
    apply(readInput(engine().input(), onScreenInput(engine())), engine().time().deltaTime);
}

void VehicleController::onDisable() {
    steerAngle_ = 0;
    for (auto& ref : wheels_)
        if (eng::Wheel* w = ref.get()) w->motorForce = w->brakeForce = w->steerAngle = 0;
}

void VehicleController::apply(const DriveInput& in, float dt) {
    const float speed = std::abs(forwardSpeed());
    // Uses the speed without its sign, so the range narrows when rolling backwards too. With the
    // defaults, 7.5 m/s is halfway and gives 22.5 degrees.
    const float range = std::lerp(maxSteerAngle, highSpeedSteerAngle, std::clamp(speed / highSpeed, 0.0f, 1.0f));
    const float step = steerSpeed * dt;
    // Moves towards the wanted angle by at most one step: at 120 degrees per second and a frame of
    // 0.02 s, full right from straight ahead gives 2.4 degrees first.
    steerAngle_ = std::clamp(in.steer * range, steerAngle_ - step, steerAngle_ + step);

    // Bullet's wheels brake only while no motor force acts on them.
    const bool braking = in.brake > 0;
    // The gear flips the sign, so a throttle of -1 in reverse gear drives forwards.
    const float motor = braking ? 0.0f : in.throttle * maxMotorForce * (reverse ? -1.0f : 1.0f);
    // All wheels share the force, front and rear: 6000 N on four wheels is 1500 N each. The count
    // includes wheels that have since gone, so the others keep their share, and the minimum of 1
    // avoids dividing by zero.
    const float count = static_cast<float>(std::max<size_t>(wheels_.size(), 1));
    const eng::Rigidbody* rb = body_.get();
    for (auto& ref : wheels_) {
        eng::Wheel* w = ref.get();
        if (!w || !rb) continue;
        const bool front = isFront(*w, *rb);
        w->steerAngle = front ? steerAngle_ : 0.0f;
        w->motorForce = motor / count;
        w->brakeForce = in.brake * maxBrakeForce / count;
    }
}

ENG_REGISTER(VehicleController) {
    t.field("maxMotorForce", &VehicleController::maxMotorForce);
    t.field("maxBrakeForce", &VehicleController::maxBrakeForce);
    t.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    t.field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle);
    t.field("highSpeed", &VehicleController::highSpeed);
    t.field("steerSpeed", &VehicleController::steerSpeed);
    t.field("reverse", &VehicleController::reverse);
}

}  // namespace pkg
