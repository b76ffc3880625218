#pragma once
// Sets the walking animation's parameters of a character; each only ever sets its own to true.

#include "engine/core/typeinfo.h"

class movingControl : public eng::Behaviour {
    ENG_COMPONENT(movingControl)
public:
    float wait_time = 0;

    void onStart() override { wait_time = 50; }
    void run();
    void idle();
    void walk();
};
