/*
 * Connects components to their owner object and its engine: behaviours hand enabling, delayed
 * calls and routines on to the engine, which does the work.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const {
    if (!owner_ || !owner_->engine()) throw Fault("component is not in a scene");
    return *owner_->engine();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* o = owner_;
    // Outside an active, created state only the flag changes; activation later reads it and
    // enables the behaviour then.
    if (!o || !o->engine() || !o->activeInHierarchy() || !created_) return;
    if (enabled)
        o->engine()->enableBehaviour(*this);
    else if (running_)
        o->engine()->disableBehaviour(*this);
}

void Behaviour::invoke(std::string_view handler, float delay) {
    const HandlerInfo* h = type().handler(handler);
    // Throws here, at the call, not when the delay has run out.
    if (!h || h->arg != ArgKind::None)
        throw Fault(type().name + " has no handler " + std::string(handler) + " without arguments");
    engine().invoke(*this, *h, delay);
}

RoutineId Behaviour::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }

void Behaviour::stopAllRoutines() {
    if (owner_ && owner_->engine()) owner_->engine()->stopRoutines(*this);
}

}  // namespace eng
