#pragma once
// The farmer on foot: a capsule moved by the character controller rather than by physics. It turns
// and walks with the walker's input, falls under gravity, stands on the ground and stops at solid
// objects. Its capsule sits on a kinematic body, so triggers (the tractor's door) still meet it.

#include "engine/core/typeinfo.h"

namespace eng {
class CapsuleCollider;
class Input;
class Rigidbody;
}  // namespace eng

namespace pkg {

// What the walker asks: x turns (right positive), z walks (forward positive), each -1..1.
struct WalkInput {
    float x = 0;
    float z = 0;
};

class FarmerController : public eng::Behaviour {
    ENG_COMPONENT(FarmerController)
public:
    // Input every running farmer obeys: the scripted part is kept until changed; keys and the
    // on-screen walking buttons add to it.
    static void setScriptedInput(WalkInput input);
    static WalkInput readInput(const eng::Input& keys, WalkInput onScreen = {});

    float walkSpeed = 2;    // m/s
    float turnSpeed = 120;  // degrees per second
    float gravity = 9.81f;  // m/s²

    bool isGrounded() const { return grounded_; }

    void onEnable() override;
    void onUpdate() override;

private:
    glm::vec3 blocked(const glm::vec3& centre, const glm::vec3& move) const;
    void fall(float dt);
    eng::Ref<eng::Rigidbody> body_;
    eng::Ref<eng::CapsuleCollider> capsule_;
    float fallSpeed_ = 0;
    bool grounded_ = false;
};

}  // namespace pkg
