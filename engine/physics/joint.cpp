/*
 * Finds the two bodies a joint ties together, and adds the joint to the physics world or removes
 * it as it is enabled or disabled.
 */
#include "engine/physics/joint.h"

#include "engine/core/engine.h"

namespace eng {

namespace {
Rigidbody* bodyAtOrAbove(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody>()) return rb;
    return nullptr;
}
}  // namespace

Rigidbody* Joint::ownBody() const { return bodyAtOrAbove(&gameObject()); }

Rigidbody* Joint::otherBody() const {
    // A connected body that is set wins. Otherwise the search starts above the own body's object,
    // not above the joint's, or it could find the own body again.
    if (Rigidbody* rb = connectedBody.get()) return rb;
    Rigidbody* own = ownBody();
    return own ? bodyAtOrAbove(own->gameObject().parent()) : nullptr;
}

void Joint::onEnable() { engine().physics().addJoint(*this); }
void Joint::onDisable() { engine().physics().removeJoint(*this); }

ENG_REGISTER(Joint) {
    t.field("connectedBody", &Joint::connectedBody);
    t.field("anchor", &Joint::anchor);
    t.field("yawLimit", &Joint::yawLimit);
    t.field("pitchLimit", &Joint::pitchLimit);
    t.field("rollLimit", &Joint::rollLimit);
    t.field("angularDamping", &Joint::angularDamping);
}

}  // namespace eng
