#pragma once
// On a marker or arrow in the level: gone as soon as the player's vehicle touches it.

#include "engine/core/typeinfo.h"

class forRemoveArrow : public eng::Behaviour {
    ENG_COMPONENT(forRemoveArrow)
public:
    void onTriggerEnter(eng::Collider& other) override;
};
