/*
 * Gathers the problems of a content folder in one pass: assets first, then the chosen scenes one
 * at a time, then checks across them. A failure is recorded and the pass goes on, so one run
 * reports as much as it can.
 */
#include "engine/scenefile/validation.h"

#include <algorithm>

#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/checks.h"
#include "engine/scenefile/content_scenes.h"

namespace eng {

namespace {
const BuildScene* findBuildScene(std::string_view name) {
    const auto& all = buildScenes();
    auto it = std::find_if(all.begin(), all.end(), [&](const BuildScene& s) { return s.name == name; });
    return it == all.end() ? nullptr : &*it;
}

std::string buildSceneNames() {
    std::string names;
    for (const auto& s : buildScenes()) names += (names.empty() ? "" : ", ") + s.name;
    return names;
}
}  // namespace

ValidationResult validateContent(const std::filesystem::path& contentDir, const std::vector<std::string>& scenes) {
    ValidationResult result;
    std::shared_ptr<const AssetLibrary> assets = loadAssetLibrary(contentDir, result.problems);
    std::vector<const BuildScene*> chosen;
    for (const auto& name : scenes) {
        if (const BuildScene* s = findBuildScene(name))
            chosen.push_back(s);
        else
            result.problems.error({}, {}, "no scene named \"" + name + "\" in the build (" + buildSceneNames() + ")");
    }
    // Tests the request, not chosen: if every given name is unknown, nothing is loaded instead of
    // the whole build.
    if (scenes.empty())
        for (const auto& s : buildScenes()) chosen.push_back(&s);
    std::vector<LoadedScene> loaded;
    // clean keeps pointers into loaded, so the vector must not reallocate while the loop fills it.
    loaded.reserve(chosen.size());
    std::vector<std::pair<std::string, const LoadedScene*>> clean;
    for (const BuildScene* s : chosen) {
        // Counted before loading, so a scene that fails still counts; a name given twice counts
        // twice.
        ++result.scenes;
        loaded.push_back(buildScene({contentDir, buildSceneFile(contentDir, *s), assets}, {.recordOrigins = true}));
        result.problems.append(loaded.back().problems);
        if (!loaded.back().ok()) continue;
        runSceneChecks(s->name, loaded.back(), result.problems);
        clean.emplace_back(s->name, &loaded.back());
    }
    // True only when every build scene loaded cleanly: with three in the build and one requested,
    // it is false.
    const bool whole = std::all_of(buildScenes().begin(), buildScenes().end(), [&](const BuildScene& b) {
        return std::any_of(clean.begin(), clean.end(), [&](const auto& c) { return c.first == b.name; });
    });
    runContentChecks(contentDir, assets.get(), clean, whole, result.problems);
    return result;
}

}  // namespace eng
