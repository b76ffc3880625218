#pragma once
// Makes the audio source on its object follow the stored music or sound volume every frame. A
// stored volume of 0 does not survive its activation: it is stored back as 1.

#include "engine/audio/audio.h"
#include "engine/core/typeinfo.h"

class AudioPause : public eng::Behaviour {
    ENG_COMPONENT(AudioPause)
public:
    bool is_music = false;
    bool is_sound = false;  // applied second, so it wins when both are set
    eng::Ref<eng::AudioSource> audio_source;  // fetched from its own object at each activation
    float volume = 0.5f;

    void onEnable() override;
    void onUpdate() override;
};
