#pragma once
// A parking zone: while the player's vehicle stands in it a bar fills with the time parked, kept
// across visits; at the zone's parking time the level is won, once.

#include "engine/core/typeinfo.h"

class Parking : public eng::Behaviour {
    ENG_COMPONENT(Parking)
public:
    eng::Ref<eng::GameObject> parkingBar;  // the bar's fill image; its parent is the bar's panel
    float time = 0;                        // seconds parked in this load, never reset
    float parkTime = 0;                    // seconds the zone demands
    bool parkFlag = false;                 // a stay was reported since the last frame
    bool lvlCompleteFlag = false;          // success reported

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void onUpdate() override;

private:
    static bool accepted(const eng::Collider& other);
    eng::GameObject& panel() const;
};
