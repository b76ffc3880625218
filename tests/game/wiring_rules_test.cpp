// The wiring the shipped scenes need, as `furrowline validate` checks it: the real content passes,
// and each way of breaking a rule is named on the object it concerns.

#include <cctype>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/scene_json.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

std::map<std::string, json> shippedScenes() {
    std::map<std::string, json> scenes;
    for (const char* name : {"Splash", "Menu", "GamePlay"}) scenes[name] = testing_scenes::contentScene(name);
    return scenes;
}

json& object(json& scene, std::string_view path) { return testing_scenes::objectAt(scene, path); }

TEST(WiringRules, TheShippedScenesKeepThem) {
    EXPECT_THAT(testing_scenes::contentCheckProblems(shippedScenes()), ElementsAre());
}

struct Breakage {
    const char* what;
    const char* scene;
    std::function<void(json&)> breakIt;
    const char* problem;
};

const Breakage kBreakages[] = {
    {"the farmer tagged as the vehicle", "GamePlay", [](json& s) { object(s, "/Farmer")["tag"] = "Player"; },
     "/Farmer: tagged \"Player\" but not a vehicle (only the player's vehicle carries it)"},
};

class BrokenWiring : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenWiring, IsNamed) {
    auto scenes = shippedScenes();
    GetParam().breakIt(scenes.at(GetParam().scene));
    EXPECT_THAT(testing_scenes::contentCheckProblems(scenes), ElementsAre(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenWiring, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& p) {
                             std::string n = p.param.what;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
