#pragma once
// The player's key and gamepad bindings as controls.json beside display.json:
//   {"keys": {"forward": ["w", "up"], ...}, "gamepad": {"forward": ["dpad_up", ...], ...}}
// A control left out keeps its defaults; a file with a name the game does not know, a kept key,
// or a key or pad input on two controls is damaged, and moved aside as every settings file is.

#include <filesystem>

#include "app/settings_file.h"
#include "engine/render/key_bindings.h"

namespace app {

class ControlsFile {
public:
    explicit ControlsFile(std::filesystem::path dir);

    // The file's bindings into `bindings`; their defaults when there is none or it was damaged.
    void load(eng::KeyBindings& bindings);
    void save(const eng::KeyBindings& bindings);
    bool changedOnDisk() const { return file_.changedOnDisk(); }

    const std::filesystem::path& file() const { return file_.file(); }
    const std::optional<std::filesystem::path>& movedAside() const { return file_.movedAside(); }

private:
    SettingsFile file_;
};

}  // namespace app
