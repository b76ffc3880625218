/*
 * Writes game time multiplied by scrollSpeed to both texture axes: at 0.2, ten seconds give an
 * offset of 2.
 */
#include "game/objectives/Water.h"

#include "engine/core/engine.h"

void Water::onStart() {
    rend = &gameObject().requireComponent<eng::MeshRenderer>();
}

void Water::onUpdate() {
    const float o = static_cast<float>(engine().time().time) * scrollSpeed;
    rend->textureOffset = {o, o};
}

ENG_REGISTER(Water) {
    t.field("scrollSpeed", &Water::scrollSpeed);
    t.field("rend", &Water::rend);
}
