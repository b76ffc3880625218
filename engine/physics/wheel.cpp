/*
 * Keeps a wheel in the physics world while it is enabled, and on each update poses its tyre model
 * from the lift and roll last stored by setRolling.
 */
#include "engine/physics/wheel.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

namespace eng {

Rigidbody* Wheel::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody>()) return rb;
    return nullptr;
}

void Wheel::onEnable() { engine().physics().addWheel(*this); }
void Wheel::onDisable() {
    engine().physics().removeWheel(*this);
    // Cleared so that a disabled wheel does not go on reporting ground contact or a raised tyre.
    // The roll angle is kept.
    grounded_ = false;
    lift_ = 0;
}

void Wheel::onUpdate() {
    GameObject* tyre = model.get();
    if (!tyre) return;
    const Transform& at = transform();
    Transform& t = tyre->transform();
    // Lifted along the wheel's own up axis, so the tyre follows a tilted body.
    t.setPosition(at.position() + at.up() * lift_);
    // Rolled about the axle first, then steered about the body's up axis.
    t.setRotation(at.rotation() * quatFromEuler({rolled_, steerAngle, 0}));
}

ENG_REGISTER(Wheel) {
    t.field("radius", &Wheel::radius);
    t.field("suspensionDistance", &Wheel::suspensionDistance);
    t.field("suspensionStiffness", &Wheel::suspensionStiffness);
    t.field("friction", &Wheel::friction);
    t.field("motorForce", &Wheel::motorForce);
    t.field("brakeForce", &Wheel::brakeForce);
    t.field("steerAngle", &Wheel::steerAngle);
    t.field("model", &Wheel::model);
}

}  // namespace eng
