#pragma once
// On each patch of a field: the first touch of an implement works the patch, in that implement's
// look, and counts it towards the field's progress.

#include "engine/core/typeinfo.h"

class PatchTrigger : public eng::Behaviour {
    ENG_COMPONENT(PatchTrigger)
public:
    void onTriggerEnter(eng::Collider& other) override;

private:
    // The worked look shows and the patch stops counting contacts.
    void work();
};
