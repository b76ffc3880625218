#pragma once
// The executable's command line, defined once: every option and subcommand with its checks, read
// by the parser and by --help alike. The program's own options may stand before or after a
// subcommand ("furrowline script FILE --data-dir DIR" or "furrowline --data-dir DIR script FILE").

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/host.h"
#if FL_WINDOWED
#include "app/windowed.h"
#endif

namespace app {

// Exit codes besides 0 and the tools' own 1: a usage error, and a run that could not go on (the
// data folder in use, a scene that cannot be entered, memory run out).
constexpr int kExitUsage = 2;
constexpr int kExitCannotRun = 3;

// The longest a run, a wait or a script's time may ask for: a day of game time.
constexpr double kMaxSeconds = 86'400;
constexpr int kMaxFrames = 86'400 * 60;

struct CommandLine {
    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    CLI::App cli{"Furrowline: a tractor farming and driving game"};

    bool manual = false;  // print the manual page, written from this definition

    // The game, with or without a window.
    bool headless = false;
    int frames = 600;
    std::string scene = "Splash";  // the game starts where a player starts it
    std::string dataDir;
    std::string content;
    std::string configDir;
    std::string fixtures;
    bool verbose = false;
    int hashEvery = 0;
    bool noAnalytics = false;
#if FL_WINDOWED
    WindowedOptions windowed;
    std::string size, screenshot;
    bool fullscreen = false, borderless = false, inWindow = false;
#endif

    CLI::App* script = nullptr;
    std::string scriptFile;
    std::string pictures;  // where a script's pictures go
    std::vector<std::string> scriptVars;  // NAME=VALUE: $NAME in the script's lines
    CLI::App* validate = nullptr;
    std::vector<std::string> validateScenes;
    CLI::App* autoplay = nullptr;
    int autoLevel = -1, autoVehicle = 0;
    bool autoAll = false;
    CLI::App* handling = nullptr;

    // What every run shares: the folders, logging, digests, fixtures and analytics.
    HostOptions hostOptions() const;
};

// Parses the arguments into `line`. Nothing: go on and run. Otherwise the exit code: 0 once --help
// or --version has printed, kExitUsage after a usage error, which printed one line on stderr.
std::optional<int> parse(CommandLine& line, int argc, char** argv);

// A usage or run error as the one line the executable prints for it, on stderr.
void printError(const std::string& message);

}  // namespace app
