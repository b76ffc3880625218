#pragma once
// The field-work counter of a level: its children are the work patches; the field triggers raise
// patchesDone, and at 99 % of the patches the level is won, once.

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"

class Manager : public eng::Behaviour {
    ENG_COMPONENT(Manager)
public:
    static eng::Ref<Manager> instance;  // set before its first frame

    std::vector<eng::Ref<eng::GameObject>> patches;  // its own children
    float totalPatches = 0;
    float patchesDone = 0;
    eng::Ref<eng::Image> pBar;  // the field progress bar, kept by the field triggers
    eng::AssetRef<eng::Material> SeederMat;
    bool areaCompleted = false;
    bool flag = false;  // success reported

    void onStart() override;
    void onUpdate() override;
};
