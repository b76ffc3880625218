#pragma once
// Scene files as JSON for the level-data tests: read a fixture, find an object or component to
// break, and run the loader and the scene's registered checks on the result.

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

}  // namespace testing_scenes
