#pragma once
// The game's window with its OpenGL 3.3 core context, shown windowed, borderless (a window the
// size of the desktop) or fullscreen at a resolution, with or without vsync.

#include <filesystem>

#include <glm/glm.hpp>

#include "engine/render/display_mode.h"

struct SDL_Window;

namespace eng {

class Window {
public:
    // Throws std::runtime_error when there is no display or no OpenGL 3.3.
    Window(const char* title, const DisplayMode& mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes effect at once, the window staying open.
    void apply(const DisplayMode& mode);
    // What is shown now; a windowed size follows the player's resizing.
    const DisplayMode& mode() const { return mode_; }
    void resized(int width, int height);
    // The picture the desktop shows for the window (a PNG); a warning when it cannot be read.
    void setIcon(const std::filesystem::path& png);

    glm::ivec2 size() const;          // in window units: the UI and the pointer
    glm::ivec2 drawableSize() const;  // in pixels: the framebuffer
    void swap();

    SDL_Window* handle() const { return window_; }
    void* context() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    DisplayMode mode_;
};

}  // namespace eng
