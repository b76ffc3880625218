#include "engine/ui/active_switch.h"

#include "engine/core/gameobject.h"

namespace eng {

// A binding whose object is gone shows or hides nothing.
void ActiveSwitch::Show(GameObject* target) {
    if (target) target->setActive(true);
}

void ActiveSwitch::Hide(GameObject* target) {
    if (target) target->setActive(false);
}

ENG_REGISTER(ActiveSwitch) {
    t.handler("Show", &ActiveSwitch::Show);
    t.handler("Hide", &ActiveSwitch::Hide);
}

}  // namespace eng
