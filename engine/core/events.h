#pragma once
// Binding lists: what a button click, a pointer press or a slider change calls. Each binding names
// a target object, a component type on it, a handler of that type and an optional fixed argument.

#include <string>
#include <vector>

#include "engine/core/typeinfo.h"

namespace eng {

struct Binding {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr;
    const HandlerInfo* handler = nullptr;
    Value argument;  // monostate: the handler takes none, or an object (objectArgument or the element)
    Ref<GameObject> objectArgument;  // an object argument, weak so that a removed one reads null
};

class EventList {
public:
    std::vector<Binding> bindings;
    // Calls every binding in order, each inside the fault boundary. `element` is passed to object
    // handlers whose binding carries no argument of its own.
    void invoke(Engine& engine, const Value& element = {}) const;
    bool empty() const { return bindings.empty(); }
};

template <>
struct FieldTraits<EventList> {
    static constexpr FieldKind kind = FieldKind::Event;
    static Value get(const EventList&) { return Value{}; }
    static bool set(EventList&, const Value&) { return false; }  // filled by the loader, not by value
};

}  // namespace eng
