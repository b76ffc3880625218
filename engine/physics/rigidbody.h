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
    glm::vec3 velocity{0};
    glm::vec3 angularVelocity{0};

    void onEnable() override;
    void onDisable() override;

private:
    bool kinematic_ = false;
};

}  // namespace eng
