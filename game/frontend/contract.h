#pragma once
// Helpers for the menu scene's level-data checks.

#include <string>

#include "engine/scenefile/checks.h"

namespace game {

// "Type.field needs at least N entries, has M", reported on the component's object.
inline void needEntries(eng::CheckReport& report, const eng::Component& holder, const std::string& field, size_t have,
                        size_t want) {
    if (have < want)
        report.problem(holder.gameObject(), holder.type().name + "." + field + " needs at least " + std::to_string(want) +
                                                " entries, has " + std::to_string(have));
}

// Every entry of a reference array names an object with at least `want` children.
inline void needChildren(eng::CheckReport& report, const eng::Component& holder, const std::string& field, size_t entries,
                         size_t want) {
    for (size_t i = 0; i < entries; ++i) {
        const eng::GameObject* o = report.reference(holder, field, i);
        const std::string what = holder.type().name + "." + field + "[" + std::to_string(i) + "]";
        if (!o) report.problem(holder.gameObject(), what + " names no object");
        else if (o->childCount() < want)
            report.problem(*o, what + " needs at least " + std::to_string(want) + " children, has " + std::to_string(o->childCount()));
    }
}

}  // namespace game
