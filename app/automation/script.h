#pragma once
// Automation scripts: one command per line that drives the headless game and checks its state by
// the names its components, fields, handlers, keys and statics carry.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/host.h"

namespace app {

// Cannot run: the game itself could not go on (a scene that cannot be entered, memory run out).
enum ScriptResult { kScriptPassed = 0, kScriptFailed = 1, kScriptError = 2, kScriptCannotRun = 3 };

// Values for `$NAME` in a script's lines (one script run for each of several tractors).
using ScriptVars = std::map<std::string, std::string>;

// What a script's `picture NAME` asks for: the game as it stands, drawn and saved under NAME. A
// run without one (headless) takes no pictures, so the same script also runs as a test.
class PictureTaker {
public:
    virtual ~PictureTaker() = default;
    // Throws std::runtime_error when the picture cannot be written.
    virtual void take(const std::string& name) = 0;
};

// Runs `text` (the contents of `file`, for messages) against `host`. Writes failures and errors
// as "FILE:LINE: command: message" to `out`.
ScriptResult runScript(const std::string& file, const std::string& text, Host& host, std::ostream& out,
                       PictureTaker* pictures = nullptr, const ScriptVars& vars = {});

// Words of one line: double-quoted strings (with \" and \\) are one word; a '#' word that starts
// the line, or stands alone, starts a comment. Throws std::invalid_argument on an unterminated string.
struct Word {
    std::string text;
    bool quoted = false;
};
std::vector<Word> splitWords(const std::string& line);

}  // namespace app
