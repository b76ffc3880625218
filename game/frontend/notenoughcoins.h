#pragma once
// The shortage popup: goes back to the panel it was handed and pays a bound number of coins into
// "TotalScore" for a completed advertisement.

#include "engine/core/typeinfo.h"

class notenoughcoins : public eng::Behaviour {
    ENG_COMPONENT(notenoughcoins)
public:
    eng::Ref<eng::GameObject> prev_panel;
    int32_t index = 0;
    eng::Ref<eng::GameObject> alertscreen;  // optional; hidden whenever the popup opens
    int32_t coins_given = 0;                 // paid by the next completed advertisement

    void set_pre_panel(eng::GameObject* panel);
    void back_btn_pressed();
    void rewardcoinsbtnpressed(int32_t coins);
    void onrewardcomplete();
    void onrewardSkipped();

    void onEnable() override;
};
