#pragma once
// The guidance arrow: points at the next checkpoint of the level's route (the route object's child
// at forReSpawn.arrowCount) and puts one marker there, except at the parking zone. A route with no
// child left to point at, or no route, hides the arrow.

#include <vector>

#include "engine/core/typeinfo.h"

class DirectionArrow : public eng::Behaviour {
    ENG_COMPONENT(DirectionArrow)
public:
    static eng::Ref<DirectionArrow> instance;  // the one that last ran its first-frame set-up

    eng::Ref<eng::GameObject> target;        // the level's route object, chosen at the first frame
    eng::Ref<eng::GameObject> LevelsParent;  // not used by the logic
    // Routes of the first mode by level, and of the second mode from level 15 on (entry L - 15).
    std::vector<eng::Ref<eng::GameObject>> finalDest_OffRoad, finalDest_City;
    eng::Ref<eng::GameObject> icon;                 // the next checkpoint, refreshed every frame
    eng::Ref<eng::GameObject> arrowIcon;            // the marker template
    bool once = false;                              // the marker for the next checkpoint is placed
    std::vector<eng::Ref<eng::GameObject>> levels;  // not used by the logic

    // The second mode's levels are 15 to 24; its routes start at entry 0.
    static constexpr int32_t kFirstCityLevel = 15;

    void onStart() override;
    void onUpdate() override;
};
