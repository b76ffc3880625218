#pragma once
// Raises and lowers the player's implement, and its work effects with it.

#include <vector>

#include "engine/core/typeinfo.h"

class BtnsController : public eng::Behaviour {
    ENG_COMPONENT(BtnsController)
public:
    eng::Ref<eng::GameObject> btnUp, btnDown;
    bool machineDownStatus = false;                    // the implement is lowered, at work
    std::vector<eng::Ref<eng::GameObject>> machines;  // per vehicle: its implement

    void MachineUpDown();
    void EnableParticles();
    void DisableParticles();

private:
    void setEffects(bool on);
};
