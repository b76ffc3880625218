/*
 * Toggles the kinematic flag on the vehicle's rigid body as the button goes down and up.
 */
#include "game/controls/HANDBREAK.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "game/controls/player_vehicle.h"

// Looked up once, so a later change of the stored vehicle number does not reach this button.
void HANDBREAK::onStart() { playerCar = &game::playerVehicle(engine()); }

void HANDBREAK::pointer_down() { playerCar->requireComponent<eng::Rigidbody>().setKinematic(true); }
void HANDBREAK::pointer_up() { playerCar->requireComponent<eng::Rigidbody>().setKinematic(false); }

ENG_REGISTER(HANDBREAK) {
    t.field("playerCar", &HANDBREAK::playerCar);
    t.handler("pointer_down", &HANDBREAK::pointer_down);
    t.handler("pointer_up", &HANDBREAK::pointer_up);
}
