#pragma once
// Reveals a control 3 s of game time after its object becomes active.

#include "engine/core/typeinfo.h"

class Clambtn : public eng::Behaviour {
    ENG_COMPONENT(Clambtn)
public:
    eng::Ref<eng::GameObject> Clam;

    void onEnable() override;
    void ClamBtn();
};
