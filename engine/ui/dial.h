#pragma once
// A UI dial: a control turned by dragging round its centre (a steering wheel, a knob). Its angle is
// in degrees, clockwise positive, kept within +-maxAngle, so it can turn more than once round; let
// go, it turns back to 0 at returnSpeed. Hiding or disabling it lets go and centres it.

#include "engine/core/typeinfo.h"

namespace eng {

class Dial : public Behaviour {
    ENG_COMPONENT(Dial)
public:
    float maxAngle = 180;     // degrees each way from the centre
    float returnSpeed = 360;  // degrees per second back to 0 while not held; 0 stays where left

    float angle() const { return angle_; }
    void setAngle(float degrees);
    // The angle as a fraction of its range, -1 to 1.
    float value() const { return maxAngle > 0 ? angle_ / maxAngle : 0.0f; }

    bool held() const { return held_; }
    void grab() { held_ = true; }
    void release() { held_ = false; }

    void onUpdate() override;
    void onDisable() override;

private:
    float angle_ = 0;
    bool held_ = false;
};

}  // namespace eng
