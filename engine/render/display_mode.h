#pragma once
// How the game's window is shown. Plain data, so that settings files and command lines can be
// read and checked without a window.

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

enum class WindowMode : uint8_t { Windowed, Borderless, Fullscreen };

struct DisplayMode {
    WindowMode mode = WindowMode::Windowed;
    int width = 1280;  // the window's size, or the fullscreen resolution
    int height = 720;
    bool vsync = true;
    bool operator==(const DisplayMode&) const = default;
};

// "windowed", "borderless", "fullscreen"; nullopt for anything else.
std::optional<WindowMode> windowModeFromName(std::string_view name);
std::string_view windowModeName(WindowMode m);

}  // namespace eng
