#pragma once
// The controls a player can rebind, with their default keys and pad inputs: the keys the driving
// and walking packages, the door and the implement read, in the order the Controls panel lists them.

#include <vector>

#include "engine/render/key_bindings.h"

namespace game {

std::vector<eng::Control> playerControls();

}  // namespace game
