#pragma once
// A UI slider: a value between a minimum and a maximum, optionally whole numbers. Setting the
// value (by code, by a script through the registry or by the player) clamps it and raises
// onValueChanged exactly when it changes; changing the range re-applies the value the same way.

#include "engine/core/events.h"

namespace eng {

class Slider : public Behaviour {
    ENG_COMPONENT(Slider)
public:
    EventList onValueChanged;  // the argument is the slider's object

    float value() const { return value_; }
    void setValue(float v);
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);

private:
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace eng
