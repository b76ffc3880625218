/*
 * Moves a kinematic character each frame from combined scripted, on-screen and keyboard input. A
 * frame picks the gait, turns, walks along the new heading as far as a forward ray allows, then
 * settles on the ground with a downward ray. Starting a climb replaces all of that with an eased
 * blend onto a given pose. Enabling must come first, since it fetches the capsule and body that
 * both rays rely on.
 */
#include "packages/character/farmer_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "packages/character/walk_buttons.h"

namespace pkg {

namespace {

constexpr float kSkin = 0.02f;  // kept between the capsule and what it stands on or walks into

// One value shared by all controllers; it holds until setScriptedInput is called again.
WalkInput& scripted() {
    static WalkInput input;
    return input;
}

// Two keys for the same direction count once, and opposite directions held together cancel to 0.
float axis(const eng::Input& keys, eng::Key plusA, eng::Key plusB, eng::Key minusA, eng::Key minusB) {
    return static_cast<float>(keys.key(plusA) || keys.key(plusB)) - static_cast<float>(keys.key(minusA) || keys.key(minusB));
}

}  // namespace

void FarmerController::setScriptedInput(WalkInput input) {
    scripted() = {std::clamp(input.x, -1.0f, 1.0f), std::clamp(input.z, -1.0f, 1.0f), input.run};
}

WalkInput FarmerController::readInput(const eng::Input& keys, WalkInput onScreen) {
    using eng::Key;
    // The sources add up before the clamp, so scripted 1 with the S key gives 0, and 1 with W
    // stays 1.
    const WalkInput s = scripted();
    return {std::clamp(s.x + onScreen.x + axis(keys, Key::D, Key::Right, Key::A, Key::Left), -1.0f, 1.0f),
            std::clamp(s.z + onScreen.z + axis(keys, Key::W, Key::Up, Key::S, Key::Down), -1.0f, 1.0f),
            s.run || onScreen.run || keys.key(Key::LeftShift) || keys.key(Key::RightShift)};
}

void FarmerController::onEnable() {
    capsule_ = gameObject().getComponent<eng::CapsuleCollider>();
    body_ = gameObject().getComponent<eng::Rigidbody>();
    if (!capsule_.get() || !body_.get())
        throw eng::Fault("FarmerController on " + gameObject().path() + " needs a CapsuleCollider and a Rigidbody");
    // The controller moves the farmer; physics only reports what he touches.
    body_->setKinematic(true);
    fallSpeed_ = 0;
    // Makes the next setGait invoke its event even when the gait is unchanged.
    gaitShown_ = false;
    climbFrom_ = nullptr;
}

// A null start or a climb already under way is ignored, so the stored starting pose is never
// overwritten midway.
void FarmerController::Climb(eng::GameObject* from) {
    if (!from || isClimbing()) return;
    climbFrom_ = from;
    climbStart_ = transform().position();
    climbTurn_ = transform().rotation();
    climbTime_ = 0;
    onClimb.invoke(engine());
}

// Eased onto the spot the climb starts from, turned its way; the motion does the climbing.
void FarmerController::stepToClimb(float dt) {
    const eng::Transform& to = climbFrom_->transform();
    climbTime_ += dt;
    const float t = stepToTime > 0 ? std::min(1.0f, climbTime_ / stepToTime) : 1.0f;
    // Smoothstep: a quarter of the time covers about 0.16 of the way, half covers 0.5. Blending
    // from the stored start pose keeps rounding from adding up, and past the end t stays 1, which
    // holds the target pose.
    const float eased = t * t * (3 - 2 * t);
    transform().setPosition(glm::mix(climbStart_, to.position(), eased));
    transform().setRotation(glm::slerp(climbTurn_, to.rotation(), eased));
}

void FarmerController::onUpdate() {
    const float dt = engine().time().deltaTime;
    if (dt <= 0) return;
    if (isClimbing()) return stepToClimb(dt);
    const WalkInput in = readInput(engine().input(), onScreenWalk(engine()));
    // Running is forwards only; turning on the spot is stepping round, a walk.
    const bool running = in.run && in.z > 0;
    setGait(running ? Gait::Run : in.z != 0 || in.x != 0 ? Gait::Walk : Gait::Stand);
    transform().rotate({0, in.x * turnSpeed * dt, 0}, eng::Space::World);
    glm::vec3 flat = transform().forward();
    flat.y = 0;
    // Skipping z = 0 also matters to blocked(), which divides by the length of the move.
    if (glm::length(flat) > 0 && in.z != 0) {
        const glm::vec3 move = glm::normalize(flat) * in.z * (running ? runSpeed : walkSpeed) * dt;
        transform().setPosition(transform().position() + blocked(transform().position() + capsule_->center, move));
    }
    fall(dt);
}

void FarmerController::setGait(Gait g) {
    if (gaitShown_ && g == gait_) return;
    gait_ = g;
    gaitShown_ = true;
    (g == Gait::Run ? onRun : g == Gait::Walk ? onWalk : onStand).invoke(engine());
}

// The part of `move` the capsule can make before a solid object: it slides along what it meets.
glm::vec3 FarmerController::blocked(const glm::vec3& centre, const glm::vec3& move) const {
    const float length = glm::length(move);
    const glm::vec3 dir = move / length;
    // With radius 0.3 and a move of 0.1 the ray is 0.42 long. A hit at 0.37 leaves 0.05 free; the
    // other 0.05 loses its part along the flattened normal, so head-on nothing remains and at a
    // slant the part along the wall does.
    const auto hit = engine().physics().raycast(centre, dir, capsule_->radius + length + kSkin, false, body_.get());
    if (!hit) return move;
    const float free = std::max(0.0f, hit->distance - capsule_->radius - kSkin);
    glm::vec3 normal = hit->normal;
    normal.y = 0;
    const glm::vec3 rest = move - dir * free;
    const glm::vec3 slide = glm::length(normal) > 0 ? rest - glm::normalize(normal) * glm::dot(rest, glm::normalize(normal)) : glm::vec3(0);
    return dir * free + slide;
}

// Gravity, and standing on whatever solid lies below the capsule's foot.
void FarmerController::fall(float dt) {
    fallSpeed_ += gravity * dt;
    const float half = capsule_->height / 2;
    const glm::vec3 centre = transform().position() + capsule_->center;
    const float drop = fallSpeed_ * dt;
    // The ray includes this frame's drop, so a fast fall still finds the floor it would pass.
    const auto ground = engine().physics().raycast(centre, {0, -1, 0}, half + drop + kSkin, false, body_.get());
    grounded_ = ground.has_value();
    glm::vec3 p = transform().position();
    if (ground) {
        // With half 0.9, a hit at 0.88 raises him by 0.02 and one at 0.91 lowers him by 0.01.
        p.y += half - ground->distance;  // the foot on the ground
        fallSpeed_ = 0;
    } else {
        p.y -= drop;
    }
    transform().setPosition(p);
}

ENG_REGISTER(FarmerController) {
    t.field("walkSpeed", &FarmerController::walkSpeed);
    t.field("runSpeed", &FarmerController::runSpeed);
    t.field("turnSpeed", &FarmerController::turnSpeed);
    t.field("gravity", &FarmerController::gravity);
    t.field("onStand", &FarmerController::onStand);
    t.field("onWalk", &FarmerController::onWalk);
    t.field("onRun", &FarmerController::onRun);
    t.field("stepToTime", &FarmerController::stepToTime);
    t.field("onClimb", &FarmerController::onClimb);
    t.handler("Climb", &FarmerController::Climb);
}

}  // namespace pkg
