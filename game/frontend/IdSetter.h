#pragma once
// Lets a control choose what the next completed rewarded advertisement grants.

#include "engine/core/typeinfo.h"

class IdSetter : public eng::Behaviour {
    ENG_COMPONENT(IdSetter)
public:
    // Sets the reward id of RewardManager.Instance; a scene without one is a fault of the scene data.
    void GetId(int32_t id);
};
