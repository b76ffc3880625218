#pragma once
// A two-position drive/reverse switch built from a scrollbar: dragged into the middle it snaps to
// the other end. The player's vehicle drives in the gear it shows, and the switch follows the gear
// the vehicle changes to by itself (R while it reverses).

#include "engine/core/typeinfo.h"
#include "engine/ui/scrollbar.h"

class GearSlider : public eng::Behaviour {
    ENG_COMPONENT(GearSlider)
public:
    eng::Ref<eng::Scrollbar> sb;
    eng::Ref<eng::GameObject> D, R, P;
    bool once = false;  // settled in drive: decides which way a drag into the middle snaps

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void ValueChanged();
    void off_all();

private:
    void showGear(bool reverse);
};
