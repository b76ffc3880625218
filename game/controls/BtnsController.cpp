/*
 * Flips the implement between raised and lowered, keeping three things in step: machineDownStatus,
 * the one button offered and the work effects. The offered button is for the opposite move, so the
 * lowered state shows btnUp. The implement is looked up by the stored "SelectedVehicle" at each
 * call.
 */
#include "game/controls/BtnsController.h"

#include "engine/core/engine.h"

void BtnsController::MachineUpDown() {
    if (machineDownStatus) {
        btnDown->setActive(true);
        btnUp->setActive(false);
        machineDownStatus = false;
        DisableParticles();
    } else {
        btnDown->setActive(false);
        btnUp->setActive(true);
        machineDownStatus = true;
        EnableParticles();
    }
}

void BtnsController::EnableParticles() { setEffects(true); }
void BtnsController::DisableParticles() { setEffects(false); }

// A plough or harvester has 3 work effects as its first children, a sprayer 8.
void BtnsController::setEffects(bool on) {
    // machines must be in the order of the vehicle numbers, since the stored number picks the
    // entry.
    eng::GameObject& machine = *eng::at(machines, engine().store().getInt("SelectedVehicle"), "machines");
    const size_t effects = machine.compareTag("Plougher") || machine.compareTag("Harvester") ? 3
                           : machine.compareTag("Sprayer")                                   ? 8
                                                                                             : 0;
    // Goes by child order, so the effects must stay ahead of other children; with no matching tag
    // the count is 0 and nothing changes.
    for (size_t i = 0; i < effects; ++i) machine.child(i).setActive(on);
}

ENG_REGISTER(BtnsController) {
    t.field("btnUp", &BtnsController::btnUp);
    t.field("btnDown", &BtnsController::btnDown);
    t.field("machineDownStatus", &BtnsController::machineDownStatus);
    t.field("machines", &BtnsController::machines);
    t.handler("MachineUpDown", &BtnsController::MachineUpDown);
    t.handler("EnableParticles", &BtnsController::EnableParticles);
    t.handler("DisableParticles", &BtnsController::DisableParticles);
}
