// The furrowline executable: the command line, the headless game and the tools built on it.

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include <spdlog/spdlog.h>

#include "app/automation/script.h"
#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/content_dir.h"
#include "app/demo_scene.h"
#include "app/handling.h"
#include "app/host.h"
#include "app/manual.h"
#include "app/validate.h"
#include "app/settings_file.h"
#include "app/temp_dir.h"
#include "engine/core/fault.h"
#include "engine/core/files.h"
#include "engine/core/memory.h"
#if FL_WINDOWED
#include "app/display_settings.h"
#include "app/pictures.h"
#include "app/windowed.h"
#endif

namespace {

void keepAReserve() {
    // One heap for all threads: under an address-space limit every thread's own arena would take
    // 64 MiB of it before holding anything.
    mallopt(M_ARENA_MAX, 1);
    eng::memory::keepReserve(4 << 20);
}

// A script is a page of commands; anything far larger is no script.
constexpr size_t kMaxScriptBytes = 4 << 20;

// Standard input, within the same bound as a file.
eng::FileText readStandardInput() {
    eng::FileText in;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, stdin)) > 0;) {
        in.text.append(block, n);
        if (in.text.size() > kMaxScriptBytes) {
            in.status = eng::FileText::Status::TooLarge;
            in.error = "is over the limit of " + std::to_string(kMaxScriptBytes) + " bytes";
            return in;
        }
    }
    in.status = std::ferror(stdin) ? eng::FileText::Status::Unreadable : eng::FileText::Status::Ok;
    if (!in.ok()) in.error = "cannot be read";
    return in;
}

int runScriptCommand(const app::CommandLine& line, const app::HostOptions& base) {
    const std::string& file = line.scriptFile;
    const eng::FileText script = file == "-" ? readStandardInput() : eng::readRegularFile(file, kMaxScriptBytes);
    if (!script.ok()) {
        app::printError("script " + file + ": " + script.error);
        return app::kExitUsage;
    }
    std::optional<app::TempDir> temp;
    app::HostOptions options = base;
    if (options.dataDir.empty()) options.dataDir = temp.emplace().path;
    app::Host host(options);
    std::unique_ptr<app::PictureTaker> window;
#if FL_WINDOWED
    if (!line.pictures.empty())
        window = std::make_unique<app::PictureWindow>(host, line.pictures, app::parseSize(line.size).value_or(std::pair{1280, 720}));
#else
    if (!line.pictures.empty()) throw std::runtime_error("this build has no window to take pictures in");
#endif
    app::ScriptVars vars;
    for (const std::string& v : line.scriptVars) {
        const auto eq = v.find('=');  // checked as NAME=VALUE by the command line
        vars[v.substr(0, eq)] = v.substr(eq + 1);
    }
    return app::runScript(file == "-" ? "<stdin>" : file, script.text, host, std::cout, window.get(), vars);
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

#if FL_WINDOWED
// The desktop's software OpenGL driver crashes inside context creation when the address space is
// short (below about 580 MB on a machine of 15 cores, more with more cores, as it starts a thread
// for each): a window is refused before that, with room to spare.
constexpr rlim_t kWindowAddressSpaceMb = 1024;

void checkRoomForAWindow() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const rlim_t mb = limit.rlim_cur >> 20;
    if (mb < kWindowAddressSpaceMb)
        throw eng::Fatal("a window needs " + std::to_string(kWindowAddressSpaceMb) + " MB of address space and this run may have " +
                         std::to_string(mb) + " MB (ulimit -v); --headless needs far less");
}
#endif

int run(const app::CommandLine& line) {
    app::HostOptions options = line.hostOptions();
    if (*line.script) return runScriptCommand(line, options);
    if (*line.validate) return app::runValidate(line.validateScenes, app::contentDir(options.contentDir), std::cout);
    if (*line.autoplay) return app::runAutoplayCommand(line.autoLevel, line.autoVehicle, options, std::cout);
    if (*line.handling) return app::runHandlingCommand(options, std::cout);
    std::optional<app::TempDir> temp;
#if FL_WINDOWED
    app::WindowedOptions windowed = line.windowed;
    // The bot's progress is no player's: it plays on a store of its own unless told otherwise.
    if (windowed.autoplay && options.dataDir.empty()) options.dataDir = temp.emplace().path;
#endif
    if (options.dataDir.empty()) options.dataDir = eng::Store::defaultDir();
    if (options.configDir.empty()) options.configDir = app::defaultConfigDir();
#if FL_WINDOWED
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!line.headless && !display && line.screenshot.empty())
        spdlog::warn("no display to open a window on; running headless");
    if (!line.headless && (display || !line.screenshot.empty())) {
        windowed.scene = line.scene;
        if (line.fullscreen) windowed.mode = eng::WindowMode::Fullscreen;
        if (line.borderless) windowed.mode = eng::WindowMode::Borderless;
        if (line.inWindow) windowed.mode = eng::WindowMode::Windowed;
        windowed.size = app::parseSize(line.size);
        if (!line.screenshot.empty()) windowed.screenshot = line.screenshot;
        checkRoomForAWindow();
        return app::runWindowed(windowed, options);
    }
#endif
    return runHeadless(line.scene, line.frames, options);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        keepAReserve();
        app::CommandLine line;
        if (const auto code = app::parse(line, argc, argv)) return *code;
        if (line.manual) {
            std::cout << app::manualPage(line.cli, FL_VERSION);
            return 0;
        }
        app::setUpLogging(line.verbose);
        return run(line);
    } catch (const eng::Fatal& e) {
        app::printError(e.what());
        return app::kExitCannotRun;
    } catch (const std::bad_alloc&) {
        app::printError("out of memory");
        return app::kExitCannotRun;
    } catch (const std::exception& e) {
        spdlog::critical("{}", e.what());
        return 1;
    }
}
