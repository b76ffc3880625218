#pragma once
// Beside a text: how full a bar's image is, in whole percent ("42 %"), rounded down so that 100 %
// shows only when it is full. The text is rewritten only when the figure changes.

#include "engine/ui/image.h"

namespace eng {

class BarPercent : public Behaviour {
    ENG_COMPONENT(BarPercent)
public:
    Ref<Image> bar;

    void onEnable() override;
    void onUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace eng
