#pragma once
// A joint ties this object's body to another at one point, as a trailer's eye sits on a tractor's
// hitch: the point is held, and the two may turn against each other within the given angles about
// the first body's own axes (yaw about its up axis, pitch about its right, roll about its forward).
// The angles count from how the two stood when the joint first held them. A joint holds while it
// runs and both bodies are in the world; the two bodies never collide with each other.

#include "engine/core/typeinfo.h"
#include "engine/physics/rigidbody.h"

namespace eng {

class Joint : public Behaviour {
    ENG_COMPONENT(Joint)
public:
    // The other body; empty: the body of the nearest ancestor above this joint's own body.
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0};       // the held point, in this object's frame
    float yawLimit = 80;       // degrees either way
    float pitchLimit = 20;
    float rollLimit = 15;
    float angularDamping = 0;  // N·m·s per radian, against turning within the limits

    // The body on this object or the nearest ancestor, and the body it is tied to, if any.
    Rigidbody* ownBody() const;
    Rigidbody* otherBody() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
