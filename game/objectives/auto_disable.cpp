#include "game/objectives/auto_disable.h"

#include "engine/core/gameobject.h"

// Armed once per lifetime, at the first frame, not at every activation.
void auto_disable::onStart() {
    invoke("disable_panel", time);
}

void auto_disable::disable_panel() {
    gameObject().setActive(false);
}

ENG_REGISTER(auto_disable) {
    t.field("time", &auto_disable::time);
    t.handler("disable_panel", &auto_disable::disable_panel);
}
