/*
 * Answers lookups by name over the data that TypeBuilder fills in, and turns the kinds into
 * readable words. Names that are not found give null, so callers must check the result.
 */
#include "engine/core/typeinfo.h"

namespace eng {

const char* kindName(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vector2";
        case FieldKind::Vec3: return "vector3";
        case FieldKind::Vec4: return "vector4";
        case FieldKind::ObjectRef: return "object reference";
        case FieldKind::ComponentRef: return "component reference";
        case FieldKind::Asset: return "asset";
        case FieldKind::Event: return "binding list";
    }
    return "?";
}

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    // There is no walk up base here, because inherits has already copied the base's entries into
    // this list.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* TypeInfo::handler(std::string_view n) const {
    for (const auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

bool TypeInfo::is(const TypeInfo& other) const {
    // Types are compared by address, which works because each component class has a single static
    // TypeInfo.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::get() {
    // Built on first use, so types registering during start-up find it ready whichever source file
    // runs first.
    static TypeRegistry r;
    return r;
}

// Keeps the pointer without owning it; a second type with the same name replaces the first.
void TypeRegistry::add(const TypeInfo& t) { types_[t.name] = &t; }

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

int32_t* TypeRegistry::findStatic(std::string_view name) const {
    auto it = statics_.find(name);
    return it == statics_.end() ? nullptr : it->second;
}

}  // namespace eng
