#pragma once
// The volume controls of the menus. The stepped bars move by 0.2 in single precision, and only
// while inside their range; the image keeps the fill within 0 to 1, so a step past an end lands on it.

#include "engine/core/gameobject.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

inline void stepUp(eng::Image& bar) {
    if (bar.fillAmount() < 1.0f) bar.setFillAmount(bar.fillAmount() + 0.2f);
}

inline void stepDown(eng::Image& bar) {
    if (bar.fillAmount() > 0.0f) bar.setFillAmount(bar.fillAmount() - 0.2f);
}

// The value of the slider a value-changed binding passes along.
inline float sliderValue(eng::GameObject* slider) {
    if (!slider) throw eng::Fault("a volume handler was called without its slider");
    return slider->requireComponent<eng::Slider>().value();
}

}  // namespace game
