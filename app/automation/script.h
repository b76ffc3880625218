#pragma once
// Automation scripts: one command per line that drives the headless game and checks its state by
// the names its components, fields, handlers, keys and statics carry.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/host.h"

namespace app {

// Cannot run: the game itself could not go on (a scene that cannot be entered, memory run out).
enum ScriptResult { kScriptPassed = 0, kScriptFailed = 1, kScriptError = 2, kScriptCannotRun = 3 };

// Runs `text` (the contents of `file`, for messages) against `host`. Writes failures and errors
// as "FILE:LINE: command: message" to `out`.
ScriptResult runScript(const std::string& file, const std::string& text, Host& host, std::ostream& out);

// Words of one line: double-quoted strings (with \" and \\) are one word; a '#' word that starts
// the line, or stands alone, starts a comment. Throws std::invalid_argument on an unterminated string.
struct Word {
    std::string text;
    bool quoted = false;
};
std::vector<Word> splitWords(const std::string& line);

}  // namespace app
