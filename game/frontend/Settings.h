#pragma once
// The volume sliders. The sound slider opens at the stored "Volume" but writes "Sound".

#include "engine/core/typeinfo.h"
#include "engine/ui/slider.h"

class Settings : public eng::Behaviour {
    ENG_COMPONENT(Settings)
public:
    eng::Ref<eng::Slider> Slider_Music;
    eng::Ref<eng::Slider> Slider_Sound;

    void Set_Music_Volume(eng::GameObject* slider);
    void Set_Sound_Volume(eng::GameObject* slider);

    void onEnable() override;
};
