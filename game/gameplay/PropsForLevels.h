#pragma once
// The second set of per-level props and the per-vehicle object, put at the level's vehicle start
// point with the same height rule as the vehicle. Reads UIScript.instance.POS when created, so it
// must come after UIScript in the scene.

#include <vector>

#include "engine/core/typeinfo.h"

class PropsForLevels : public eng::Behaviour {
    ENG_COMPONENT(PropsForLevels)
public:
    std::vector<eng::Ref<eng::GameObject>> tractorArr;  // one per vehicle
    std::vector<eng::Ref<eng::GameObject>> props;       // one per level
    float t1y = 0, t2y = 0;                             // heights for vehicles 2 and 3, from the editor

    void onCreate() override;
};
