#pragma once
// A designer's list of a level's checkpoints, in order. Nothing reads it; it keeps the list with
// the level.

#include <vector>

#include "engine/core/typeinfo.h"

class checkpointsForArror : public eng::Behaviour {
    ENG_COMPONENT(checkpointsForArror)
public:
    std::vector<eng::Ref<eng::GameObject>> checks;
};
