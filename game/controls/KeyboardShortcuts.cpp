#include "game/controls/KeyboardShortcuts.h"

#include "engine/core/engine.h"

namespace {

void pressShown(const std::vector<eng::Ref<eng::Button>>& buttons) {
    for (const auto& ref : buttons)
        if (eng::Button* b = ref.get(); b && b->reachable()) {
            b->press();
            return;
        }
}

}  // namespace

void KeyboardShortcuts::onUpdate() {
    const eng::Input& in = engine().input();
    if (in.keyDown(eng::Key::E)) pressShown(door);
    if (in.keyDown(eng::Key::Q)) pressShown(implement);
    if (in.keyDown(eng::Key::R)) pressShown(reset);
}

ENG_REGISTER(KeyboardShortcuts) {
    t.field("door", &KeyboardShortcuts::door);
    t.field("implement", &KeyboardShortcuts::implement);
    t.field("reset", &KeyboardShortcuts::reset);
}
