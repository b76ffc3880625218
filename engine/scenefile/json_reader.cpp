/*
 * Reads JSON files under a size and a depth limit and turns single JSON values into typed field
 * values, with faults reported by file and JSON pointer. readJsonFile() loads the text and parses
 * it with a callback that keeps a ParsePlace up to date, so a file nested too deep can be refused
 * at its exact place. readPlain() picks a converter by field kind; the converters return nothing
 * on a misfit and leave the wording to it. A Where builds its pointer text only on request, by
 * walking up its parents.
 */
#include "engine/scenefile/json_reader.h"

#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/memory.h"

namespace eng {

namespace {
// Escapes one JSON pointer token. Both marks are replaced in a single pass, so the '~' of a fresh
// "~1" is not escaped again: "a/b~c" gives "a~1b~0c".
void appendEscaped(std::string& out, std::string_view key) {
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}

// The place a parse has reached, as a JSON pointer: a file nested too deep is refused there. Kept
// cheap, as it follows every parse: tokens are escaped only when the pointer is asked for.
class ParsePlace {
public:
    // While a value is open, path_ is one token shorter than open_, as the outermost value has no
    // name. In [5, {"a": 1}] the 5 gives "/0", the object pushes the token "1", and its key gives
    // "/1/a".
    void follow(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        leaf_ = false;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // child() reads the parent, so it must run before the new value is pushed on
                // open_.
                if (!open_.empty()) path_.push_back(child());
                open_.push_back({.array = event == E::array_start, .next = 0, .key = {}});
                break;
            case E::key:
                open_.back().key.assign(parsed.get_ref<const std::string&>());
                leaf_ = true;
                break;
            case E::value:
                if (!open_.empty() && open_.back().array) ++open_.back().next;
                leaf_ = !open_.empty();
                break;
            case E::object_end:
            case E::array_end:
                open_.pop_back();
                // An empty open_ after the pop means the outermost value has closed, and that one
                // pushed no token.
                if (!open_.empty()) path_.pop_back();
                break;
        }
    }
    std::string pointer() const {
        std::string s;
        for (const std::string& token : path_) appendEscaped(s += '/', token);
        if (leaf_) {
            const Open& o = open_.back();
            // `next` was already stepped past this element, hence the minus one.
            appendEscaped(s += '/', o.array ? std::to_string(o.next - 1) : o.key);
        }
        return s;
    }

private:
    struct Open {
        bool array;
        size_t next = 0;  // elements of an array so far
        std::string key;  // the last key of an object
    };
    std::string child() {
        Open& o = open_.back();
        return o.array ? std::to_string(o.next++) : o.key;
    }
    std::vector<Open> open_;
    std::vector<std::string> path_;  // of each open value but the outermost
    bool leaf_ = false;              // the place is a key or a plain value in the innermost open value
};

std::optional<float> readFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    // Compared as a double, since converting an out-of-range double to float is undefined: 1e39 is
    // refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int32_t> readInt(const Json& j) {
    // The parser stores a literal without a minus sign as unsigned, so that case goes first;
    // 3000000000 is above 2147483647 and yields nothing. A literal with a fraction, even 3.0, is
    // no integer and is refused below.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    if (!j.is_number_integer()) return std::nullopt;
    const auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(i);
}

template <int N>
std::optional<glm::vec<N, float>> readVector(const Json& j) {
    if (!j.is_array() || j.size() != N) return std::nullopt;
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) {
        auto f = readFloat(j[static_cast<size_t>(i)]);
        if (!f) return std::nullopt;
        v[i] = *f;
    }
    return v;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa"
std::optional<glm::vec4> readColour(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const auto& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Alpha stays 1 when there are just six digits: "#ff8000" gives (1, 128/255, 0, 1). The sizes
    // 7 and 9 leave an even number of digits, so s[i + 1] exists.
    glm::vec4 c(1.0f);
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[static_cast<int>(k)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return c;
}

const char* expected(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Bool: return "bool (true or false)";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vector2 [x, y]";
        case FieldKind::Vec3: return "vector3 [x, y, z]";
        case FieldKind::Vec4: return "vector4 [x, y, z, w] or a colour \"#rrggbb[aa]\"";
        default: return kindName(kind);
    }
}

template <class T>
std::optional<Value> asValue(std::optional<T> v) {
    return v ? std::optional<Value>(Value(*v)) : std::nullopt;
}
}  // namespace

std::string Where::pointer() const {
    // The root has no parent and gives the empty pointer, which stands for the whole file; each
    // step below it adds its token after its parent's.
    if (!up_) return {};
    std::string s = up_->pointer();
    s += '/';
    if (index_ != kNoIndex)
        s += std::to_string(index_);
    else
        appendEscaped(s, key_);
    return s;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::string: return "string " + inQuotes(j.get_ref<const std::string&>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "number " + j.dump();
        case Json::value_t::array: {
            std::string text = j.dump();
            // An array is quoted whole up to 40 characters, so a short vector shows its wrong
            // element; a longer one shows just its length.
            return text.size() <= 40 ? text : "array of " + std::to_string(j.size());
        }
        case Json::value_t::boolean: return j.get<bool>() ? "true" : "false";
        default: return j.type_name();
    }
}

std::optional<Value> readPlain(FieldKind kind, const Json& j, std::string& error) {
    std::optional<Value> v;
    switch (kind) {
        case FieldKind::Int:
            v = asValue(readInt(j));
            // is_number_integer() covers unsigned values too, so 3000000000 is named as out of
            // range, while 1.5 falls through to the general message at the end.
            if (!v && j.is_number_integer()) return error = "int out of range: " + j.dump(), std::nullopt;
            break;
        case FieldKind::Float:
            v = asValue(readFloat(j));
            if (!v && j.is_number()) return error = "float out of range: " + j.dump(), std::nullopt;
            break;
        case FieldKind::Bool:
            if (j.is_boolean()) v = Value(j.get<bool>());
            break;
        case FieldKind::String:
            if (j.is_string()) v = Value(j.get<std::string>());
            break;
        case FieldKind::Vec2: v = asValue(readVector<2>(j)); break;
        case FieldKind::Vec3: v = asValue(readVector<3>(j)); break;
        case FieldKind::Vec4:
            // The JSON type picks the converter: a malformed colour is not tried as a vector, and
            // both fail with the one message below.
            v = asValue(j.is_string() ? readColour(j) : readVector<4>(j));
            break;
        default: break;
    }
    if (!v) error = std::string("expected ") + expected(kind) + ", got " + describe(j);
    return v;
}

std::optional<Json> readJsonFile(const std::filesystem::path& path, const FileProblems& problems) {
    const FileText file = readRegularFile(path, kMaxJsonFileBytes);
    switch (file.status) {
        case FileText::Status::Ok: break;
        case FileText::Status::Missing: return problems.error({}, "the file is missing"), std::nullopt;
        case FileText::Status::NotRegular:
        case FileText::Status::TooLarge: return problems.error({}, "the file " + file.error), std::nullopt;
        case FileText::Status::Unreadable: return problems.error({}, "cannot read the file: " + file.error), std::nullopt;
    }
    // Values nest no deeper than the limit, so nothing that walks them (messages, copies) can
    // exhaust the stack.
    struct TooDeep {};
    ParsePlace place;
    // Memory run out (the reserve given back) ends the parse at its next value, from here, where
    // the half-built values unwind on the reserve: going on, a member list grown and copied would
    // fail in the destructor of an old copy, which cannot throw.
    auto limitDepth = [&place](int depth, Json::parse_event_t event, Json& parsed) {
        if (memory::ranOut()) throw std::bad_alloc();
        // The place is updated before the depth check, so the pointer in the message includes the
        // value that went too deep.
        place.follow(event, parsed);
        if (depth > kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(file.text, limitDepth);
    } catch (const TooDeep&) {
        // The place is already pointer text, not a Where, so this goes to the list directly.
        problems.list->error(problems.file, place.pointer(),
                             "values are nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        return std::nullopt;
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> "line 3, column 5: ..."
        std::string_view m = e.what();
        if (auto p = m.find("] "); p != std::string_view::npos) m.remove_prefix(p + 2);
        // 15 is the length of "parse error at "; messages that start otherwise keep their wording.
        if (m.starts_with("parse error at ")) m.remove_prefix(15);
        problems.error({}, "invalid JSON: " + std::string(m));
        return std::nullopt;
    }
}

bool expectObject(const Json& j, const Where& w, const FileProblems& problems, const char* what) {
    if (j.is_object()) return true;
    problems.error(w, std::string("expected ") + what + " (a JSON object), got " + describe(j));
    return false;
}

void rejectUnknownKeys(const Json& j, const Where& w, const FileProblems& problems,
                       std::initializer_list<std::string_view> known) {
    // `j` must be an object, as key() throws on other values. The loop goes on after a hit, so
    // each unknown key gets its own problem.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (auto k : known) ok = ok || k == it.key();
        if (!ok) problems.error(w / it.key(), "unknown key " + inQuotes(it.key()));
    }
}

}  // namespace eng
