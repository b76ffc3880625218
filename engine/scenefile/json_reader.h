#pragma once
// What the scene loader and the asset manifests share: where a value sits in its file, reading
// plain values (numbers, vectors, colours) for a field kind, and reading a whole JSON file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/typeinfo.h"
#include "engine/scenefile/problems.h"

namespace eng {

// Keys keep the order of the file, so fields are set in the order a designer wrote them.
using Json = nlohmann::ordered_json;

// A JSON pointer built up on the stack as the reader descends, and turned into text only when a
// problem is reported. A Where refers to its parent: pass `w / "key"` straight to a call, don't
// keep it in a variable past the parent's life.
class Where {
public:
    Where() = default;
    Where operator/(std::string_view key) const { return Where(this, key, kNoIndex); }
    Where operator/(size_t index) const { return Where(this, {}, index); }
    std::string pointer() const;

private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    Where(const Where* up, std::string_view key, size_t index) : up_(up), key_(key), index_(index) {}
    const Where* up_ = nullptr;
    std::string_view key_;
    size_t index_ = kNoIndex;
};

// Problems of one file.
struct FileProblems {
    std::string file;
    ProblemList* list;
    void error(const Where& w, std::string message) const { list->error(file, w.pointer(), std::move(message)); }
    void warning(const Where& w, std::string message) const { list->warning(file, w.pointer(), std::move(message)); }
};

// For messages: `string "red"`, `number 1.5`, `array of 2`, `object`...
std::string describe(const Json& j);
std::string inQuotes(std::string_view s);

// A value of a plain kind (Int to Vec4) from JSON: an int literal is fine for a float, a Vec4 may be
// a colour "#rrggbb" or "#rrggbbaa". Nothing, and `error` set, when it does not fit.
std::optional<Value> readPlain(FieldKind kind, const Json& j, std::string& error);

// Limits of a JSON file (scenes, prefabs, manifests): the largest scene is well under a megabyte,
// and objects nest at most 128 deep, each level two JSON levels.
constexpr size_t kMaxJsonFileBytes = 16 << 20;
constexpr int kMaxJsonDepth = 512;

// Reads and parses a file. A missing file or bad JSON (with its line and column), a file over the
// size limit or values nested past the depth limit are reported.
std::optional<Json> readJsonFile(const std::filesystem::path& path, const FileProblems& problems);

// Checks that `j` is an object whose keys are all in `known`; reports the others.
bool expectObject(const Json& j, const Where& w, const FileProblems& problems, const char* what);
void rejectUnknownKeys(const Json& j, const Where& w, const FileProblems& problems,
                       std::initializer_list<std::string_view> known);

}  // namespace eng
