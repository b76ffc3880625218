#pragma once
// Holds the level strip's scrollbar at its start while the panel settles after its first opening,
// and puts it back to the start at every later opening.

#include "engine/core/typeinfo.h"
#include "engine/ui/scrollbar.h"

class LevelsScrollbar : public eng::Behaviour {
    ENG_COMPONENT(LevelsScrollbar)
public:
    eng::Ref<eng::Scrollbar> sb;
    bool flag = false;  // the settling time has passed; never cleared

    void abc();

    void onEnable() override;
    void onUpdate() override;
};
