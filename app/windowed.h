#pragma once
// The game in a window: the same engine and scenes as headless, with real frame times, drawing,
// sound and the desktop's devices.

#include <filesystem>
#include <optional>
#include <string>

#include "app/host.h"
#include "engine/render/display_mode.h"

namespace app {

struct WindowedOptions {
    std::string scene;
    // From the command line, over the settings file for this run only.
    std::optional<eng::WindowMode> mode;
    std::optional<std::pair<int, int>> size;
    // Take one picture and quit.
    std::optional<std::filesystem::path> screenshot;
    double after = 1.0;  // seconds of the game's frames, so a slow display delays but never changes it
    // The autopilot plays this level in the window (a picture of real play, a demonstration).
    std::optional<int> autoplay;
    int vehicle = 0;
};

// Runs until the player quits; returns the exit code. Throws when no window can be opened.
int runWindowed(const WindowedOptions& options, const HostOptions& host);

}  // namespace app
