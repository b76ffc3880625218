#pragma once
// On the level-failed panel: the failure bookkeeping (UIScript.Dia_Failed) runs when the panel is
// shown, whatever showed it, and only once per load of the level. List it after the panel's audio
// source, which Dia_Failed plays and which must already be running.

#include "engine/core/typeinfo.h"

class LevelFailedPanel : public eng::Behaviour {
    ENG_COMPONENT(LevelFailedPanel)
public:
    void onEnable() override;

private:
    bool reported_ = false;
};
