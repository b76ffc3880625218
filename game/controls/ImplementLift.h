#pragma once
// Carries an implement on the tractor's linkage as its Lower and Raise buttons have it: lowered, it
// is down on the ground where the scene puts it and its trigger reaches the patches it passes;
// raised, the linkage lifts it clear of them, so it works nothing.

#include <glm/vec3.hpp>

#include "engine/core/typeinfo.h"

class BtnsController;

class ImplementLift : public eng::Behaviour {
    ENG_COMPONENT(ImplementLift)
public:
    eng::Ref<BtnsController> controls;  // the Lower and Raise buttons of this implement's kind
    float height = 0.8f;                // metres the linkage lifts it
    float seconds = 0.5f;               // one full lift or drop

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    glm::vec3 lowered_{0};  // the local position the scene gives it: down, at work
    float raised_ = 0;      // along the linkage's travel, 0 down to 1 up

    float wanted() const;
    void place();
};
