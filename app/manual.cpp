/*
 * Assembles the manual page as one roff string, appended from top to bottom. The options and
 * commands come from walking the CLI11 definition, the list of controls from the game's defaults,
 * and the remaining sections from constants. Words taken from the command line's definition pass
 * through roff() on their way in, while font changes and requests are added outside it so that
 * they stay markup. The constants are already roff and must not be escaped again.
 */
#include "app/manual.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/controls/player_controls.h"
#include "packages/analytics/analytics.h"

namespace app {

namespace {

// Text as roff prints it: backslashes and hyphens escaped (a hyphen in an option must stay one
// to be copied), and a line that would start with a control character kept as text.
std::string roff(std::string_view text) {
    // "--data-dir" comes out as "\-\-data\-dir". Escaping goes character by character, so text
    // that already holds markup would be printed literally.
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
        // "\&" prints nothing but takes the first place on the new line, so a dot or quote after
        // it is no request.
        if (c == '\n') out += "\\&";
    }
    // The start of the text needs the same guard: ".5 s" becomes "\&.5 s". Empty text is tested
    // first, as it has no first character to look at.
    return out.empty() || (out[0] != '.' && out[0] != '\'') ? out : "\\&" + out;
}

// "-v, --verbose FILE": the names in bold, the value's name in italics.
std::string optionLine(const CLI::Option& o) {
    std::vector<std::string> names;
    // CLI11 keeps the names without their dashes, so they are put back before escaping.
    for (const auto& s : o.get_snames()) names.push_back("\\fB" + roff("-" + s) + "\\fR");
    for (const auto& l : o.get_lnames()) names.push_back("\\fB" + roff("--" + l) + "\\fR");
    std::string line = fmt::format("{}", fmt::join(names, ", "));
    // A flag expects no items and so gets no value name.
    if (o.get_items_expected_max() > 0) {
        const std::string type = o.get_type_name();
        // CLI11 appends a validator's description after a colon, so "TEXT:FILE" is cut to "TEXT";
        // without a colon the whole name stays.
        line += " \\fI" + roff(type.substr(0, type.find(':'))) + "\\fR";
    }
    return line;
}

// Every option but --help, which the page's own options list once.
void options(std::string& out, const CLI::App& app, bool withHelp) {
    // With withHelp set this is null, which equals no option's address, so nothing is filtered
    // out. Positionals are left out in both cases, because manualPage lists a subcommand's own.
    const CLI::Option* help = withHelp ? nullptr : app.get_help_ptr();
    for (const CLI::Option* o : app.get_options([&](const CLI::Option* x) { return x->nonpositional() && x != help; }))
        out += ".TP\n" + optionLine(*o) + "\n" + roff(o->get_description()) + "\n";
}

// A required positional appears bare and an optional one in brackets with dots, as in "[NAME...]".
std::string synopsis(const CLI::App& sub) {
    std::string s = ".B furrowline\n\\fB" + roff(sub.get_name()) + "\\fR";
    for (const CLI::Option* p : sub.get_options([](const CLI::Option* x) { return !x->nonpositional(); }))
        s += p->get_required() ? " \\fI" + roff(p->get_name()) + "\\fR" : " [\\fI" + roff(p->get_name()) + "\\fR...]";
    return s + " [\\fIOPTIONS\\fR]\n";
}

// Returns plain text, which the caller escapes as a whole. Keys labelled W and Up with a pad input
// labelled A give "W, Up; on a gamepad A".
std::string keysOf(const eng::Control& c) {
    std::vector<std::string> keys, pad;
    for (eng::Key k : c.keys) keys.push_back(eng::keyLabel(k));
    for (eng::PadInput p : c.pad) pad.push_back(std::string(eng::padInputLabel(p)));
    return fmt::format("{}; on a gamepad {}", fmt::join(keys, ", "), fmt::join(pad, ", "));
}

// Hyphens are escaped by hand here, since this text never goes through roff(). The number of
// levels is plain prose too and has to be kept in step by hand.
constexpr const char* kDescription = R"(
.SH DESCRIPTION
Pick a tractor in the garage, choose a mode, day or night and one of 25 levels, walk the farmer to
the tractor, and drive, plough, seed, spray, harvest, haul and park.
.PP
Without a subcommand the game opens in a window on the desktop's display, at its splash screen.
Without a display (neither DISPLAY nor WAYLAND_DISPLAY set), or with \fB\-\-headless\fR, it runs
without a window in fixed frames of 1/60 s. The subcommands are tools built into the same program:
automation scripts, checks of the content, and the autopilot.
)";

// Ends in a newline because the entries that manualPage adds next begin with ".TP", which is a
// request only at the start of a line.
constexpr const char* kControls = R"(.SH CONTROLS
The keys and gamepad inputs of each control by default, with the control's name in
\fIcontrols.json\fR. The Controls panel of the settings rebinds keys; the file names keys as
\fBw\fR, \fBup\fR, \fBspace\fR, \fBlctrl\fR or \fBf5\fR and gamepad inputs as \fBa\fR,
\fBdpad_up\fR, \fBstick_left\fR or \fBright_trigger\fR. The menus keep their own keys.
)";

// Has no heading of its own: it continues the list under CONTROLS and so must directly follow the
// entries made from playerControls().
constexpr const char* kKeys = R"(.TP
Escape, or B or Start on a gamepad
Back, and pause a level
.TP
Tab, Shift+Tab, Enter, or Back and A on a gamepad
Move between a menu's buttons and press one
.TP
F3
The debug overlay
.TP
F11
Fullscreen and back
.TP
F12
Save a picture
)";

// Unlike the other constants this one is a fmt format string. {analytics} is filled in by
// manualPage, and a literal brace added here would have to be doubled.
constexpr const char* kFiles = R"(
.SH FILES
.TP
\fI$XDG_DATA_HOME/furrowline/settings.db\fR
Progress and preferences (\fI~/.local/share/furrowline/\fR when XDG_DATA_HOME is not set), or in
the folder \fB\-\-data\-dir\fR names. A file that cannot be read is moved aside as
\fIsettings.db.damaged\-...\fR and a fresh one starts.
.TP
\fI$XDG_DATA_HOME/furrowline/{analytics}\fR
The game's analytics events, one JSON object a line, unless \fB\-\-no\-analytics\fR.
.TP
\fI$XDG_DATA_HOME/furrowline/screenshots/\fR
Pictures saved with F12.
.TP
\fI$XDG_CONFIG_HOME/furrowline/display.json\fR
Display settings (\fI~/.config/furrowline/\fR when XDG_CONFIG_HOME is not set), or in the folder
\fB\-\-config\-dir\fR names: \fBmode\fR (windowed, borderless or fullscreen), \fBwidth\fR,
\fBheight\fR and \fBvsync\fR. Resizing the window and F11 update it; an edit by hand is applied
within a second.
.TP
\fI$XDG_CONFIG_HOME/furrowline/controls.json\fR
Key and gamepad bindings, beside display.json: \fBkeys\fR and \fBgamepad\fR, each an object from a
control's name to a list of key or pad input names. The Controls panel of the settings writes it;
an edit by hand is applied within a second. A settings file that cannot be read is moved aside
(\fIcontrols.json.damaged\-...\fR) and the defaults apply.
.TP
\fIshare/furrowline/content/\fR
The game's scenes, prefabs and assets, beside the folder of the executable
(\fI/usr/share/furrowline/content\fR for \fI/usr/games/furrowline\fR).
)";

// Carries the EXIT STATUS section as well, which closes the page.
constexpr const char* kEnvironment = R"(
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
Where the progress folder is, \fIfurrowline/\fR inside it.
.TP
.B XDG_CONFIG_HOME
Where the settings files' folder is, \fIfurrowline/\fR inside it.
.TP
.B FURROWLINE_CONTENT
The content folder, when \fB\-\-content\fR does not name one.
.TP
.BR DISPLAY ", " WAYLAND_DISPLAY
The display to open the window on; without either the game runs headless.
.SH EXIT STATUS
0 when the game or the tool did what it was asked; 1 when a script's check failed, a level was not
won, the content has problems or the game could not start; 2 for a usage error or an error in a
script.
)";

}  // namespace

std::string manualPage(const CLI::App& cli, const std::string& version) {
    // The date field is left empty, so the page does not vary with the day it is made.
    std::string out = fmt::format(".TH FURROWLINE 6 \"\" \"furrowline {}\" \"Games\"\n", roff(version));
    out += ".SH NAME\nfurrowline \\- " + roff("a tractor farming and driving game") + "\n";
    out += ".SH SYNOPSIS\n.B furrowline\n[\\fIOPTIONS\\fR]\n";
    // The filter that accepts everything is needed: without one, CLI11 returns only the
    // subcommands given on the command line.
    const auto subs = cli.get_subcommands([](const CLI::App*) { return true; });
    // Without ".br" roff would fill the synopses into one running paragraph.
    for (const CLI::App* sub : subs) out += ".br\n" + synopsis(*sub);
    out += kDescription;
    out += ".SH OPTIONS\n";
    options(out, cli, true);
    out += ".SH COMMANDS\n";
    for (const CLI::App* sub : subs) {
        // The full stop is added here, so a subcommand's description should be written without
        // one.
        out += ".SS " + roff(sub->get_name()) + "\n" + roff(sub->get_description()) + ".\n";
        for (const CLI::Option* p : sub->get_options([](const CLI::Option* x) { return !x->nonpositional(); }))
            out += ".TP\n\\fI" + roff(p->get_name()) + "\\fR\n" + roff(p->get_description()) + "\n";
        options(out, *sub, false);
    }
    out += kControls;
    for (const eng::Control& c : game::playerControls())
        out += ".TP\n" + roff(keysOf(c)) + "\n" + roff(c.label) + " (\\fB" + roff(c.id) + "\\fR)\n";
    out += kKeys;
    out += fmt::format(kFiles, fmt::arg("analytics", pkg::Analytics::kFileName));
    out += kEnvironment;
    return out;
}

}  // namespace app
