#pragma once
// The farmer climbing into the selected tractor: the door button shows while the farmer stands in
// the door trigger, and pressing it runs the entry (door sound, dimming panel, the farmer leaves,
// the driving camera and the objective take over). Also the level's list of tractors.

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"

class TractorEntry : public eng::Behaviour {
    ENG_COMPONENT(TractorEntry)
public:
    static eng::Ref<TractorEntry> instance;  // the one that last ran its first-frame set-up

    eng::Ref<eng::GameObject> doorBtn;       // HUD door button, bound to EnterVehicle
    eng::Ref<eng::GameObject> dimAnim;       // dimming panel shown during the entry
    eng::Ref<eng::GameObject> farmer, farmerCam;
    eng::Ref<eng::GameObject> farmerCanvas;  // on-foot controls
    eng::Ref<eng::GameObject> Kelm_Cam;      // the vehicle package's camera rig
    eng::Ref<eng::GameObject> Kelm_Canvas;   // the driving controls
    eng::Ref<eng::GameObject> men;
    std::vector<eng::Ref<eng::GameObject>> tractorArr;   // garage order
    std::vector<eng::Ref<eng::GameObject>> arrow;        // guidance, hidden until the farmer is in
    std::vector<eng::Ref<eng::GameObject>> personPoint;  // per tractor, may be empty
    int32_t num = 0;                                     // the selected tractor
    eng::AssetRef<eng::AudioClip> foot_step_Sound, door_open_sound;

    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    void EnterVehicle();
    void Step1();
    void Step2();
    void Step_Sound();
};
