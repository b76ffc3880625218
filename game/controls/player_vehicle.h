#pragma once
// The vehicle the player drives: UIScript.instance.tractorArr at the stored "SelectedVehicle".

#include "engine/core/engine.h"

namespace game {
eng::GameObject& playerVehicle(eng::Engine& engine);
}
