#pragma once
// On something the player's vehicle must not hit: hitting it reports a failure.

#include "engine/core/typeinfo.h"

class destroy_me : public eng::Behaviour {
    ENG_COMPONENT(destroy_me)
public:
    void onCollisionEnter(eng::Collision& collision) override;
};
