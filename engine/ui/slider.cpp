#include "engine/ui/slider.h"

#include "engine/ui/range.h"

namespace eng {

void Slider::setValue(float v) {
    // Rounding first, then clamping: the value stays in range even when a bound is not whole.
    setAndNotify(*this, value_, clampToRange(whole_ ? std::round(v) : v, min_, max_), onValueChanged);
}

void Slider::setMinValue(float v) {
    min_ = v;
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    setValue(value_);
}

ENG_REGISTER(Slider) {
    t.property("minValue", &Slider::minValue, &Slider::setMinValue);
    t.property("maxValue", &Slider::maxValue, &Slider::setMaxValue);
    t.property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers);
    t.property("value", &Slider::value, &Slider::setValue);
    t.field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace eng
