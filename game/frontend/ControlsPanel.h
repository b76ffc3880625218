#pragma once
// The Controls panel, opened from the menu's settings: every control with its keys and gamepad
// inputs as the key bindings have them now. Clicking one of a control's two keys waits for the
// next key pressed and binds it there; a key another control has is refused with a message that
// names that control, so are the menus' own keys, and Escape stops waiting. "Reset to defaults"
// gives every control its default keys again. The game saves the bindings (controls.json), and an
// edit of that file shows here at once.

#include <optional>
#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/render/key_bindings.h"
#include "engine/ui/text.h"

class ControlsPanel : public eng::Behaviour {
    ENG_COMPONENT(ControlsPanel)
public:
    eng::Ref<eng::GameObject> settingsPanel;  // opened again by Back
    // One row a control, in the bindings' order: child 0 its name, 1 and 2 its key buttons (each
    // with its text as child 0), 3 its gamepad inputs.
    std::vector<eng::Ref<eng::GameObject>> rows;
    eng::Ref<eng::Text> message;

    void Open();
    void Back();
    void Rebind(int32_t key);  // row * 2 + which of the row's two keys
    void ResetToDefaults();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    eng::KeyBindings& bindings();
    void show();
    void take(eng::Key k);
    void stopWaiting();

    std::optional<int32_t> waiting_;  // the key button waiting for a key
    uint64_t shown_ = 0;              // the bindings' revision the rows show
};
