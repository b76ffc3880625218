#pragma once
// Shows and hides objects from a binding list: a button that opens one panel and closes another
// binds Show and Hide with the panels as their arguments.

#include "engine/core/typeinfo.h"

namespace eng {

class ActiveSwitch : public Behaviour {
    ENG_COMPONENT(ActiveSwitch)
public:
    void Show(GameObject* target);
    void Hide(GameObject* target);
};

}  // namespace eng
