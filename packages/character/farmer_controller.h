#pragma once
// The farmer on foot: a capsule moved by the character controller rather than by physics. It turns
// and walks with the walker's input, falls under gravity, stands on the ground and stops at solid
// objects. Its capsule sits on a kinematic body, so triggers (the tractor's door) still meet it.
// He walks, or runs while Shift is held; each change of gait raises its event, so that the scene
// can play the matching motion. Told to climb onto something, he stops obeying the walker, steps
// to its place and turns its way, and raises onClimb for the climbing motion.

#include "engine/core/events.h"

namespace eng {
class CapsuleCollider;
class Input;
class Rigidbody;
}  // namespace eng

namespace pkg {

// What the walker asks: x turns (right positive), z walks (forward positive), each -1..1; run
// asks for the running pace.
struct WalkInput {
    float x = 0;
    float z = 0;
    bool run = false;
};

enum class Gait : uint8_t { Stand, Walk, Run };

class FarmerController : public eng::Behaviour {
    ENG_COMPONENT(FarmerController)
public:
    // Input every running farmer obeys: the scripted part is kept until changed; keys and the
    // on-screen walking buttons add to it.
    static void setScriptedInput(WalkInput input);
    static WalkInput readInput(const eng::Input& keys, WalkInput onScreen = {});

    float walkSpeed = 2;    // m/s
    float runSpeed = 4.5f;  // m/s
    float turnSpeed = 120;  // degrees per second
    float gravity = 9.81f;  // m/s²
    float stepToTime = 0.3f;  // seconds to reach the place he climbs from
    eng::EventList onStand, onWalk, onRun;  // raised as the gait changes, and in the first frame
    eng::EventList onClimb;

    // Stops walking and steps to `from` (its position and heading); a null one is ignored.
    void Climb(eng::GameObject* from);
    bool isClimbing() const { return climbFrom_.get() != nullptr; }

    bool isGrounded() const { return grounded_; }
    Gait gait() const { return gait_; }

    void onEnable() override;
    void onUpdate() override;

private:
    glm::vec3 blocked(const glm::vec3& centre, const glm::vec3& move) const;
    void fall(float dt);
    void setGait(Gait g);
    void stepToClimb(float dt);
    eng::Ref<eng::Rigidbody> body_;
    eng::Ref<eng::CapsuleCollider> capsule_;
    float fallSpeed_ = 0;
    bool grounded_ = false;
    Gait gait_ = Gait::Stand;
    bool gaitShown_ = false;  // no event raised yet since he started running
    eng::Ref<eng::GameObject> climbFrom_;
    glm::vec3 climbStart_{0};
    glm::quat climbTurn_{1, 0, 0, 0};
    float climbTime_ = 0;
};

}  // namespace pkg
