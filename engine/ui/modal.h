#pragma once
// Marks what, while it is shown, has the player's attention: a dialog's veil. The world's own
// controls (driving and the keys of the buttons under the veil) ask `shown` and hold still
// meanwhile, as the pointer is kept from what lies under the veil.

#include "engine/core/typeinfo.h"

namespace eng {

class Modal : public Behaviour {
    ENG_COMPONENT(Modal)
public:
    static bool shown(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
