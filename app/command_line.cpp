/*
 * Defines the program's options and subcommands with CLI11 and turns arguments into a CommandLine.
 * The constructor binds options to fields of the object and hangs checks on those that need them;
 * parse() runs that definition, after which the fields hold what was typed or their defaults, and
 * hostOptions() gathers the shared ones. The checks follow one convention: an empty string accepts
 * the value, other text refuses it and becomes part of the error parse() prints.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>

#if FL_WINDOWED
#include "app/display_settings.h"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

// Values are checked for what they mean, in short messages: CLI11's own checks take "abc" for a
// number out of range and print a range's bounds in 309 digits.
CLI::Validator wholeNumber(long long min, long long max) {
    return CLI::Validator(
        [=](std::string& s) -> std::string {
            long long v = 0;
            // from_chars stops at the first character that cannot belong to the number, so `end`
            // must reach the end of the text: "12x" and "1.5" are refused, as is an empty value. A
            // number too large for long long fails through `ec` rather than wrapping round.
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && end == s.data() + s.size() && v >= min && v <= max) return "";
            return fmt::format("expected a whole number from {} to {}, got \"{}\"", min, max, s);
        },
        "");
}

CLI::Validator seconds() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(s.c_str(), &end);
            // strtod takes "nan" and "inf" for numbers, hence isfinite; on an empty text `end`
            // already points at the terminator, so that case needs its own test. "1e3" passes as
            // 1000.
            if (!s.empty() && *end == '\0' && std::isfinite(v) && v >= 0 && v <= kMaxSeconds) return "";
            return fmt::format("expected seconds from 0 to {}, got \"{}\"", kMaxSeconds, s);
        },
        "");
}

CLI::Validator existingFolder() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            // With an error code, a path that cannot be looked up gives false instead of a
            // filesystem exception, which parse() would not catch.
            std::error_code ec;
            if (fs::is_directory(s, ec)) return "";
            return fs::exists(s, ec) ? fmt::format("\"{}\" is not a folder", s) : fmt::format("no folder \"{}\"", s);
        },
        "");
}

// A folder that may not exist yet; an empty name (an unset variable in a caller's script) would be
// the player's own folder.
CLI::Validator dataFolder() {
    return CLI::Validator(
        [](std::string& s) -> std::string {
            std::error_code ec;
            if (s.empty()) return "an empty folder name; leave the option out for the default";
            // A missing folder passes here, unlike in existingFolder(); a name already taken by
            // something other than a folder is refused.
            return fs::exists(s, ec) && !fs::is_directory(s, ec) ? fmt::format("\"{}\" is not a folder", s) : "";
        },
        "");
}

}  // namespace

// CLI11 keeps references to the fields it fills, so the object must stay where it was built;
// copying is deleted for that reason. Option pointers such as `headlessFlag` are held for the
// excludes() and needs() calls further down.
CommandLine::CommandLine() {
    cli.set_version_flag("--version", "furrowline " FL_VERSION);
    // Subcommands made from here on hand the options they do not know to the program's.
    cli.fallthrough();
    cli.add_flag("--manual", manual, "Print the manual page (roff) and quit");
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window, in fixed 1/60 s frames");
    cli.add_option("--frames", frames, "Frames to run headless, 1 to 5184000 (a day)")->type_name("N")->check(wholeNumber(1, kMaxFrames));
    cli.add_option("--scene", scene, "Scene to start in");
    // The check refuses 0, so a `hashEvery` of 0 after parsing means the option was left out.
    cli.add_option("--hash-every", hashEvery, "Headless, scripts, autoplay: print the state digest every N frames")
        ->type_name("N")
        ->check(wholeNumber(1, kMaxFrames));
    cli.add_option("--data-dir", dataDir, "Folder of the settings store")->type_name("DIR")->check(dataFolder());
    cli.add_option("--content", content,
                   "The game's content folder (else $FURROWLINE_CONTENT, else share/furrowline/content beside the "
                   "executable's folder)")
        ->type_name("DIR")
        ->check(existingFolder());
    cli.add_option("--config-dir", configDir,
                   "Folder of the settings files, display.json and controls.json (default: $XDG_CONFIG_HOME/furrowline)")
        ->type_name("DIR")
        ->check(dataFolder());
    cli.add_option("--fixtures", fixtures, "A folder laid out like content/ whose scenes stand in for the build's (tests)")
        ->type_name("DIR")
        ->check(existingFolder());
    cli.add_flag("-v,--verbose", verbose, "Log the game's diagnostic lines");
    cli.add_flag("--no-analytics", noAnalytics, "Write no analytics events to the data folder");
#if FL_WINDOWED
    auto* full = cli.add_flag("--fullscreen", fullscreen, "Fullscreen, at --size or the saved resolution");
    auto* border = cli.add_flag("--borderless", borderless, "A borderless window over the whole desktop");
    cli.add_flag("--windowed", inWindow, "In a window")->excludes(full)->excludes(border);
    // With the two exclusions above, this covers all three pairs, so at most one window mode can
    // be given.
    full->excludes(border);
    cli.add_option("--size", size, "Window size or fullscreen resolution, WxH (e.g. 1280x720)")
        ->type_name("WxH")
        ->check(CLI::Validator([](std::string& s) { return parseSize(s) ? "" : "expected WxH, e.g. 1280x720"; }, ""));
    auto* shot = cli.add_option("--screenshot", screenshot, "Take one picture into FILE (PNG) and quit")
                     ->type_name("FILE")
                     ->excludes(headlessFlag);
    cli.add_option("--after", windowed.after, "Seconds of the game's frames before the --screenshot, 0 to 86400")
        ->type_name("SECONDS")
        ->needs(shot)
        ->check(seconds());
    auto* botLevel = cli.add_option("--autoplay", windowed.autoplay, "The autopilot plays level N in the window")
                         ->type_name("N")
                         ->check(wholeNumber(0, 24))
                         ->excludes(headlessFlag);
    cli.add_option("--vehicle", windowed.vehicle, "The autopilot's tractor, 0 to 3")
        ->type_name("V")
        ->needs(botLevel)
        ->check(wholeNumber(0, 3));
#else
    (void)headlessFlag;
#endif

    // The subcommands belong to `cli`; the pointers are borrowed. None is required, so a command
    // line without one also parses.
    script = cli.add_subcommand("script", "Run an automation script headless");
    script->add_option("FILE", scriptFile, "The script, or - for standard input")->required();
    script->add_option("--pictures", pictures, "Draw the script's pictures in a window (--size) and save them into DIR")
        ->type_name("DIR")
        ->check(dataFolder());
    script->add_option("--var", scriptVars, "The value of $NAME in the script's lines (one script run for each tractor)")
        ->type_name("NAME=VALUE")
        ->check([](const std::string& v) {
            // The first '=' ends the name, and only the name must be non-empty: "A=" and "A=b=c"
            // pass, "=b" and "A" do not.
            const auto eq = v.find('=');
            return eq == std::string::npos || eq == 0 ? "expected NAME=VALUE, got \"" + v + "\"" : std::string();
        });

    validate = cli.add_subcommand("validate", "Check the scene files, prefabs, assets and level data");
    validate->add_option("SCENE", validateScenes, "Scenes to check (default: every scene of the build)");

    autoplay = cli.add_subcommand("autoplay", "Let the bot play levels headless and say which it won");
    // Left out, `autoLevel` stays -1, the negative value that runAutoplayCommand() takes for all
    // levels.
    auto* one =
        autoplay->add_option("--level", autoLevel, "The level to play, 0 to 24")->type_name("N")->check(wholeNumber(0, 24));
    autoplay->add_flag("--all", autoAll, "Every level, 0 to 24 (the default)")->excludes(one);
    // A subcommand looks through its own options before handing a name up, so "autoplay --vehicle
    // 2" fills `autoVehicle` and leaves `windowed.vehicle` alone.
    autoplay->add_option("--vehicle", autoVehicle, "The tractor, 0 to 3")->type_name("V")->check(wholeNumber(0, 3));

    handling = cli.add_subcommand("handling", "Drive each tractor headless and print its handling table");
}

HostOptions CommandLine::hostOptions() const {
    HostOptions o;
    o.dataDir = dataDir;
    o.contentDir = content;
    o.configDir = configDir;
    o.verbose = verbose;
    o.hashEvery = hashEvery;
    o.fixtures = fixtures;
    o.analytics = !noAnalytics;
    return o;
}

std::optional<int> parse(CommandLine& line, int argc, char** argv) {
    try {
        line.cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version requests as parse errors with exit code 0, and its exit()
        // prints their text. Real errors skip exit() so that stderr gets the one line from
        // printError().
        if (e.get_exit_code() == 0) return line.cli.exit(e);  // --help, --version
        printError(std::string(e.what()) + " (furrowline --help lists the options)");
        return kExitUsage;
    }
    return std::nullopt;
}

void printError(const std::string& message) { std::cerr << "furrowline: " << message << '\n'; }

}  // namespace app
