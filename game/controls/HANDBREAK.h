#pragma once
// Holds the player's vehicle still while its button is held: its body is kinematic meanwhile.

#include "engine/core/typeinfo.h"

class HANDBREAK : public eng::Behaviour {
    ENG_COMPONENT(HANDBREAK)
public:
    eng::Ref<eng::GameObject> playerCar;  // looked up before the first frame

    void onStart() override;
    void pointer_down();
    void pointer_up();
};
