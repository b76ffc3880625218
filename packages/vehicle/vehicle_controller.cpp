#include "packages/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"
#include "engine/ui/modal.h"
#include "packages/vehicle/chase_camera.h"
#include "packages/vehicle/onscreen_controls.h"

namespace pkg {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kWatts = 745.7f;  // per horsepower
constexpr float kStill = 0.3f;    // m/s: slower than this it counts as stopped, and may change gear

DriveInput& scripted() {
    static DriveInput input;
    return input;
}

DriveInput clamped(DriveInput in) {
    return {std::clamp(in.throttle, -1.0f, 1.0f), std::clamp(in.steer, -1.0f, 1.0f), std::clamp(in.brake, 0.0f, 1.0f)};
}

DriveInput operator+(DriveInput a, DriveInput b) {
    return {a.throttle + b.throttle, a.steer + b.steer, a.brake + b.brake};
}

float keyAxis(const eng::Input& keys, eng::Key plusA, eng::Key plusB, eng::Key minusA, eng::Key minusB) {
    return static_cast<float>(keys.key(plusA) || keys.key(plusB)) - static_cast<float>(keys.key(minusA) || keys.key(minusB));
}

float approach(float from, float to, float step) { return std::clamp(to, from - step, from + step); }

float headingOf(const eng::Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Wheels ahead of the body's origin steer.
bool isFront(const eng::Wheel& w, const eng::Rigidbody& body) {
    // Measures along the body's own forward direction, so it holds however the vehicle is turned.
    // A wheel exactly level with the origin counts as rear.
    const eng::Transform& t = body.transform();
    return glm::dot(w.transform().position() - t.position(), t.forward()) > 0;
}

}  // namespace

DriveInput DriverInput::total() const { return clamped(held + proportional); }

VehicleFigures VehicleFigures::parse(const std::string& name, const std::string& json) {
    const auto j = nlohmann::json::parse(json, nullptr, false);
    VehicleFigures f;
    const auto number = [&](const char* key, float& out) {
        const auto it = j.is_object() ? j.find(key) : j.end();
        if (it == j.end() || !it->is_number() || !(it->get<double>() > 0))
            throw eng::Fault("the figures \"" + name + "\" need a positive number \"" + key + "\"");
        out = it->get<float>();
    };
    number("topSpeed", f.topSpeed);
    number("power", f.power);
    return f;
}

void VehicleController::setScriptedInput(DriveInput input) { scripted() = clamped(input); }
DriveInput VehicleController::scriptedInput() { return scripted(); }

DriverInput VehicleController::readInput(const eng::Input& keys, DriverInput onScreen) {
    using eng::Axis;
    using eng::Key;
    DriverInput in = onScreen;
    in.held = in.held + DriveInput{keyAxis(keys, Key::W, Key::Up, Key::S, Key::Down),
                                   keyAxis(keys, Key::D, Key::Right, Key::A, Key::Left),
                                   static_cast<float>(keys.key(Key::Space))};
    // A pad holds the keys of the same actions too: while its stick or a trigger is pushed, that
    // proportional value is the one that counts.
    const float stick = keys.axis(Axis::LeftStickX);
    const float pedal = keys.axis(Axis::RightTrigger) - keys.axis(Axis::LeftTrigger) - keys.axis(Axis::LeftStickY);
    if (stick != 0) in.held.steer = 0;
    if (pedal != 0) in.held.throttle = 0;
    in.held = clamped(in.held);
    in.proportional = clamped(in.proportional + scripted() + DriveInput{pedal, stick, 0});
    return in;
}

bool VehicleController::driven() const { return ChaseCamera::follows(engine(), gameObject()); }

// Only the part of the velocity along the heading counts, so sliding sideways adds nothing.
// Without a body the speed is 0.
float VehicleController::forwardSpeed() const {
    const eng::Rigidbody* rb = body_.get();
    return rb ? glm::dot(rb->velocity, transform().forward()) : 0.0f;
}

// The front wheels' angle for a turn of radius r is atan(wheelbase / r), and the sideways pull of
// that turn is speed² / r.
float VehicleController::lockAt(float speed) const {
    const float v2 = speed * speed;
    if (v2 < 1e-4f) return fullLock;
    return std::min(fullLock, glm::degrees(std::atan(wheelbase_ * sideGrip / v2)));
}

float VehicleController::pullAt(float speed) const {
    const float mass = body_.get() ? body_->mass : 0.0f;
    const float power = drivetrain * figures_.power * kWatts / std::max(std::abs(speed), 1.0f);
    return std::min(pullGrip * mass * kGravity, power);
}

namespace {
// A running joint in the tree that ties a body to `body`.
const eng::Joint* jointTo(const eng::GameObject& o, const eng::Rigidbody* body) {
    if (const auto* j = o.getComponent<eng::Joint>(); j && j->isActiveAndEnabled() && j->otherBody() == body) return j;
    for (const auto& ch : o.children())
        if (ch->activeInHierarchy())
            if (const eng::Joint* j = jointTo(*ch, body)) return j;
    return nullptr;
}
}  // namespace

// Looked for only while backing up, so hitching at any time is seen and driving forwards costs nothing.
const eng::Joint* VehicleController::towing() const { return jointTo(gameObject(), body_.get()); }

float VehicleController::hitchAngle() const {
    const eng::Joint* j = towing();
    const eng::Rigidbody* trailer = j ? j->ownBody() : nullptr;
    if (!trailer) return 0;
    float d = headingOf(trailer->transform()) - headingOf(transform());
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

// Backing up, the trailer's angle grows by itself; the tractor's steering turns it back. Steering
// right asks the trailer's tail to the right: the trailer turned left of the tractor.
float VehicleController::backingSteer(float asked, float lock) const {
    const float off = hitchAngle() + asked * trailerSwing;
    return std::clamp(-trailerGain * off / std::max(lock, 1.0f), -1.0f, 1.0f);
}

void VehicleController::onEnable() {
    body_ = gameObject().getComponent<eng::Rigidbody>();
    if (!body_.get()) throw eng::Fault("VehicleController on " + gameObject().path() + " has no Rigidbody");
    figures_ = figures ? VehicleFigures::parse(figures->name, figures->json) : VehicleFigures{};
    wheels_.clear();
    std::function<void(eng::GameObject&)> gather = [&](eng::GameObject& o) {
        for (auto& c : o.components())
            if (auto* w = dynamic_cast<eng::Wheel*>(c.get())) wheels_.push_back(w);
        for (auto& ch : o.children())
            if (!ch->getComponent<eng::Rigidbody>()) gather(*ch);  // a trailer's wheels are its own
    };
    gather(gameObject());
    float front = -1e9f, rear = 1e9f;
    for (auto& ref : wheels_) {
        const float z = glm::dot(ref->transform().position() - transform().position(), transform().forward());
        front = std::max(front, z), rear = std::min(rear, z);
    }
    if (wheels_.size() >= 2 && front > rear) wheelbase_ = front - rear;
    heldSteer_ = steerAngle_ = 0;
}

void VehicleController::onUpdate() {
    const float dt = engine().time().deltaTime;
    if (!(dt > 0)) return;  // paused
    // A dialog over the play has the player's attention: the tractor is not driven under it.
    const bool steered = driven() && !eng::Modal::shown(engine());
    apply(steered ? readInput(engine().input(), onScreenInput(engine())) : DriverInput{}, dt);
}

void VehicleController::onDisable() {
    heldSteer_ = steerAngle_ = 0;
    for (auto& ref : wheels_)
        if (eng::Wheel* w = ref.get()) w->motorForce = w->brakeForce = w->steerAngle = 0;
}

void VehicleController::apply(const DriverInput& in, float dt) {
    const eng::Rigidbody* rb = body_.get();
    if (!rb) return;
    const float v = forwardSpeed();

    // Held steering eases towards the keys; back to straight (or across it) goes quicker.
    const float want = in.held.steer;
    const bool back = std::abs(want) < std::abs(heldSteer_) || want * heldSteer_ < 0;
    heldSteer_ = approach(heldSteer_, want, (back ? steerBack : steerIn) * dt);
    float steer = std::clamp(heldSteer_ + in.proportional.steer, -1.0f, 1.0f);
    const float lock = lockAt(v);
    if (reverse && v < 0 && towing()) steer = backingSteer(steer, lock);
    steerAngle_ = approach(steerAngle_, steer * lock, wheelRate * dt);

    // The gear follows the pedal from rest: forwards drives, backwards reverses.
    const DriveInput total = in.total();
    if (total.throttle > 0 && reverse && v > -kStill) reverse = false;
    if (total.throttle < 0 && !reverse && v < kStill) reverse = true;
    const float dir = reverse ? -1.0f : 1.0f;
    const float demand = total.throttle * dir;  // > 0 drives in the gear, < 0 brakes
    const float along = v * dir;
    float pull = 0, decel = 0;
    if (demand > 0) {
        const float target = demand * (reverse ? reverseSpeed() : topSpeed());
        if (along < target)
            pull = std::min(pullAt(along), rb->mass * governorRate * (target - along));
        else
            decel = std::min(engineBraking, governorRate * (along - target));
    } else {
        decel = demand < 0 ? -demand * serviceBraking : engineBraking;
    }
    decel = std::max(decel, total.brake * handBraking);
    if (total.brake > 0) pull = 0;

    size_t grounded = 0;
    for (auto& ref : wheels_)
        if (ref.get() && ref->isGrounded()) ++grounded;
    const float count = static_cast<float>(std::max<size_t>(wheels_.size(), 1));
    // Bullet's wheels brake only while no motor force acts on them.
    for (auto& ref : wheels_) {
        eng::Wheel* w = ref.get();
        if (!w) continue;
        w->steerAngle = isFront(*w, *rb) ? steerAngle_ : 0.0f;
        w->motorForce = pull > 0 && w->isGrounded() ? dir * pull / static_cast<float>(grounded) : 0.0f;
        w->brakeForce = pull > 0 ? 0.0f : rb->mass * decel / count;
    }
}

ENG_REGISTER(VehicleController) {
    t.field("figures", &VehicleController::figures);
    t.field("reverseShare", &VehicleController::reverseShare);
    t.field("drivetrain", &VehicleController::drivetrain);
    t.field("pullGrip", &VehicleController::pullGrip);
    t.field("governorRate", &VehicleController::governorRate);
    t.field("engineBraking", &VehicleController::engineBraking);
    t.field("serviceBraking", &VehicleController::serviceBraking);
    t.field("handBraking", &VehicleController::handBraking);
    t.field("fullLock", &VehicleController::fullLock);
    t.field("sideGrip", &VehicleController::sideGrip);
    t.field("steerIn", &VehicleController::steerIn);
    t.field("steerBack", &VehicleController::steerBack);
    t.field("wheelRate", &VehicleController::wheelRate);
    t.field("trailerSwing", &VehicleController::trailerSwing);
    t.field("trailerGain", &VehicleController::trailerGain);
    t.field("reverse", &VehicleController::reverse);
}

}  // namespace pkg
