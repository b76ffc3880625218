#pragma once
// The display settings file: window mode, size and vsync as a small JSON file in
// $XDG_CONFIG_HOME/furrowline/ (else ~/.config/furrowline/). A file that cannot be read as
// settings is moved aside with a warning, never overwritten, and the defaults apply.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/display_mode.h"

namespace app {

class DisplaySettingsFile {
public:
    explicit DisplaySettingsFile(std::filesystem::path dir);

    // The settings in the file; the defaults when there is none or it was damaged.
    eng::DisplayMode load();
    // Written to a temporary file and renamed over, so a crash never leaves half a file.
    void save(const eng::DisplayMode& mode);
    // True when the file changed on disk since the last load or save (edited by hand).
    bool changedOnDisk() const;

    const std::filesystem::path& file() const { return file_; }
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // $XDG_CONFIG_HOME/furrowline, else ~/.config/furrowline.
    static std::filesystem::path defaultDir();

private:
    std::filesystem::file_time_type stamp() const;

    std::filesystem::path file_;
    std::filesystem::file_time_type seen_{};
    std::optional<std::filesystem::path> movedAside_;
    bool stuck_ = false;  // damaged and not movable: never written over
};

// "1280x720" into a size; nullopt unless both are whole numbers from 320 to 16384.
std::optional<std::pair<int, int>> parseSize(std::string_view text);

}  // namespace app
