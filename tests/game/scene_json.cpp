/*
 * Turns scene JSON held in memory into the list of error messages the engine gives for it, so a
 * test can edit a scene and see what is reported. objectAt and componentOf return references into
 * the caller's document, so an edit made through them is part of what the check functions later
 * write out. Both check functions save the JSON to a temporary file, build the scene from it and
 * delete the file, then pass on to the further checks only a scene whose load was ok. Problems
 * from assets, loading and checks gather in one list in that order.
 */
#include "tests/game/scene_json.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/checks.h"
#include "engine/scenefile/content_scenes.h"
#include "engine/scenefile/scene_loader.h"

namespace testing_scenes {

namespace {
const std::filesystem::path kFixtures = FL_FIXTURES_DIR;
const std::filesystem::path kContent = FL_CONTENT_DIR;

// The process id keeps test processes that run side by side off each other's files. Within one
// process the same name gives the same path, so a caller must be done with the file before it
// writes that name again.
std::filesystem::path written(const json& scene, const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("level_data_" + name + "_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the loader finds the
    // whole text on disk.
    std::ofstream(file) << scene.dump();
    return file;
}
}  // namespace

// A missing file leaves nothing to read, and the parse throws instead of returning an empty scene.
json fixtureScene(const std::string& name) {
    std::ifstream in(kFixtures / "scenes" / (name + ".json"));
    return json::parse(in);
}

// Walks down one name at a time. For "/Root/Child" start is 1 and end 5, giving "Root"; then start
// is 6 and end 11, giving "Child"; start becomes 12, past the size of 11, and the walk stops.
json& objectAt(json& scene, std::string_view path) {
    json* found = nullptr;
    size_t start = 1;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // An object without children yields a null here, which iterates zero times, so the path
        // ends in the throw below.
        json& list = found ? (*found)["children"] : scene["objects"];
        json* next = nullptr;
        for (auto& o : list)
            if (o["name"] == name) {
                next = &o;
                break;
            }
        if (!next) throw std::runtime_error("no object " + std::string(path));
        found = next;
        start = end + 1;
    }
    // Reached with an empty path, for which the loop never runs.
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

// Gives the first component of the type; a second one of the same type on the object is not
// reachable this way.
json& componentOf(json& object, std::string_view type) {
    for (auto& c : object["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no component " + std::string(type));
}

std::vector<std::string> checkProblems(const json& scene, const std::string& sceneName) {
    const auto file = written(scene, sceneName);
    eng::ProblemList problems;
    auto assets = eng::loadAssetLibrary(kFixtures, problems);
    eng::LoadedScene loaded = eng::buildScene({kFixtures, file, assets}, {.recordOrigins = true});
    std::filesystem::remove(file);
    problems.append(loaded.problems);
    // A scene that failed to load reports its load errors alone.
    if (loaded.ok()) eng::runSceneChecks(sceneName, loaded, problems);
    std::vector<std::string> out;
    for (const auto& p : problems.errors()) out.push_back(p.message);
    return out;
}

std::filesystem::path contentDir() { return kContent; }

json contentScene(const std::string& name) {
    std::ifstream in(kContent / "scenes" / (name + ".json"));
    return json::parse(in);
}

std::vector<std::string> contentCheckProblems(const std::map<std::string, json>& scenes,
                                              const std::filesystem::path& content) {
    eng::ProblemList problems;
    auto assets = eng::loadAssetLibrary(content, problems);
    std::vector<eng::LoadedScene> loaded;
    // `clean` keeps pointers to the elements of `loaded`. Without this reserve a later push_back
    // could move the elements and leave those pointers dangling.
    loaded.reserve(scenes.size());
    std::vector<std::pair<std::string, const eng::LoadedScene*>> clean;
    for (const auto& [name, scene] : scenes) {
        const auto file = written(scene, name);
        loaded.push_back(eng::buildScene({content, file, assets}, {.recordOrigins = true}));
        std::filesystem::remove(file);
        problems.append(loaded.back().problems);
        if (loaded.back().ok()) clean.emplace_back(name, &loaded.back());
    }
    // The flag compares counts, not names: it is true when as many scenes loaded cleanly as
    // buildScenes() lists.
    eng::runContentChecks(content, assets.get(), clean, clean.size() == eng::buildScenes().size(), problems);
    std::vector<std::string> out;
    // A message that already starts with "/" carries its object path and stays as it is; one with
    // neither a pointer nor a path gets its file in front.
    for (const auto& p : problems.errors()) out.push_back(p.pointer.empty() && p.message[0] != '/' ? p.file + ": " + p.message : p.message);
    return out;
}

}  // namespace testing_scenes
