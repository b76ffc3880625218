/*
 * Enters and removes colliders and bodies in the physics world as they are enabled and disabled,
 * and registers their fields by name. It also resets whole trees of bodies: Rigidbody::onCreate
 * records each body's local pose, and placeAtRest later poses the root and has atRest restore the
 * bodies below it from those records.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"

namespace eng {

// The search starts at the collider's own object, so a body there wins over one on a parent. The
// type test is what permits the static_cast.
Rigidbody* Collider::attachedRigidbody() const {
    // By registered type: contact reports ask this for each side of each pair every step.
    const TypeInfo& body = Rigidbody::staticType();
    for (GameObject* o = &gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (c->type().is(body)) return static_cast<Rigidbody*>(c.get());
    return nullptr;
}

void Collider::onEnable() { engine().physics().addCollider(*this); }
void Collider::onDisable() { engine().physics().removeCollider(*this); }

ENG_REGISTER(Collider) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
}

ENG_REGISTER(BoxCollider) {
    t.inherits<Collider>();
    t.field("size", &BoxCollider::size);
}

ENG_REGISTER(SphereCollider) {
    t.inherits<Collider>();
    t.field("radius", &SphereCollider::radius);
}

ENG_REGISTER(CapsuleCollider) {
    t.inherits<Collider>();
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
}

void Rigidbody::setKinematic(bool k) {
    // An unchanged value returns early, so the world hears only of real switches. A body that is
    // not active just stores the flag; onEnable hands the body over later.
    if (kinematic_ == k) return;
    kinematic_ = k;
    if (isActiveAndEnabled()) engine().physics().bodyChanged(*this);
}

void Rigidbody::onCreate() {
    layoutPosition_ = transform().localPosition();
    layoutRotation_ = transform().localRotation();
}

void Rigidbody::onEnable() { engine().physics().addBody(*this); }
void Rigidbody::onDisable() { engine().physics().removeBody(*this); }

namespace {
void atRest(GameObject& o, bool root) {
    for (auto& c : o.components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) {
            rb->velocity = rb->angularVelocity = glm::vec3(0);
            // The root's velocities are cleared too, but its pose was just set by placeAtRest and
            // must not be overwritten with its layout.
            if (root || !rb->created()) continue;  // one never created still stands as laid out
            o.transform().setLocalPosition(rb->layoutPosition());
            o.transform().setLocalRotation(rb->layoutRotation());
        }
    for (auto& ch : o.children()) atRest(*ch, false);
}
}  // namespace

void placeAtRest(GameObject& root, const glm::vec3& position, const glm::quat& rotation) {
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    atRest(root, true);
}

ENG_REGISTER(Rigidbody) {
    // Registered with its setter, so that a write by name also reaches bodyChanged.
    t.property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic);
    t.field("mass", &Rigidbody::mass);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("friction", &Rigidbody::friction);
    t.field("velocity", &Rigidbody::velocity);
}

}  // namespace eng
