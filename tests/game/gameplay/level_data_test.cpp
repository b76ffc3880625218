// The level-data checks of the gameplay scene, as `furrowline validate` runs them: the test scene
// passes, and each way of breaking the contract is reported.

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/case_names.h"
#include "tests/game/scene_json.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the gameplay scene to its contract from both sides: untouched, the scene must give an
// empty list of problems, and after one edit it must give a single problem with the expected words
// in it. Each row of the table carries a label, a function that edits the scene's JSON in place
// and a piece of the message. The parameterised test loads the scene anew for a row, applies the
// edit and runs the check, so rows cannot affect one another and their order does not matter.
json fixtureScene() { return testing_scenes::fixtureScene("GamePlay"); }

// Adds the leading slash, so the rows can name a root object bare.
json& object(json& scene, std::string_view name) { return testing_scenes::objectAt(scene, "/" + std::string(name)); }

json& component(json& o, std::string_view type) { return testing_scenes::componentOf(o, type); }

// Removes the first root object of that name and returns at once, because erasing invalidates the
// iterator. A name that is not found leaves the scene as it was, and the case then fails for want
// of its problem.
void eraseRoot(json& scene, std::string_view name) {
    auto& all = scene["objects"];
    for (auto it = all.begin(); it != all.end(); ++it)
        if ((*it)["name"] == name) return void(all.erase(it));
}

std::vector<std::string> problemsOf(const json& scene) { return testing_scenes::checkProblems(scene, "GamePlay"); }

TEST(GamePlayLevelData, TheTestSceneKeepsTheContract) { EXPECT_THAT(problemsOf(fixtureScene()), ElementsAre()); }

// The problem text is matched as a substring, so it can leave out the parts of a message that do
// not matter to the case.
struct Breakage {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* problem;
};

// The per-level lists hold 25 entries, so one erased gives 24 and one pushed gives 26; the check
// wants the exact number, and both directions have rows. Which index goes makes no difference to a
// count. The row for tractorArr[1] keeps four entries and points one at an object that is no
// vehicle, so the entry is reported and not the length.
const Breakage kBreakages[] = {
    {"a level too few", [](json& s) { object(s, "Levels")["children"].erase(24); },
     "UIScript.LevelsParent needs 25 children, has 24"},
    {"a vehicle start too many",
     [](json& s) { object(s, "VehicleStarts")["children"].push_back({{"name", "Extra"}}); },
     "UIScript.posParent needs 25 children, has 26"},
    {"a farmer start too few", [](json& s) { object(s, "FarmerStarts")["children"].erase(0); },
     "UIScript.farmerPOSParent needs 25 children, has 24"},
    {"an environment missing", [](json& s) { component(object(s, "Game"), "UIScript")["envLevl"].erase(3); },
     "UIScript.envLevl needs 25 entries, has 24"},
    {"a props group missing", [](json& s) { component(object(s, "Game"), "UIScript")["props"].erase(3); },
     "UIScript.props needs 25 entries, has 24"},
    {"an objective missing", [](json& s) { component(object(s, "Game"), "UIScript")["objTextArray"].erase(0); },
     "UIScript.objTextArray needs 25 entries, has 24"},
    {"an objective line missing",
     [](json& s) {
         // Pushes a component with a single line, so the message counts 1 against the 25 needed.
         object(s, "Game")["components"].push_back(
             {{"type", "ObjectiveProgress"}, {"lines", json::array({"Plough the wheat field"})}});
     },
     "ObjectiveProgress.lines needs 25 entries, has 1"},
    {"a reward too many", [](json& s) { component(object(s, "Game"), "UIScript")["scoreArray"].push_back(5); },
     "UIScript.scoreArray needs 25 entries, has 26"},
    {"a vehicle missing", [](json& s) { component(object(s, "Game"), "UIScript")["tractorArr"].erase(3); },
     "UIScript.tractorArr needs 4 entries, has 3"},
    {"a vehicle without a body",
     [](json& s) { component(object(s, "Game"), "UIScript")["tractorArr"][1] = {{"ref", "/Guidance"}}; },
     "UIScript.tractorArr[1] needs a vehicle with a body"},
    {"no click sound", [](json& s) { eraseRoot(s, "ClickSound"); },
     "needs an object named \"ClickSound\" with an audio source"},
    {"no music", [](json& s) { eraseRoot(s, "AudioSource"); },
     "needs an object named \"AudioSource\" with an audio source"},
    {"no door sound", [](json& s) { eraseRoot(s, "Door_Open"); },
     "needs an object named \"Door_Open\" with an audio source"},
    {"no footsteps", [](json& s) { eraseRoot(s, "Foot_Steps"); },
     "needs an object named \"Foot_Steps\" with an audio source"},
    {"the door trigger untagged", [](json& s) { object(s, "DoorTrigger")["tag"] = "Untagged"; },
     "needs a trigger collider named and tagged \"DoorTrigger\""},
    {"a camera rig without its camera",
     [](json& s) { component(object(s, "Farmer"), "TractorEntry")["Kelm_Cam"] = {{"ref", "/FarmerCam"}}; },
     "TractorEntry.Kelm_Cam needs a camera rig with a ChaseCamera"},
    {"no coin label", [](json& s) { component(object(s, "Rewards"), "RewardManager").erase("coinText"); },
     "RewardManager has no coinText"},
    {"no reward manager", [](json& s) { eraseRoot(s, "Rewards"); }, "needs exactly one RewardManager, has 0"},
};

class BrokenLevelData : public testing::TestWithParam<Breakage> {};

// Exactly one problem is allowed, so a row must break one rule without upsetting another: an edit
// with side effects shows up here as an extra entry.
TEST_P(BrokenLevelData, IsReported) {
    json scene = fixtureScene();
    GetParam().breakIt(scene);
    EXPECT_THAT(problemsOf(scene), ElementsAre(HasSubstr(GetParam().problem)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevelData, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& p) { return testing_names::caseName(p.param.what); });

}  // namespace
