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
            const bool passElement = std::holds_alternative<std::monostate>(b.argument) && b.handler->arg == ArgKind::Object;
            b.handler->call(*c, passElement ? element : b.argument);
        });
    }
}

}  // namespace eng
