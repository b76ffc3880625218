#pragma once
// For handlers whose other steps must still run when one piece of the level data is missing: the
// fault is logged (once per object and callback, as every fault) and the caller carries on.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

// Entry i of a scene array, or null with the fault logged.
template <class T>
T* entryOrLog(const eng::Behaviour& self, const char* callback, const std::vector<eng::Ref<T>>& list,
              long long i, const char* what) {
    if (i >= 0 && static_cast<size_t>(i) < list.size())
        if (T* t = list[static_cast<size_t>(i)].get()) return t;
    self.engine().reportFault(&self, callback,
                              std::string(what) + " has no entry " + std::to_string(i) + " (size " +
                                  std::to_string(list.size()) + ")");
    return nullptr;
}

}  // namespace game
