#pragma once
// On the player's vehicle: records its pose at each checkpoint, sends it back there from hazards
// at the cost of a heart (hearts by the selected tractor), fails the level with the last heart,
// counts the checkpoints for the guidance arrow and removes the markers it drives through.
//
// Put back (a hazard, the reset button, or sunk more than a few metres below its last checkpoint)
// it stands upright at rest at the marker's place and heading, with what it tows as it started.

#include <vector>

#include "engine/core/typeinfo.h"

class forReSpawn : public eng::Behaviour {
    ENG_COMPONENT(forReSpawn)
public:
    static eng::Ref<forReSpawn> instance;  // the one that last ran its first-frame set-up

    eng::Ref<eng::GameObject> arrow;        // not used by the logic
    eng::Ref<eng::GameObject> resetButton;  // HUD reset button, shown at the first checkpoint
    eng::Ref<eng::GameObject> empty;        // the respawn marker: the pose to return to
    int32_t count = 0;                      // only ever logged
    int32_t arrowCount = 0;                 // checkpoints passed: the route child to point at next
    eng::Ref<eng::GameObject> lvlFail;      // the level-failed panel
    bool isDead = false;
    std::vector<eng::Ref<eng::GameObject>> hearts;     // HUD heart icons, at least five
    std::vector<eng::Ref<eng::GameObject>> redHearts;  // per slot; an animator plays the loss
    int32_t numberOfHearts = 1;                        // hearts left
    std::vector<eng::Ref<eng::GameObject>> checks;     // not used by the logic
    eng::Ref<eng::GameObject> target;                  // not used by the logic
    eng::Ref<eng::GameObject> arrowIcon;               // not used by the logic
    bool trollyArrow = false;                          // a trailer named "Model_Trailer" passed a checkpoint

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

    void forPlayerStop();
    void forPlayerPlay();
    void destroyRedHeart();
    void resetPos();

private:
    void checkPoint(eng::Collider& other);
    void respawn();
    void putBack();
};
