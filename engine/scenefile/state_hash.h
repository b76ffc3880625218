#pragma once
// A digest of the running game's state, for determinism checks: every object of the scene (name,
// tag, active flag, transform), every component's registered fields, the registered statics, the
// settings store. Not the engine's clock or frame count, which a scene entered a second time in one
// process does not share with the same scene entered in a new one. References count by the place of
// what they name in scene order, never by address, so two runs (or two processes) in the same state
// agree.

#include <cstdint>

#include "engine/core/engine.h"

namespace eng {

uint64_t stateHash(Engine& engine);

}  // namespace eng
