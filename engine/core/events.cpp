/*
 * Runs the bindings of an event in list order, resolving target, component and argument anew for
 * each one, so a fault in one binding does not stop those after it.
 */
#include "engine/core/events.h"

#include "engine/core/engine.h"

namespace eng {

void EventList::invoke(Engine& engine, const Value& element) const {
    for (const Binding& b : bindings) {
        GameObject* target = b.target.get();
        engine.guard(target, b.handler ? b.handler->name.c_str() : "binding", [&] {
            if (!target) throw Fault("binding to a missing object");
            Component* c = target->getComponent(*b.type);
            if (!c) throw Fault("object " + target->path() + " has no " + b.type->name);
            if (b.handler->arg != ArgKind::Object) return b.handler->call(*c, b.argument);
            // A bound object argument, else the element that raised the event.
            if (b.objectArgument.id().generation) return b.handler->call(*c, Value(static_cast<Object*>(b.objectArgument.get())));
            // Reached only when no object was ever bound: a bound one that was removed keeps its
            // nonzero generation, so the handler gets null.
            b.handler->call(*c, element);
        });
    }
}

}  // namespace eng
