#include "app/windowed.h"

#include <SDL.h>
#include <fmt/chrono.h>
#include <imgui.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <iostream>
#include <optional>

#include "app/advert_card.h"
#include "app/autoplay.h"
#include "app/display_settings.h"
#include "engine/render/asset_files.h"
#include "engine/render/audio_out.h"
#include "engine/render/desktop_input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/ui_draw.h"
#include "engine/render/ui_focus.h"
#include "engine/render/window.h"
#include "engine/visual/render_data.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Web addresses open in the desktop's browser; what the game would share goes to the clipboard,
// and a notice in the window says so.
class DesktopPlatform : public eng::Platform {
public:
    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("cannot open {}: {}", url, SDL_GetError());
    }
    void share(const eng::ShareIntent& intent) override {
        if (SDL_SetClipboardText(intent.text.c_str()) != 0) {
            spdlog::warn("cannot copy to the clipboard: {}", SDL_GetError());
            notice_ = "Sharing is not available: the clipboard cannot be reached.";
            return;
        }
        notice_ = "Copied to the clipboard, ready to paste: " + intent.text;
    }
    std::optional<std::string> takeNotice() { return std::exchange(notice_, std::nullopt); }

private:
    std::optional<std::string> notice_;
};

// The level designer's marker spheres (DrawGimzo), read through the registry so that the desktop
// needs no game headers.
void collectMarkers(const eng::GameObject& o, const eng::TypeInfo& type, std::vector<eng::Marker>& out) {
    if (!o.activeInHierarchy()) return;
    const eng::FieldInfo* size = type.field("size");
    const eng::FieldInfo* color = type.field("colors");
    for (const auto& c : o.components()) {
        if (!size || !color || !c->type().is(type)) continue;
        const eng::Value r = size->get(*c, 0), rgba = color->get(*c, 0);
        if (std::holds_alternative<float>(r) && std::holds_alternative<glm::vec4>(rgba))
            out.push_back({o.transform().position(), std::get<float>(r), std::get<glm::vec4>(rgba)});
    }
    for (const auto& child : o.children()) collectMarkers(*child, type, out);
}

std::vector<eng::Marker> markers(eng::Engine& engine) {
    std::vector<eng::Marker> out;
    if (const eng::TypeInfo* t = eng::TypeRegistry::get().find("DrawGimzo"))
        for (auto* roots : {&engine.roots(), &engine.persistentRoots()})
            for (const auto& r : *roots) collectMarkers(*r, *t, out);
    return out;
}

// A frame longer than this (a stall, a breakpoint) counts as this long, so the game does not jump.
constexpr float kLongestFrame = 0.1f;
constexpr double kNoticeSeconds = 8;

class Windowed {
public:
    Windowed(const WindowedOptions& options, const HostOptions& hostOptions)
        : options_(options),
          host_(withPlatform(hostOptions)),
          dataDir_(hostOptions.dataDir),
          settings_(hostOptions.configDir),
          window_("Furrowline", wanted(settings_.load())),
          textures_(host_.assetRoots()),
          renderer_(textures_),
          ui_(window_, textures_),
          audio_(host_.assetRoots()),
          adverts_(host_.engine()) {
        window_.setIcon(eng::findAssetFile(host_.assetRoots(), "icons/furrowline-64.png"));
    }

    int run() {
        if (options_.autoplay) return autoplay();
        host_.engine().enterScene(options_.scene);
        return play();
    }

private:
    // Thrown from the bot's frame hook to end its play: the window closed or the picture is taken.
    struct Stopped {};

    // The player's game, in frames as long as the real time between them.
    int play() {
        auto last = Clock::now();
        for (;;) {
            const auto now = Clock::now();
            const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
            last = now;
            if (!tick(dt, [&] { host_.frame(dt); })) return result_;
        }
    }

    // The bot plays in the host's fixed frames, each drawn; once it is done the player's game goes
    // on from there (the success dialog waits for a press).
    int autoplay() {
        AutoplayOptions bot;
        bot.levels = {*options_.autoplay};
        bot.vehicle = options_.vehicle;
        bot.frame = [this](Host& host, Stage) {
            if (!tick(Host::kFrame, [&] { host.frame(); })) throw Stopped{};
        };
        try {
            runAutoplay(bot, host_, std::cout);
        } catch (const Stopped&) {
            return result_;
        }
        return play();
    }

    // One frame: the devices, the game's step, sound and drawing. False when the run is over: the
    // player quit or the picture was taken (`result_` says how it went).
    template <class Step>
    bool tick(float dt, Step&& step) {
        if (quit_ || host_.engine().platform().quitRequested()) return false;
        pollEvents();
        const auto now = Clock::now();
        if (now - settingsChecked_ > std::chrono::seconds(1)) {
            settingsChecked_ = now;
            if (settings_.changedOnDisk()) window_.apply(settings_.load());
        }
        step();
        played_ += dt;
        adverts_.tick(dt);
        menuKeys();
        audio_.sync(host_.engine());
        frameTime_ = frameTime_ * 0.95f + dt * 0.05f;
        present();
        if (options_.screenshot && played_ >= options_.after) {
            result_ = eng::saveScreenshot(*options_.screenshot, window_.drawableSize()) ? 0 : 1;
            return false;
        }
        window_.swap();
        if (screenshotNow_) savePicture();
        return true;
    }

    HostOptions withPlatform(HostOptions o) {
        o.platform = &platform_;
        return o;
    }

    eng::DisplayMode wanted(eng::DisplayMode m) const {
        if (options_.mode) m.mode = *options_.mode;
        if (options_.size) std::tie(m.width, m.height) = *options_.size;
        return m;
    }

    eng::UiView layout() {
        const glm::ivec2 s = window_.size();
        return eng::layoutUi(host_.engine(), glm::vec2(s));
    }

    void pollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (ui_.handle(e)) continue;
            if (e.type == SDL_QUIT) quit_ = true;
            if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
            if (e.type == SDL_KEYDOWN && !e.key.repeat && ownKey(e.key.keysym.sym)) continue;
            if (adverts_.showing() && advertKey(e)) continue;
            input_.handle(e, host_.engine(), pointer_, [this] { return layout(); });
        }
        input_.endEvents(host_.engine());
    }

    // Read after the frame's input step, so that a gamepad's Back and A work the menus as Tab and
    // Enter do; the press lands between frames, as a script's does.
    void menuKeys() {
        const eng::Input& in = host_.engine().input();
        if (in.keyDown(eng::Key::Tab)) {
            const bool back = in.key(eng::Key::LeftShift) || in.key(eng::Key::RightShift);
            focus_.move(layout(), back ? -1 : 1);
        }
        if (in.keyDown(eng::Key::Enter)) focus_.press(layout());
    }

    void windowEvent(const SDL_WindowEvent& w) {
        if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) host_.focusLost();
        // Resized by the player or the window manager; sizes the game sets itself are known.
        if (w.event == SDL_WINDOWEVENT_RESIZED && window_.mode().mode == eng::WindowMode::Windowed) {
            window_.resized(w.data1, w.data2);
            settings_.save(window_.mode());
        }
    }

    // While an advert's card is up, the keys that would close a dialog close it instead, and the
    // game under it hears none of them.
    bool advertKey(const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP && e.type != SDL_CONTROLLERBUTTONDOWN) return false;
        const bool closing = (e.type == SDL_KEYDOWN && !e.key.repeat &&
                              (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_RETURN ||
                               e.key.keysym.sym == SDLK_AC_BACK)) ||
                             (e.type == SDL_CONTROLLERBUTTONDOWN && (e.cbutton.button == SDL_CONTROLLER_BUTTON_A ||
                                                                     e.cbutton.button == SDL_CONTROLLER_BUTTON_B));
        if (closing) adverts_.closeShown();
        return e.type != SDL_KEYUP;
    }

    // The desktop's own keys: F3 the overlay, F11 fullscreen and back, F12 a picture.
    bool ownKey(SDL_Keycode k) {
        if (k == SDLK_F3) overlay_ = !overlay_;
        if (k == SDLK_F12) screenshotNow_ = true;
        if (k == SDLK_F11) {
            eng::DisplayMode m = window_.mode();
            m.mode = m.mode == eng::WindowMode::Windowed ? eng::WindowMode::Borderless : eng::WindowMode::Windowed;
            if (m.mode == eng::WindowMode::Windowed) m = {eng::WindowMode::Windowed, 1280, 720, m.vsync};
            window_.apply(m);
            settings_.save(m);
        }
        return k == SDLK_F3 || k == SDLK_F11 || k == SDLK_F12;
    }

    void present() {
        const auto shown = overlay_ ? markers(host_.engine()) : std::vector<eng::Marker>{};
        const eng::FrameStats stats = renderer_.draw(host_.engine(), window_.drawableSize(), shown);
        ui_.beginFrame();
        ui_.draw(layout(), pointer_, focus_.focused());
        adverts_.draw(glm::vec2(window_.size()));
        drawNotice();
        if (overlay_) ui_.overlay(overlayLines(stats));
        ui_.endFrame();
    }

    // What the store has to tell the player (saved progress that could not be read and was moved
    // aside, progress that cannot be saved) or a share copied to the clipboard, at the top of the
    // window for a few seconds; each is said once.
    void drawNotice() {
        for (auto text : {host_.store().takeNotice(), platform_.takeNotice()})
            if (text) notice_ = Notice{std::move(*text), played_ + kNoticeSeconds};
        if (!notice_ || played_ > notice_->until) return;
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(window_.size().x) * 0.5f, 12), ImGuiCond_Always, ImVec2(0.5f, 0));
        ImGui::Begin("##notice", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs);
        ImGui::TextUnformatted(notice_->text.c_str());
        ImGui::End();
    }

    std::vector<std::string> overlayLines(const eng::FrameStats& s) {
        eng::Engine& e = host_.engine();
        return {
            fmt::format("{:.2f} ms a frame ({:.0f} fps)", frameTime_ * 1000, frameTime_ > 0 ? 1 / frameTime_ : 0),
            fmt::format("{} draw calls, {} triangles, {} meshes", s.drawCalls, s.triangles, s.instances),
            fmt::format("{} components updating, {} objects", e.runningUpdates(), e.objectCount()),
            fmt::format("{} mesh renderers running, {} gamepads", eng::RenderList::of(e).meshes.items().size(), input_.pads()),
            fmt::format("scene {}, time scale {:.2f}", e.sceneName(), e.time().timeScale),
        };
    }

    // F12: a picture of the frame just shown, into the data folder, drawn again without the
    // overlay, as players want their pictures.
    void savePicture() {
        screenshotNow_ = false;
        const bool overlay = std::exchange(overlay_, false);
        present();
        const auto file = dataDir_ / "screenshots" /
                          fmt::format("furrowline-{:%Y%m%d-%H%M%S}.png", fmt::localtime(std::time(nullptr)));
        if (eng::saveScreenshot(file, window_.drawableSize())) fmt::print("saved a picture to {}\n", file.string());
        overlay_ = overlay;
    }

    WindowedOptions options_;
    DesktopPlatform platform_;  // before the host, whose engine uses it
    Host host_;
    std::filesystem::path dataDir_;
    DisplaySettingsFile settings_;
    eng::Window window_;
    eng::TextureCache textures_;
    eng::Renderer renderer_;
    eng::UiDrawer ui_;
    eng::AudioOut audio_;
    AdvertCards adverts_;
    eng::DesktopInput input_;
    eng::UiPointer pointer_;
    eng::UiFocus focus_;
    struct Notice {
        std::string text;
        double until;  // in seconds of frames run
    };
    std::optional<Notice> notice_;
    bool quit_ = false;
    bool overlay_ = false;
    bool screenshotNow_ = false;
    float frameTime_ = 1.0f / 60;
    double played_ = 0;  // seconds of frames run
    Clock::time_point settingsChecked_ = Clock::now();
    int result_ = 0;
};

}  // namespace

int runWindowed(const WindowedOptions& options, const HostOptions& host) {
    return Windowed(options, host).run();
}

}  // namespace app
