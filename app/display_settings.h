#pragma once
// The display settings file: window mode, size and vsync as display.json in the configuration
// folder (app::defaultConfigDir() or --config-dir), read and written as every settings file is.

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/settings_file.h"
#include "engine/render/display_mode.h"

namespace app {

class DisplaySettingsFile {
public:
    explicit DisplaySettingsFile(std::filesystem::path dir);

    // The settings in the file; the defaults when there is none or it was damaged.
    eng::DisplayMode load();
    void save(const eng::DisplayMode& mode);
    bool changedOnDisk() const { return file_.changedOnDisk(); }

    const std::filesystem::path& file() const { return file_.file(); }
    const std::optional<std::filesystem::path>& movedAside() const { return file_.movedAside(); }

private:
    SettingsFile file_;
};

// "1280x720" into a size; nullopt unless both are whole numbers from 320 to 16384.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

}  // namespace app
