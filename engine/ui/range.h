#pragma once
// Value helpers shared by the UI elements.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "engine/core/events.h"
#include "engine/core/typeinfo.h"

namespace eng {

// Clamps into [lo, hi] whichever way round they are given; NaN reads as the low end, so a bad
// value from data or a script can never leave an element outside its range.
inline float clampToRange(float v, float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}

// Stores `next` and, when it differs from the value held, raises `changed` with the element's
// object as the argument. Elements still being built (not in a scene) have no one to tell.
inline void setAndNotify(Component& element, float& value, float next, const EventList& changed) {
    if (next == value) return;
    value = next;
    if (element.attached())
        changed.invoke(element.engine(), Value(static_cast<Object*>(&element.gameObject())));
}

// Enums travel through the registry as ints; a number outside the enum does not fit the field.
template <class E, E Last>
struct EnumFieldTraits {
    static constexpr FieldKind kind = FieldKind::Int;
    static Value get(E e) { return Value(static_cast<int32_t>(e)); }
    static bool set(E& m, const Value& v) {
        const auto* i = std::get_if<int32_t>(&v);
        if (!i || *i < 0 || *i > static_cast<int32_t>(Last)) return false;
        m = static_cast<E>(*i);
        return true;
    }
};

}  // namespace eng
