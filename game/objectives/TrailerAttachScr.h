#pragma once
// On a tractor's hitch sensor (a child of the tractor): touching a loose trailer's "AttachTrigger"
// hides the loose trailer and shows the one the tractor carries (its children 4, 5 and 6), with
// the tractor held still for half a second; then the sensor switches itself off for good.

#include "engine/core/typeinfo.h"

class TrailerAttachScr : public eng::Behaviour {
    ENG_COMPONENT(TrailerAttachScr)
public:
    void onTriggerEnter(eng::Collider& other) override;
    // The second step, half a second after the hitch.
    void Func();

private:
    eng::GameObject& selectedTractor() const;
};
