/*
 * Carries key and gamepad bindings between eng::KeyBindings and a JSON file. Loading edits a copy
 * of the default controls, one section at a time, and hands it over only when the whole document
 * has passed; a false from the callback tells SettingsFile that the document is no good. Saving
 * writes the same two sections back by control id.
 */
#include "app/controls_file.h"

#include <spdlog/spdlog.h>

namespace app {

using nlohmann::json;

namespace {

// One control's list of names into `out`; false when it is not a list of names that `parse` knows.
template <class T, class Parse>
bool readNames(const json& list, std::vector<T>& out, Parse parse) {
    if (!list.is_array()) return false;
    // The list replaces the defaults rather than adding to them; an empty list leaves the control
    // with no binding of that kind.
    out.clear();
    for (const json& name : list) {
        const auto v = name.is_string() ? parse(name.get<std::string>()) : std::nullopt;
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}

bool readSection(const json& j, const char* section, std::vector<eng::Control>& controls) {
    if (!j.contains(section)) return true;
    if (!j[section].is_object()) return false;
    for (const auto& item : j[section].items()) {
        const std::string& id = item.key();
        auto c = std::find_if(controls.begin(), controls.end(), [&](const eng::Control& x) { return x.id == id; });
        if (c == controls.end()) return false;
        const bool read = section == std::string_view("keys") ? readNames(item.value(), c->keys, eng::keyFromName)
                                                              : readNames(item.value(), c->pad, eng::padInputFromName);
        if (!read) return false;
    }
    return true;
}

}  // namespace

ControlsFile::ControlsFile(std::filesystem::path dir) : file_(std::move(dir) / "controls.json", "controls") {}

void ControlsFile::load(eng::KeyBindings& bindings) {
    // Done before the file is read, so a missing or refused file leaves the defaults in place.
    bindings.reset();
    file_.load([&](const json& j) {
        std::vector<eng::Control> controls = bindings.defaults();
        if (!j.is_object() || !readSection(j, "keys", controls) || !readSection(j, "gamepad", controls)) return false;
        // Conflicts can only be judged once both sections are in, since a control left out still
        // holds its default keys.
        if (auto problem = bindings.problem(controls)) {
            spdlog::warn("controls {}: {}", file_.file().string(), *problem);
            return false;
        }
        return bindings.set(std::move(controls));
    });
}

void ControlsFile::save(const eng::KeyBindings& bindings) {
    json keys = json::object(), pad = json::object();
    for (const eng::Control& c : bindings.controls()) {
        // Starting from an array makes a control without keys come out as [], which readNames()
        // accepts; a null would be refused.
        json& k = keys[c.id] = json::array();
        for (eng::Key key : c.keys) k.push_back(eng::keyName(key));
        json& p = pad[c.id] = json::array();
        for (eng::PadInput input : c.pad) p.push_back(eng::padInputName(input));
    }
    file_.save({{"keys", keys}, {"gamepad", pad}});
}

}  // namespace app
