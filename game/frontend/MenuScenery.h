#pragma once
// The farm behind the menus: while the garage is open its view (the turntable's camera) is shown,
// otherwise the farmyard's, where the tractor last chosen in the garage stands parked.

#include <vector>

#include "engine/core/typeinfo.h"

class MenuScenery : public eng::Behaviour {
    ENG_COMPONENT(MenuScenery)
public:
    eng::Ref<eng::GameObject> garage;                    // the garage panel
    std::vector<eng::Ref<eng::GameObject>> garageView;   // shown while it is open
    std::vector<eng::Ref<eng::GameObject>> farmView;     // shown while it is not
    std::vector<eng::Ref<eng::GameObject>> parked;       // per vehicle: in the farm view, the chosen one shows

    void onEnable() override { shown_ = kNothing; }
    void onUpdate() override;

private:
    static constexpr int32_t kNothing = -2;
    int32_t shown_ = kNothing;  // the parked vehicle shown, or -1 for the garage's view
};
