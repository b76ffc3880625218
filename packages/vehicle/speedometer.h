#pragma once
// The package's speedometer: the Text on its object shows the speed of the vehicle the chase
// camera follows, in whole km/h ("12 km/h"), forwards or backwards alike.

#include "engine/core/typeinfo.h"

namespace pkg {

class Speedometer : public eng::Behaviour {
    ENG_COMPONENT(Speedometer)
public:
    void onEnable() override;
    void onUpdate() override;

private:
    int shown_ = -1;  // km/h on the dial now; the text changes only with it
};

}  // namespace pkg
