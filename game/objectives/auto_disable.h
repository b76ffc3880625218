#pragma once
// Hides its object `time` seconds after its first frame; shown again later, it stays.

#include "engine/core/typeinfo.h"

class auto_disable : public eng::Behaviour {
    ENG_COMPONENT(auto_disable)
public:
    float time = 0;  // scaled seconds

    void onStart() override;
    void disable_panel();
};
