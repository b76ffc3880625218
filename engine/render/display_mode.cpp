/*
 * Turns window modes into their setting names and back through one table indexed by the enum's
 * value.
 */
#include "engine/render/display_mode.h"

namespace eng {

namespace {
// Same order as WindowMode's enumerators.
constexpr std::string_view kNames[] = {"windowed", "borderless", "fullscreen"};
}

std::optional<WindowMode> windowModeFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<WindowMode>(i);
    return std::nullopt;
}

std::string_view windowModeName(WindowMode m) { return kNames[static_cast<size_t>(m)]; }

}  // namespace eng
