#pragma once
// The physics world the engine steps at a fixed rate, and the contact reports it makes.
//
// A world simulates bodies and colliders (those enabled on active objects only) and says which
// collider pairs touch after each step; the base class turns that into enter, stay and exit reports
// (or collision enter, for two solid colliders) delivered after the step, to the behaviours of each
// collider's object and, if different, of the object of the body it belongs to. Scripts can make
// pairs touch without any simulation (beginContact / endContact).

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Joint;
class Wheel;

// What a solid contact tells each side about the other.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 relativeVelocity{0};
};

// The nearest collider a ray meets.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    // One fixed step: simulate, then report the step's contacts.
    void step(float dt);

    // Membership follows the enabled flag and the object's activity.
    virtual void addCollider(Collider&) {}
    void removeCollider(Collider& c);
    virtual void addBody(Rigidbody&) {}
    virtual void removeBody(Rigidbody&) {}
    virtual void bodyChanged(Rigidbody&) {}
    // Wheels cast to the ground from their body each step (worlds without them ignore wheels).
    virtual void addWheel(Wheel&) {}
    virtual void removeWheel(Wheel&) {}
    // Joints hold while both their bodies are in the world (worlds without them ignore joints).
    virtual void addJoint(Joint&) {}
    virtual void removeJoint(Joint&) {}

    // The first collider along the ray within maxDistance; triggers only if asked, never those of
    // `ignore` (the caster's own body). `direction` need not be unit length. A world that simulates
    // nothing hits nothing.
    virtual std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              bool hitTriggers = false, const Rigidbody* ignore = nullptr) const;

    // Contacts made by hand (scripts, tests), kept until ended, merged with the simulated ones.
    void beginContact(Collider& a, Collider& b);
    void endContact(Collider& a, Collider& b);
    size_t touchingPairs() const { return touching_.size(); }
    // Enter, exit and collision reports delivered so far (stays are not counted).
    uint64_t contactChanges() const { return changes_; }

protected:
    struct Pair {
        HandleId a, b;
        bool operator==(const Pair&) const = default;
    };
    virtual void simulate(float dt) = 0;
    // Appends the pairs that touch after the last simulated step.
    virtual void collectContacts(std::vector<Pair>& out) { (void)out; }
    // Called when a collider leaves the world, so that simulations can drop it.
    virtual void colliderRemoved(Collider&) {}
    static Pair makePair(const Collider& a, const Collider& b);

private:
    void deliver();
    struct Bodies {
        Rigidbody* a;
        Rigidbody* b;
    };
    std::vector<Pair> touching_, current_, forced_, before_;
    std::vector<Bodies> bodies_;  // of current_'s pairs, sides a and b
    uint64_t changes_ = 0;
};

// A world with nothing simulated: only contacts made by hand.
class NullPhysicsWorld final : public PhysicsWorld {
public:
    uint64_t steps = 0;

protected:
    void simulate(float) override { ++steps; }
};

}  // namespace eng
