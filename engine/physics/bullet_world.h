#pragma once
// The physics world on Bullet. Bodies are Bullet rigid bodies whose shape is the compound of the
// solid colliders attached to them; every trigger and every collider without a body is a Bullet
// object of its own. Only colliders, bodies and wheels that are running are in the Bullet world,
// so inactive levels cost a step nothing. Joints are Bullet's 6-DOF spring constraints. Bullet's
// headers stay inside this module.

#include <cstddef>
#include <memory>

#include "engine/physics/physics_world.h"

class btDiscreteDynamicsWorld;

namespace eng {

class BulletWorld final : public PhysicsWorld {
public:
    BulletWorld();
    ~BulletWorld() override;

    void addCollider(Collider& c) override;
    void addBody(Rigidbody& rb) override;
    void removeBody(Rigidbody& rb) override;
    void bodyChanged(Rigidbody& rb) override;
    void addWheel(Wheel& w) override;
    void removeWheel(Wheel& w) override;
    void addJoint(Joint& j) override;
    void removeJoint(Joint& j) override;
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      bool hitTriggers = false, const Rigidbody* ignore = nullptr) const override;

    // Objects in the Bullet world (tests and benchmarks check what a step has to look at).
    size_t collisionObjects() const;
    // Pairs of objects whose bounds overlap: Bullet sets up (and allocates for) each new one.
    size_t overlappingPairs() const;
    // Colliders in the world, each on its own or as part of its body's compound.
    size_t colliders() const;
    // Joints holding now (both bodies in the world).
    size_t holdingJoints() const;
    // The Bullet world itself, for benchmarks that step it without the engine's work around it.
    btDiscreteDynamicsWorld& bullet();

protected:
    void simulate(float dt) override;
    void collectContacts(std::vector<Pair>& out) override;
    void colliderRemoved(Collider& c) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
