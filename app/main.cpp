// The furrowline executable: the command line, the headless game and the tools built on it.

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "app/automation/script.h"
#include "app/autoplay.h"
#include "app/content_dir.h"
#include "app/demo_scene.h"
#include "app/handling.h"
#include "app/host.h"
#include "app/manual.h"
#include "app/validate.h"
#include "app/settings_file.h"
#if FL_WINDOWED
#include "app/display_settings.h"
#include "app/pictures.h"
#include "app/windowed.h"
#endif

namespace {

// A run's own store folder, removed afterwards unless the caller named one.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "furrowline-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Where a script's pictures go, and the window's size for them.
struct PictureOptions {
    std::string dir;
    std::optional<std::pair<int, int>> size;
};

int runScriptCommand(const std::string& file, const std::vector<std::string>& vars, const app::HostOptions& base,
                     const PictureOptions& pictures) {
    app::ScriptVars values;
    for (const std::string& v : vars) {
        const auto eq = v.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "--var " << v << ": expected NAME=VALUE\n";
            return app::kScriptError;
        }
        values[v.substr(0, eq)] = v.substr(eq + 1);
    }
    std::string text;
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << file << ": cannot be read\n";
            return app::kScriptError;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<TempDir> temp;
    app::HostOptions options = base;
    if (options.dataDir.empty()) options.dataDir = temp.emplace().path;
    app::Host host(options);
    std::unique_ptr<app::PictureTaker> window;
#if FL_WINDOWED
    if (!pictures.dir.empty())
        window = std::make_unique<app::PictureWindow>(host, pictures.dir, pictures.size.value_or(std::pair{1280, 720}));
#else
    if (!pictures.dir.empty()) throw std::runtime_error("this build has no window to take pictures in");
#endif
    return app::runScript(file == "-" ? "<stdin>" : file, text, host, std::cout, window.get(), values);
}

int runHeadless(const std::string& scene, int frames, const app::HostOptions& options) {
    app::Host host(options);
    eng::Engine& engine = host.engine();
    engine.enterScene(scene);
    int ran = 0;
    for (; ran < frames && !host.platform().quitRequested(); ++ran) host.frame();
    const auto& r = app::demoReport();
    std::printf("ran %d frames of scene %s: %.2f s of game time, %zu objects, %zu behaviours updating\n", ran,
                engine.sceneName().c_str(), engine.time().time, engine.objectCount(), engine.runningUpdates());
    if (engine.sceneName() == "Demo")
        std::printf("spinner turns %d, routine ticks %d, delayed calls %d\n", r.spins, r.ticks, r.invokes);
    std::printf("faults %llu, store at %s\n", static_cast<unsigned long long>(engine.faultCount()),
                host.store().file().string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Furrowline: a tractor farming and driving game"};
    cli.set_version_flag("--version", "furrowline " FL_VERSION);
    bool manual = false;
    cli.add_flag("--manual", manual, "Print the manual page (roff) and quit");
    bool headless = false;
    bool verbose = false;
    int frames = 600;
    int hashEvery = 0;
    std::string scene = "Splash";  // the game starts where a player starts it
    std::string dataDir;
    std::string fixtures;
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window, in fixed 1/60 s frames");
    cli.add_option("--frames", frames, "Frames to run headless")->check(CLI::PositiveNumber);
    cli.add_option("--scene", scene, "Scene to start in");
    cli.add_option("--hash-every", hashEvery, "Headless, scripts, autoplay: print the state digest every N frames")
        ->check(CLI::PositiveNumber);
    // An empty name (an unset variable in a caller's script) would be the player's own folder.
    cli.add_option("--data-dir", dataDir, "Folder of the settings store")
        ->check([](const std::string& s) { return s.empty() ? "an empty folder name; leave the option out for the default" : ""; });
    std::string content;
    cli.add_option("--content", content, "The game's content folder (else $FURROWLINE_CONTENT, else share/furrowline/content beside the executable's folder)")
        ->type_name("DIR");
    std::string configDir;
    cli.add_option("--config-dir", configDir, "Folder of the settings files, display.json and controls.json (default: $XDG_CONFIG_HOME/furrowline)")
        ->type_name("DIR");
    cli.add_option("--fixtures", fixtures, "A folder laid out like content/ whose scenes stand in for the build's (tests)");
    cli.add_flag("-v,--verbose", verbose, "Log the game's diagnostic lines");
    bool noAnalytics = false;
    cli.add_flag("--no-analytics", noAnalytics, "Write no analytics events to the data folder");
#if FL_WINDOWED
    app::WindowedOptions windowed;
    std::string size, screenshot;
    bool fullscreen = false, borderless = false, inWindow = false;
    auto* full = cli.add_flag("--fullscreen", fullscreen, "Fullscreen, at --size or the saved resolution");
    auto* border = cli.add_flag("--borderless", borderless, "A borderless window over the whole desktop");
    cli.add_flag("--windowed", inWindow, "In a window")->excludes(full)->excludes(border);
    full->excludes(border);
    cli.add_option("--size", size, "Window size or fullscreen resolution, WxH (e.g. 1280x720)")
        ->check([](const std::string& s) { return app::parseSize(s) ? "" : "expected WxH, e.g. 1280x720"; });
    auto* shot = cli.add_option("--screenshot", screenshot, "Take one picture into FILE (PNG) and quit")->type_name("FILE")->excludes(headlessFlag);
    cli.add_option("--after", windowed.after, "Seconds of the game's frames before the --screenshot")->needs(shot)->check(CLI::NonNegativeNumber);
    auto* botLevel = cli.add_option("--autoplay", windowed.autoplay, "The autopilot plays level N in the window")
                         ->type_name("N")->check(CLI::Range(0, 24))->excludes(headlessFlag);
    cli.add_option("--vehicle", windowed.vehicle, "The autopilot's tractor, 0 to 3")->needs(botLevel)->check(CLI::Range(0, 3));
#endif

    auto* script = cli.add_subcommand("script", "Run an automation script headless");
    std::string scriptFile;
    script->add_option("FILE", scriptFile, "The script, or - for standard input")->required();
    std::vector<std::string> scriptVars;
    script->add_option("--var", scriptVars, "NAME=VALUE: the value of $NAME in the script's lines")->type_name("NAME=VALUE");
    PictureOptions pictures;
    script->add_option("--pictures", pictures.dir, "Draw the script's pictures in a window (--size) and save them into DIR")
        ->type_name("DIR");
    script->fallthrough();  // --size and the like may follow the script's name

    auto* validate = cli.add_subcommand("validate", "Check the scene files, prefabs, assets and level data");
    std::vector<std::string> validateScenes;
    validate->add_option("SCENE", validateScenes, "Scenes to check (default: every scene of the build)");
    validate->fallthrough();  // --content after the subcommand, as before it

    auto* autoplay = cli.add_subcommand("autoplay", "Let the bot play levels headless and say which it won");
    int autoLevel = -1, autoVehicle = 0;
    bool autoAll = false;
    auto* one = autoplay->add_option("--level", autoLevel, "The level to play, 0 to 24")->check(CLI::Range(0, 24));
    autoplay->add_flag("--all", autoAll, "Every level, 0 to 24 (the default)")->excludes(one);
    autoplay->add_option("--vehicle", autoVehicle, "The tractor, 0 to 3")->check(CLI::Range(0, 3));

    auto* handling = cli.add_subcommand("handling", "Drive each tractor headless and print its handling table");

    CLI11_PARSE(cli, argc, argv);
    if (manual) {
        std::cout << app::manualPage(cli, FL_VERSION);
        return 0;
    }
    app::setUpLogging(verbose);
    app::HostOptions options;
    options.dataDir = dataDir;
    options.verbose = verbose;
    options.hashEvery = hashEvery;
    options.fixtures = fixtures;
    options.contentDir = content;
    options.configDir = configDir;
    options.analytics = !noAnalytics;
    try {
#if FL_WINDOWED
        pictures.size = app::parseSize(size);
#endif
        if (*script) return runScriptCommand(scriptFile, scriptVars, options, pictures);
        if (*validate) return app::runValidate(validateScenes, app::contentDir(options.contentDir), std::cout);
        if (*autoplay) return app::runAutoplayCommand(autoLevel, autoVehicle, options, std::cout);
        if (*handling) return app::runHandlingCommand(options, std::cout);
        std::optional<TempDir> temp;
#if FL_WINDOWED
        // The bot's progress is no player's: it plays on a store of its own unless told otherwise.
        if (windowed.autoplay && options.dataDir.empty()) options.dataDir = temp.emplace().path;
#endif
        if (options.dataDir.empty()) options.dataDir = eng::Store::defaultDir();
        if (options.configDir.empty()) options.configDir = app::defaultConfigDir();
#if FL_WINDOWED
        const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!headless && !display && screenshot.empty())
            spdlog::warn("no display to open a window on; running headless");
        if (!headless && (display || !screenshot.empty())) {
            windowed.scene = scene;
            if (fullscreen) windowed.mode = eng::WindowMode::Fullscreen;
            if (borderless) windowed.mode = eng::WindowMode::Borderless;
            if (inWindow) windowed.mode = eng::WindowMode::Windowed;
            windowed.size = app::parseSize(size);
            if (!screenshot.empty()) windowed.screenshot = screenshot;
            return app::runWindowed(windowed, options);
        }
#endif
        return runHeadless(scene, frames, options);
    } catch (const std::exception& e) {
        spdlog::critical("{}", e.what());
        return 1;
    }
}
