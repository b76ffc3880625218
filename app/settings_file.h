#pragma once
// A small JSON settings file in the player's configuration folder (display.json, controls.json),
// read as a player may have left it: edited by hand while the game runs, or damaged. A file that
// cannot be read as its settings, or something other than a regular file in its place, is moved
// aside with a warning, never overwritten, and the defaults apply; saving writes a temporary file
// and renames it over, so a crash never leaves half a file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class SettingsFile {
public:
    // `what` names the settings in warnings ("display settings", "controls").
    SettingsFile(std::filesystem::path file, std::string what);

    // Hands the file's document to `read`, which says whether it holds the settings. A file that
    // is not JSON, or that `read` refuses, is moved aside. Nothing is read when there is no file,
    // nor when it cannot be opened (a file that may be the player's is then never written over).
    void load(const std::function<bool(const nlohmann::json&)>& read);
    void save(const nlohmann::json& document);
    // True when the file changed on disk since the last load or save (edited by hand).
    bool changedOnDisk() const;

    const std::filesystem::path& file() const { return file_; }
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

private:
    std::filesystem::file_time_type stamp() const;
    void moveAside(const std::string& why);

    std::filesystem::path file_;
    std::string what_;
    std::filesystem::file_time_type seen_{};
    std::optional<std::filesystem::path> movedAside_;
    bool stuck_ = false;  // damaged and not movable: never written over
};

// $XDG_CONFIG_HOME/furrowline, else ~/.config/furrowline: where the settings files live unless
// --config-dir names another folder.
std::filesystem::path defaultConfigDir();

}  // namespace app
