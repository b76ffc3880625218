#pragma once
// The objective as a line on the driving HUD once it is confirmed, with the level's progress in
// percent: on a field level the patches worked; on a level that ends in a parking zone each
// checkpoint and the hold in the zone as equal steps; on a route alone the checkpoints passed.

#include <string>
#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/ui/text.h"

class Manager;
class Parking;

class ObjectiveProgress : public eng::Behaviour {
    ENG_COMPONENT(ObjectiveProgress)
public:
    eng::Ref<eng::GameObject> LevelsParent;  // its child L is level L's group
    eng::Ref<eng::Text> line;        // the HUD's objective line
    std::vector<std::string> lines;  // per level: its objective in a few words
    int32_t percent = 0;             // the level's progress, kept each frame

    void onStart() override;
    void onUpdate() override;

private:
    int32_t progress() const;
    eng::Ref<Manager> field_;    // the level's field, if it has one
    eng::Ref<Parking> parking_;  // or its parking zone
    int32_t checkpoints_ = 0;    // on its route
    int32_t shown_ = -1;
};
