#pragma once
// The switch between the vehicle package's touch buttons and its steering wheel. The choice is a
// static: it lasts for the run, across scene loads, and starts at touch buttons at every launch.

#include "engine/core/typeinfo.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class ChangeControls : public eng::Behaviour {
    ENG_COMPONENT(ChangeControls)
public:
    static int32_t controlType;  // 0 touch buttons, 1 steering wheel

    eng::Ref<eng::Button> controlChanger;  // its image shows the scheme the next press switches to
    eng::AssetRef<eng::Sprite> arrows, steering;

    void onStart() override;
    void ChangeControlsBtn();

private:
    void show(const eng::AssetRef<eng::Sprite>& sprite);
};
