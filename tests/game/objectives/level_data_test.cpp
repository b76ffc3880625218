// The level-data checks of the objectives, as `furrowline validate` runs them on the gameplay
// scene: the objectives' test scene, read as a gameplay scene, shows only the problems it holds on
// purpose, and each way of breaking the contract is reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/case_names.h"
#include "tests/game/scene_json.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Runs the gameplay scene's checks on the objectives' test scene, which breaks a few rules
// deliberately. The first test pins down those known problems; the parameterised one applies a
// table row's edit to a newly loaded scene, drops the known problems from the result and looks at
// what was added. Edits go through helpers that return references into the JSON, or that erase by
// type or name. If the scene gains another deliberate problem, kOnPurpose must gain it too, or the
// broken cases will count it as theirs.
json objectivesScene() { return testing_scenes::fixtureScene("Objectives"); }

json& at(json& scene, const std::string& path) { return testing_scenes::objectAt(scene, path); }

json& component(json& o, std::string_view type) { return testing_scenes::componentOf(o, type); }

// Erases the first component of that type and leaves at once, since the iterator is no longer
// valid. It throws when there is none, so a row that no longer fits the scene fails at the edit
// with a clear reason.
void eraseComponent(json& o, std::string_view type) {
    auto& all = o["components"];
    for (auto it = all.begin(); it != all.end(); ++it)
        if ((*it)["type"] == type) return void(all.erase(it));
    throw std::runtime_error("no component " + std::string(type));
}

// Looks only at direct children, by name, and throws like eraseComponent when nothing matches.
void eraseChild(json& parent, std::string_view name) {
    auto& all = parent["children"];
    for (auto it = all.begin(); it != all.end(); ++it)
        if ((*it)["name"] == name) return void(all.erase(it));
    throw std::runtime_error("no child " + std::string(name));
}

// The scene is judged under the name "GamePlay", whichever scene it was loaded from, so the
// gameplay rules apply to it.
std::vector<std::string> problemsOf(const json& scene) { return testing_scenes::checkProblems(scene, "GamePlay"); }

// The test scene puts areas and a surface where they never act, for the behaviours to show it.
const char* const kOnPurpose[] = {"WheatAREA in level 12 never shows the field bar",
                                  "CornAREA in level 14 never shows the field bar",
                                  "/Levels/L4/Bed: LevelFail counts only on surfaces tagged"};

// The order of the problems is left open, but their number is not: a fourth problem, or one of the
// three gone, fails the test.
TEST(ObjectivesLevelData, TheTestSceneHoldsOnlyItsDeliberateProblems) {
    EXPECT_THAT(
        problemsOf(objectivesScene()),
        UnorderedElementsAre(HasSubstr(kOnPurpose[0]), HasSubstr(kOnPurpose[1]), HasSubstr(kOnPurpose[2])));
}

// Unlike a count of one, the problem text here may match several messages, as one edit can be
// reported for more than one object.
struct Breakage {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* problem;
};

// The double braces matter: a single pair inside a list makes the object {"ref": path}, while
// {"ref", path} alone would make an array of two strings.
json ref(const char* path) {
    return {{"ref", path}};
}

// A route needs one child more than the level has checkpoints, for the stretch to the final place:
// with C2 gone, 2 children stand against 2 checkpoints. The first mode's list covers levels 0 to
// 24, so erase(24) leaves 24 entries; the second mode's starts at level 15, so its entry 0 belongs
// to level 15 and ten entries reach level 24. Pushing a null there is enough to be counted, giving
// 11.
const Breakage kBreakages[] = {
    {"a checkpoint without its trigger",
     [](json& s) { at(s, "/Levels/L0/CP0")["components"] = json::array(); },
     "/Levels/L0/CP0: is tagged \"CheckPoint\" but has no trigger collider"},
    {"a solid hazard", [](json& s) { at(s, "/Levels/L0/Hazard")["components"][0]["isTrigger"] = false; },
     "/Levels/L0/Hazard: is tagged \"respawn\" but has no trigger collider"},
    {"a route level without a parking marker",
     [](json& s) { at(s, "/Levels/L0/ParkingSpot")["tag"] = "Untagged"; },
     "level 0 has a route (DirectionArrow.finalDest_OffRoad[0]) and needs one object tagged \"parkingg\", "
     "has 0"},
    {"two parking markers in a level", [](json& s) { at(s, "/Levels/L0/Sign")["tag"] = "parkingg"; },
     "needs one object tagged \"parkingg\", has 2"},
    {"a second-mode route without a parking marker",
     [](json& s) { at(s, "/Levels/L15/ParkingSpot")["tag"] = "Untagged"; },
     "level 15 has a route (DirectionArrow.finalDest_City[0])"},
    {"a route that ends at its last checkpoint", [](json& s) { eraseChild(at(s, "/Levels/L0/Route"), "C2"); },
     "DirectionArrow.finalDest_OffRoad[0] has 2 children for 2 checkpoints"},
    {"a first-mode route missing",
     [](json& s) { component(at(s, "/Arrow"), "DirectionArrow")["finalDest_OffRoad"].erase(24); },
     "DirectionArrow.finalDest_OffRoad needs 25 entries (levels 0 to 24), has 24"},
    {"a second-mode route too many",
     [](json& s) { component(at(s, "/Arrow"), "DirectionArrow")["finalDest_City"].push_back(nullptr); },
     "DirectionArrow.finalDest_City needs 10 entries (levels 15 to 24), has 11"},
    {"an untagged marker template", [](json& s) { at(s, "/Templates/Marker")["tag"] = "Untagged"; },
     "DirectionArrow.arrowIcon needs a marker template tagged \"yellowicon\""},
    {"checkpoints and no arrow",
     [](json& s) {
         // Takes out the whole arrow object and leaves the checkpoints in place, as the rule
         // concerns the two together.
         auto& roots = s["objects"];
         roots.erase(
             std::find_if(roots.begin(), roots.end(), [](const json& o) { return o["name"] == "Arrow"; }));
     },
     "has checkpoints but no DirectionArrow"},
    {"four hearts", [](json& s) { component(at(s, "/Tractor"), "forReSpawn")["hearts"].erase(4); },
     "forReSpawn needs five hearts and five redHearts, has 4 and 5"},
    {"a red heart that cannot play its loss",
     [](json& s) { eraseComponent(at(s, "/HUD/Hearts/H2/Red"), "Animator"); },
     "forReSpawn.redHearts[2] needs an animation controller"},
    {"a failure panel of its own",
     [](json& s) { component(at(s, "/Tractor"), "forReSpawn")["lvlFail"] = ref("/HUD/RateUs"); },
     "forReSpawn.lvlFail must be UIScript.lvlFail, the panel with the LevelFailedPanel"},
    {"a failure panel that cannot say every reason",
     [](json& s) {
         // Held by reference, so both assignments reach the scene. The two lines given would cover
         // only the first two of the four reasons.
         json& panel = component(at(s, "/HUD/FailPanel"), "LevelFailedPanel");
         panel["reasonText"] = ref("/HUD/Coins");
         panel["reasons"] = json::array({"", "Out of hearts"});
     },
     "LevelFailedPanel.reasons needs 4 lines (none, out of hearts, a crash, dropped cargo), has 2"},
    {"a coupling straight in the level group",
     [](json& s) {
         // Copied by value before the erase: a reference into the trailer's children would no
         // longer be valid when the coupling is added to the level.
         json coupling = at(s, "/Levels/L3/LooseTrailer/Coupling");
         eraseChild(at(s, "/Levels/L3/LooseTrailer"), "Coupling");
         at(s, "/Levels/L3")["children"].push_back(coupling);
     },
     "/Levels/L3/Coupling: \"AttachTrigger\" must be a direct child of the loose trailer's root"},
    {"an attached trailer without a body",
     [](json& s) { eraseComponent(at(s, "/Tractor/TrailerBody"), "Rigidbody"); },
     "] needs children 4, 5 (with a body) and 6 for the hitching levels"},
    {"a tractor without a hitch sensor",
     [](json& s) { eraseComponent(at(s, "/Tractor/HitchSensor"), "TrailerAttachScr"); },
     "] has no hitch sensor (TrailerAttachScr)"},
    {"a patch that cannot show its work",
     [](json& s) { eraseComponent(at(s, "/Levels/L13/Field/Patch0"), "MeshRenderer"); },
     "/Levels/L13/Field/Patch0: a patch needs a box trigger collider and a mesh renderer"},
    {"a sprayer level with patches that cannot grow",
     [](json& s) {
         // The patches stay as they are; adding a sprayer to the level is what brings them under
         // the rule for growing crops, and they have none of the four children it asks for.
         at(s, "/Levels/L13")["children"].push_back(
             {{"name", "Boom"}, {"tag", "Sprayer"}, {"components", {{{"type", "BoxCollider"}}}}});
     },
     "a sprayer or harvester patch needs four children with a ScaleTween, has 0"},
    {"a misnamed field area", [](json& s) { at(s, "/Levels/L13/CornAREA")["name"] = "CornArea"; },
     "a field area must be named WheatAREA, SunflowerAREA, CornAREA, RiceAREA or CottonAREA"},
    {"an implement that touches nothing",
     [](json& s) { at(s, "/Implements/Plough")["components"] = json::array(); },
     "the implement tagged \"Plougher\" needs a collider to work the patches"},
    {"a parking bar that is not an image",
     [](json& s) { component(at(s, "/Levels/L1/Zone"), "Parking")["parkingBar"] = ref("/HUD/Coins"); },
     "Parking.parkingBar needs a fill image inside the bar's panel"},
    {"traffic without its path mover", [](json& s) { eraseComponent(at(s, "/Levels/L4/Car"), "PathMover"); },
     "traffic needs a PathMover with waypoints and a trigger collider"},
};

class BrokenObjectivesData : public testing::TestWithParam<Breakage> {};

// Loads its own copy of the scene, so an edit that removes whole objects does not reach the next
// case.
TEST_P(BrokenObjectivesData, IsReported) {
    json scene = objectivesScene();
    GetParam().breakIt(scene);
    // Each break adds its own problem (once per object it touches) and nothing else.
    std::vector<std::string> added;
    // A problem is kept when none of the deliberate ones occurs in its text; npos means that the
    // piece was not found.
    for (const auto& p : problemsOf(scene))
        if (std::none_of(std::begin(kOnPurpose), std::end(kOnPurpose),
                         [&](const char* k) { return p.find(k) != p.npos; }))
            added.push_back(p);
    // Both halves are needed: Each() holds for an empty list too, so without the first an edit
    // that goes unreported would pass.
    EXPECT_THAT(added, testing::AllOf(testing::Not(testing::IsEmpty()),
                                      testing::Each(HasSubstr(GetParam().problem))));
}

// The labels supply the case names, which must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenObjectivesData, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& p) { return testing_names::caseName(p.param.what); });

}  // namespace
