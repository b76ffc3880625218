#pragma once
// A physics body. Kinematic bodies keep their pose and are moved only by code; switching the flag
// keeps the pose either way.

#include "engine/core/typeinfo.h"

namespace eng {

class Rigidbody : public Behaviour {
    ENG_COMPONENT(Rigidbody)
public:
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool k);
    float mass = 1;
    bool useGravity = true;
    float friction = 0.5f;  // of its colliders; two touching bodies grip with the product of theirs
    glm::vec3 velocity{0};
    glm::vec3 angularVelocity{0};

    // Where the scene laid the body out relative to its parent, as it was when first created.
    glm::vec3 layoutPosition() const { return layoutPosition_; }
    glm::quat layoutRotation() const { return layoutRotation_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool kinematic_ = false;
    glm::vec3 layoutPosition_{0};
    glm::quat layoutRotation_{1, 0, 0, 0};
};

// Puts `root` at `position` and `rotation` with every body of its tree at rest, and the bodies
// below it (a trailer, its load) back where the scene laid them out relative to their parents, so
// that a vehicle put back somewhere comes with what it carries, as it started.
void placeAtRest(GameObject& root, const glm::vec3& position, const glm::quat& rotation);

}  // namespace eng
