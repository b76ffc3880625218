/*
 * Indexes tractorArr with the stored number, which needs a UIScript::instance to exist.
 */
#include "game/controls/player_vehicle.h"

#include "game/gameplay/UIScript.h"

namespace game {

eng::GameObject& playerVehicle(eng::Engine& engine) {
    return *eng::at(UIScript::instance->tractorArr, engine.store().getInt("SelectedVehicle"), "UIScript.tractorArr");
}

}  // namespace game
