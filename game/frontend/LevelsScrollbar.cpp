/*
 * Rewrites the scrollbar to 0 each frame until the delayed abc call sets flag and lets it move
 * freely.
 */
#include "game/frontend/LevelsScrollbar.h"

void LevelsScrollbar::onEnable() {
    sb->setValue(0.0f);
    invoke("abc", 0.1f);
}

void LevelsScrollbar::abc() { flag = true; }

void LevelsScrollbar::onUpdate() {
    if (!flag) sb->setValue(0.0f);
}

ENG_REGISTER(LevelsScrollbar) {
    t.field("sb", &LevelsScrollbar::sb);
    t.field("flag", &LevelsScrollbar::flag);
    t.handler("abc", &LevelsScrollbar::abc);
}
