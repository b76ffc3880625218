#pragma once
// On the dimming panel of the entry: its animation calls CallEnterFunction to finish the entry.

#include "engine/core/typeinfo.h"

class BlackPanel : public eng::Behaviour {
    ENG_COMPONENT(BlackPanel)
public:
    void CallEnterFunction();
};
