#pragma once
// Colliders: shapes that touch. A collider is in the physics world only while it is enabled and its
// object is active in the hierarchy; leaving ends its contacts without an exit report.

#include "engine/core/typeinfo.h"
#include "engine/physics/rigidbody.h"

namespace eng {

class Collider : public Behaviour {
    ENG_COMPONENT(Collider)
public:
    bool isTrigger = false;
    glm::vec3 center{0};
    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
    ENG_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1};
};

class SphereCollider : public Collider {
    ENG_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
    ENG_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2;
};

}  // namespace eng
