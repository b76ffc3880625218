/*
 * Opens an SDL window with an OpenGL 3.3 core context and switches its display mode while it stays
 * open. The constructor starts SDL, creates the window and context, then calls apply(), which
 * later mode changes go through too. mode_ is what ties the methods together: apply() compares the
 * new mode with it and then stores it, and resized() keeps its windowed size current.
 */
#include "engine/render/window.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <stb_image.h>

namespace eng {

Window::Window(const char* title, const DisplayMode& mode) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width, mode.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // A constructor that throws gets no destructor call, so what was opened is released here.
        // The text is copied first because the clean-up calls may change SDL's error.
        const std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("cannot open an OpenGL 3.3 window: " + why);
    }
    // apply() compares against mode_, so it must already hold the size the window was created
    // with.
    mode_.width = mode.width;
    mode_.height = mode.height;
    apply(mode);
}

void Window::setIcon(const std::filesystem::path& png) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = png.empty() ? nullptr : stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        spdlog::warn("the window's icon {} cannot be read", png.string());
        return;
    }
    // The surface borrows the pixels instead of copying them, so they are freed after it.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::apply(const DisplayMode& mode) {
    switch (mode.mode) {
        case WindowMode::Windowed:
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_TRUE);
            // With size and mode unchanged the window stays where the player put it, so a change
            // of vsync alone does not recentre it.
            if (mode.width != mode_.width || mode.height != mode_.height || mode_.mode != WindowMode::Windowed) {
                SDL_SetWindowSize(window_, mode.width, mode.height);
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
            break;
        case WindowMode::Borderless:
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        case WindowMode::Fullscreen: {
            SDL_DisplayMode wanted{}, closest{};
            wanted.w = mode.width;
            wanted.h = mode.height;
            if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &wanted, &closest))
                SDL_SetWindowDisplayMode(window_, &closest);
            SDL_SetWindowSize(window_, mode.width, mode.height);
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
                spdlog::warn("fullscreen at {}x{} failed: {}", mode.width, mode.height, SDL_GetError());
            break;
        }
    }
    // Adaptive vsync where the driver has it, else plain vsync.
    if (mode.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    mode_ = mode;
}

void Window::resized(int width, int height) {
    // The desktop or display size reported in the other modes must not replace the resolution the
    // mode was asked for.
    if (mode_.mode != WindowMode::Windowed) return;
    mode_.width = width;
    mode_.height = height;
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace eng
