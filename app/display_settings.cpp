/*
 * Translates eng::DisplayMode to and from JSON, and reads sizes typed as text. Both ways in share
 * validSide(), so the file and the command line accept the same range. One bad value rejects the
 * whole document, and load() then returns plain defaults, not a mix.
 */
#include "app/display_settings.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

bool validSide(int v) { return v >= kMinSide && v <= kMaxSide; }

// The settings a JSON document holds; nullopt when it is not such a document. Missing keys keep
// their defaults, so a file from an older build still reads.
std::optional<eng::DisplayMode> fromJson(const json& j) {
    if (!j.is_object()) return std::nullopt;
    eng::DisplayMode m;
    if (j.contains("mode")) {
        const auto mode = j["mode"].is_string() ? eng::windowModeFromName(j["mode"].get<std::string>()) : std::nullopt;
        if (!mode) return std::nullopt;
        m.mode = *mode;
    }
    for (auto [key, side] : {std::pair{"width", &m.width}, std::pair{"height", &m.height}}) {
        if (!j.contains(key)) continue;
        // The type is tested first because get<int>() throws on a string; a fraction such as
        // 1280.5 is refused too.
        if (!j[key].is_number_integer() || !validSide(j[key].get<int>())) return std::nullopt;
        *side = j[key].get<int>();
    }
    if (j.contains("vsync")) {
        if (!j["vsync"].is_boolean()) return std::nullopt;
        m.vsync = j["vsync"].get<bool>();
    }
    return m;
}

}  // namespace

DisplaySettingsFile::DisplaySettingsFile(fs::path dir) : file_(std::move(dir) / "display.json", "display settings") {}

eng::DisplayMode DisplaySettingsFile::load() {
    std::optional<eng::DisplayMode> m;
    // The assignment keeps the result for the return below, while its bool tells SettingsFile
    // whether the document was usable.
    file_.load([&](const json& j) { return bool(m = fromJson(j)); });
    return m.value_or(eng::DisplayMode{});
}

void DisplaySettingsFile::save(const eng::DisplayMode& m) {
    file_.save({{"mode", eng::windowModeName(m.mode)}, {"width", m.width}, {"height", m.height}, {"vsync", m.vsync}});
}

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole piece must be digits: "1280x720x2" splits at the first 'x' into "1280" and
        // "720x2", and the second stops short of its end. "1280x" fails on the empty half.
        if (ec != std::errc() || end != s.data() + s.size() || !validSide(v)) return std::nullopt;
        return v;
    };
    const auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

}  // namespace app
