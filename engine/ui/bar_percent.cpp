#include "engine/ui/bar_percent.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace eng {

void BarPercent::onEnable() {
    shown_ = -1;  // written again at once, whatever changed while it was hidden
}

void BarPercent::onUpdate() {
    const Image* image = bar.get();
    if (!image) return;
    // A hair above, so that a fill of 0.29 computed as 0.28999 still reads 29.
    const int percent = static_cast<int>(std::floor(image->fillAmount() * 100.0f + 1e-3f));
    if (percent == shown_) return;
    shown_ = percent;
    gameObject().requireComponent<Text>().text = std::to_string(percent) + " %";
}

ENG_REGISTER(BarPercent) {
    t.field("bar", &BarPercent::bar);
}

}  // namespace eng
