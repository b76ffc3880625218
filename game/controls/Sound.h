#pragma once
// Plays a sound for as long as a button is held: a button hidden while held is let go, and its
// sound stops with it.

#include "engine/core/typeinfo.h"
#include "engine/ui/button.h"

class Sound : public eng::Behaviour {
    ENG_COMPONENT(Sound)
public:
    eng::Ref<eng::GameObject> obj;      // carries the audio source
    eng::Ref<eng::Button> btn_gear;     // a dashboard button nothing uses

    void OnPressed();
    void OnReleased();
    void break_pointer() {}

    void onDisable() override;
};
