// The wiring the shipped scenes need, as `furrowline validate` checks it: the real content passes,
// and each way of breaking a rule is named on the object it concerns.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/case_names.h"
#include "tests/game/scene_json.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

// Reads the files anew at each call, so what one case breaks never reaches the next. The keys
// become the scene names the checks are given.
std::map<std::string, json> shippedScenes() {
    std::map<std::string, json> scenes;
    for (const char* name : {"Splash", "Menu", "GamePlay"}) scenes[name] = testing_scenes::contentScene(name);
    return scenes;
}

json& object(json& scene, std::string_view path) { return testing_scenes::objectAt(scene, path); }

json& component(json& scene, std::string_view path, std::string_view type) {
    return testing_scenes::componentOf(object(scene, path), type);
}

// Returns the list inside the scene itself, so callers can erase bindings from it or change an
// argument in place.
json& clicks(json& scene, std::string_view path) { return component(scene, path, "Button")["onClick"]; }

// Takes the bindings to `handler` out of the button's click list.
void unbind(json& scene, std::string_view path, std::string_view handler) {
    // Removes every binding to the handler, not just the first, and leaves bindings to other
    // handlers in their order.
    json& list = clicks(scene, path);
    // erase returns the iterator after the removed element, so the loop steps on by itself only
    // when it keeps one. Stepping after an erase would skip the next binding.
    for (auto it = list.begin(); it != list.end();) it = (*it)["handler"] == handler ? list.erase(it) : it + 1;
}

// An empty ElementsAre matches only an empty list, and on failure it prints the messages that were
// found.
TEST(WiringRules, TheShippedScenesKeepThem) {
    EXPECT_THAT(testing_scenes::contentCheckProblems(shippedScenes()), ElementsAre());
}

// One way to break a scene. `what` also becomes the test's name, `scene` must be a key of
// shippedScenes() or at() throws, `breakIt` edits the scene in place, and `problem` is the
// complete message expected.
struct Breakage {
    const char* what;
    const char* scene;
    std::function<void(json&)> breakIt;
    const char* problem;
};

// Each edit must cause exactly one problem, since the test compares the whole list. It must also
// leave the scene loadable: a scene that fails to load is kept from the content checks and adds
// its load errors to the list instead.
const Breakage kBreakages[] = {
    {"the farmer tagged as the vehicle", "GamePlay", [](json& s) { object(s, "/Farmer")["tag"] = "Player"; },
     "/Farmer: tagged \"Player\" but not a vehicle (only the player's vehicle carries it)"},
    {"a horn that sounds nothing", "GamePlay",
     [](json& s) {
         // Press and release are both emptied, as the expected message is about a button that
         // binds no handler at all.
         json& honk = component(s, "/HUD/Driving/Horn/Honk", "Button");
         honk["onPointerDown"] = honk["onPointerUp"] = json::array();
     },
     "/HUD/Driving/Horn/Honk: a button that does nothing: it binds no handler and nothing reads it held"},
    {"a walking button that walks nobody", "GamePlay",
     [](json& s) {
         // Takes off only the WalkButton and leaves the object's other components, so the button
         // is still there but no longer walks him.
         json& list = object(s, "/HUD/FootControls/WalkUp")["components"];
         for (auto it = list.begin(); it != list.end();) it = (*it)["type"] == "WalkButton" ? list.erase(it) : it + 1;
     },
     "/HUD/FootControls/WalkUp: a button that does nothing: it binds no handler and nothing reads it held"},
    {"a horn that sounds the engine", "GamePlay",
     [](json& s) { component(s, "/HUD/Driving/Horn/Honk", "Sound")["obj"] = {{"ref", "/EngineSound"}}; },
     "content/audio/horn.wav: nothing plays the sound \"Horn\""},
    {"a reward button that asks for no advert", "Menu", [](json& s) { unbind(s, "/Menu/Garage/Popup/WatchAd", "ShowRewaredAd"); },
     "/Menu/Garage/Popup/WatchAd: a reward button must ask for the advert (RewaredAdsEvents.ShowRewaredAd)"},
    {"a reward button that sets no reward id", "Menu", [](json& s) { unbind(s, "/Menu/Shortage/Watch", "GetId"); },
     "/Menu/Shortage/Watch: a reward button must set its reward id (IdSetter.GetId with the id)"},
    {"the scene's relay past the dispatch", "GamePlay",
     [](json& s) {
         // The relay stays active and bound, but to another handler than
         // RewardManager.OnEndRewardedAds. That sets this case apart from the relay bound to
         // nothing, and the problem is named on the reward button, not on the relay.
         component(s, "/Rewards", "RewaredAdsEvents")["onRewardedAdsDisplayed"] =
             json::parse(R"([{"target": {"ref": "@ui"}, "type": "UIScript", "handler": "Get_2X"}])");
     },
     "/HUD/SuccessDialog/TwoX: a reward button, but no active reward relay (RewaredAdsEvents) passes rewards on to "
     "RewardManager.OnEndRewardedAds"},
    {"the scene's relay inactive", "Menu", [](json& s) { object(s, "/Rewards")["active"] = false; },
     "/Menu/Garage/Popup/WatchAd: a reward button, but no active reward relay (RewaredAdsEvents) passes rewards on to "
     "RewardManager.OnEndRewardedAds"},
    {"a relay bound to nothing", "Menu",
     [](json& s) { component(s, "/Menu/Shortage", "RewaredAdsEvents")["onRewardedAdsDisplayed"] = json::array(); },
     "/Menu/Shortage: a reward relay that passes rewards on to nothing"},
    {"a mode button that chooses no mode", "Menu", [](json& s) { unbind(s, "/Menu/Missions/Modes/Free", "ModeSelected"); },
     "/Menu/Missions/Modes/Free: a mode button must choose a mode (MissionSelection.ModeSelected with 0 to 1)"},
    {"a mode past the mode panels", "Menu", [](json& s) { clicks(s, "/Menu/Missions/Modes/OffRoad")[0]["arg"] = 2; },
     "/Menu/Missions/Modes/OffRoad: a mode button must choose a mode (MissionSelection.ModeSelected with 0 to 1)"},
    {"a mode button that stops at the mode", "Menu", [](json& s) { unbind(s, "/Menu/Missions/Modes/Career", "freeCareerMode"); },
     "/Menu/Missions/Modes/Career: a mode button must lead on to the time of day (MissionSelection.freeCareerMode)"},
    {"a seed drill whose lift follows the plough's buttons", "GamePlay",
     [](json& s) {
         // Overrides are keyed first by the path below the vehicle, then by component and field.
         // The seeder keeps its lift, but the lift now follows the plough's buttons, so the
         // seeder's own Raise no longer reaches it.
         object(s, "/Vehicles/Tractor2")["overrides"]["Implements/Seeder"]["ImplementLift.controls"] = {
             {"ref", "/HUD/Driving/Implements/Plough"}};
     },
     "/Vehicles/Tractor2/Implements/Seeder: an implement that Raise at /HUD/Driving/Implements/Seeder would not lift "
     "(it needs an ImplementLift following those buttons)"},
    {"a plough's buttons switching what has no lift", "GamePlay",
     [](json& s) {
         // Replaces the second machine with the object that holds the implements. The problem is
         // named on that object, the one the buttons would fail to lift.
         component(s, "/HUD/Driving/Implements/Plough", "BtnsController")["machines"][1] = {
             {"ref", "/Vehicles/Tractor1/Implements"}};
     },
     "/Vehicles/Tractor1/Implements: an implement that Raise at /HUD/Driving/Implements/Plough would not lift "
     "(it needs an ImplementLift following those buttons)"},
};

class BrokenWiring : public testing::TestWithParam<Breakage> {};

// Only the scene named by the case is altered, but all three are checked together, because some
// rules look across scenes and assets. A second message fails the test as much as a missing one.
TEST_P(BrokenWiring, IsNamed) {
    auto scenes = shippedScenes();
    GetParam().breakIt(scenes.at(GetParam().scene));
    EXPECT_THAT(testing_scenes::contentCheckProblems(scenes), ElementsAre(GetParam().problem));
}

// Works on a copy of the content folder, so the stray file never touches the shipped one. The
// scenes still come from the shipped folder; assets and prefabs are read from the copy.
TEST(WiringRules, ASoundFileNoAssetListNamesIsNamed) {
    const auto dir = std::filesystem::temp_directory_path() / ("wiring_content_" + std::to_string(::getpid()));
    // The copy is itself called "content", the name the expected message starts with.
    const auto content = dir / "content";
    // Only the parent is made here; the recursive copy makes the "content" folder in it.
    std::filesystem::create_directories(dir);
    std::filesystem::copy(testing_scenes::contentDir(), content, std::filesystem::copy_options::recursive);
    // The stray is a copy of a sound the content already has, so the one new thing about it is a
    // file name that no list mentions.
    std::filesystem::copy_file(content / "audio" / "horn.wav", content / "audio" / "stray.wav");
    const auto problems = testing_scenes::contentCheckProblems(shippedScenes(), content);
    // The problems are plain strings by now, so the folder can go before they are compared.
    std::filesystem::remove_all(dir);
    EXPECT_THAT(problems, ElementsAre("content/audio/stray.wav: a sound that no asset list names"));
}

// The names are made from `what`, so two rows must not give the same one: the test library
// requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenWiring, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& p) { return testing_names::caseName(p.param.what); });

}  // namespace
