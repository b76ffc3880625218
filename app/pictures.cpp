/*
 * Draws the scripted game's current state into a window and saves it as a JPEG. The devices are
 * opened once by the constructor and reused by each take, which draws the scene, lays the
 * interface over it, writes the file and only then swaps.
 */
#include "app/pictures.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/gl_renderer.h"
#include "engine/render/ui_draw.h"
#include "engine/render/ui_pointer.h"
#include "engine/render/window.h"

namespace app {

// Members are destroyed in reverse order, so the window, declared first, outlives everything that
// draws with it.
struct PictureWindow::Devices {
    eng::Window window;
    eng::TextureCache textures;
    eng::Renderer renderer;
    eng::UiDrawer ui;
    eng::UiPointer pointer;  // never moves: no hover looks in a picture

    Devices(Host& host, std::pair<int, int> size)
        : window("Furrowline pictures", {eng::WindowMode::Windowed, size.first, size.second, false}),
          textures(host.assetRoots()),
          renderer(textures),
          ui(window, textures) {}
};

PictureWindow::PictureWindow(Host& host, std::filesystem::path dir, std::pair<int, int> size)
    : host_(host), dir_(std::move(dir)), devices_(std::make_unique<Devices>(host, size)) {}

PictureWindow::~PictureWindow() = default;

void PictureWindow::take(const std::string& name) {
    Devices& d = *devices_;
    SDL_PumpEvents();  // the window manager's own events, so the window keeps its size
    d.renderer.draw(host_.engine(), d.window.drawableSize());
    d.ui.beginFrame();
    d.ui.draw(eng::layoutUi(host_.engine(), glm::vec2(d.window.size())), d.pointer, nullptr);
    d.ui.endFrame();
    const auto file = dir_ / (name + ".jpg");
    // Written before the swap, as OpenGL leaves the back buffer undefined after one.
    if (!eng::saveScreenshot(file, d.window.drawableSize())) throw std::runtime_error("cannot write " + file.string());
    d.window.swap();
}

}  // namespace app
