#pragma once
// Stepped sound and music bars: while running they alone set the master and music volumes, and
// store both every frame.

#include "engine/audio/audio.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"

class Sensitivity : public eng::Behaviour {
    ENG_COMPONENT(Sensitivity)
public:
    eng::Ref<eng::Image> soundB;  // master volume
    eng::Ref<eng::Image> musicB;  // music volume
    eng::Ref<eng::AudioSource> music;  // the object named "AudioSource", taken before the first frame

    void IncSound();
    void DecSound();
    void IncMusic();
    void DecMusic();

    void onStart() override;
    void onUpdate() override;
};
