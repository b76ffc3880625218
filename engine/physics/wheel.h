#pragma once
// A wheel of a body: cast to the ground from its body each step, it carries the body on its
// suspension and drives, brakes and steers it. The wheel's object marks the wheel's centre at rest.
// Its model (a tyre drawn apart from the body) is put where the wheel is each frame, rolled,
// steered and lifted on its spring as the physics left it.

#include "engine/core/typeinfo.h"

namespace eng {

class Rigidbody;

class Wheel : public Behaviour {
    ENG_COMPONENT(Wheel)
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;  // rest length of the spring, metres
    float suspensionStiffness = 20;   // per kilogram of the body, so the same wheels carry any mass
    float friction = 1;               // grip against the ground, like a friction coefficient
    // Driving state, set by whatever drives the body.
    float motorForce = 0;  // newtons along the wheel's forward axis
    float brakeForce = 0;  // newtons, at most, against its rolling
    float steerAngle = 0;  // degrees about the body's up axis, positive to the right
    Ref<GameObject> model;  // the tyre it shows, if any

    // State the world writes after each step.
    bool isGrounded() const { return grounded_; }
    void setGrounded(bool g) { grounded_ = g; }
    // Degrees turned about the axle (0 to 360; rolling forward turns it positively), and how far
    // the spring has lifted the wheel from its rest centre, in metres.
    float rolled() const { return rolled_; }
    float lift() const { return lift_; }
    void setRolling(float rolledDegrees, float lift) { rolled_ = rolledDegrees, lift_ = lift; }

    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    bool grounded_ = false;
    float rolled_ = 0;
    float lift_ = 0;
};

}  // namespace eng
