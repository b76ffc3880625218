#pragma once
// Scene files as JSON for the level-data tests: read a fixture, find an object or component to
// break, and run the loader and the scene's registered checks on the result.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_scenes {

using nlohmann::json;

json fixtureScene(const std::string& name);  // tests/fixtures/scenes/NAME.json
// The object at "/Root/Child", the first of each name, as scene references name it.
json& objectAt(json& scene, std::string_view path);
json& componentOf(json& object, std::string_view type);
// The messages of every error: the scene's own load, then the checks registered for `sceneName`.
std::vector<std::string> checkProblems(const json& scene, const std::string& sceneName);

// The shipped content folder, and its scene NAME (content/scenes/NAME.json).
std::filesystem::path contentDir();
json contentScene(const std::string& name);
// The problems of the content checks on a content folder's assets and prefabs (the shipped one
// unless another is given) with these scenes, by name: each as "/Path: message" for a problem of
// an object, "FILE: message" for one of a file.
std::vector<std::string> contentCheckProblems(const std::map<std::string, json>& scenes,
                                              const std::filesystem::path& content = contentDir());

}  // namespace testing_scenes
