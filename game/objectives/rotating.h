#pragma once
// Spins its object by fixed angles every frame (per frame, not per second). In spin-down mode it
// stops `wait_time` seconds after each activation and gets its angles back when deactivated.

#include "engine/core/typeinfo.h"

class rotating : public eng::Behaviour {
    ENG_COMPONENT(rotating)
public:
    float xAngle = 0, yAngle = 0, zAngle = 0;  // degrees per frame
    bool is_self = false;                      // about its own axes, else the world's
    bool is_tyre_off = false;                  // spin-down mode
    float wait_time = 0;                       // seconds from activation to the stop
    float x = 0, y = 0, z = 0;                 // the angles restored on deactivation
    bool is_once = false;                      // a spin-down is pending

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void off_me();

private:
    double offDue_ = 0;  // game time at which this activation's spin-down is due
};
