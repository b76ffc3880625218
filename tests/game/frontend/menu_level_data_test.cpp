// The menu scene's level-data checks, as `furrowline validate` runs them: the test scene passes,
// and each way of breaking the contract is reported.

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

// Tests the menu scene's rules by damage: the intact scene must give no problems, and a copy with
// one edit must give exactly one, naming that edit. The scene is plain JSON held by value, and the
// lookup helpers return references into it, so an edit made through them lands in the copy that
// problemsOf then checks. The cases are rows of a table that one parameterised test runs, so a new
// rule needs only a new row.
json fixtureScene() { return testing_scenes::fixtureScene("Menu"); }

json& object(json& scene, std::string_view path) { return testing_scenes::objectAt(scene, path); }

// Finds the object by its path, then the component by type within it. The result must stay a
// reference: a copy would take the edit and leave the scene intact.
json& component(json& scene, std::string_view path, std::string_view type) {
    return testing_scenes::componentOf(object(scene, path), type);
}

std::vector<std::string> problemsOf(const json& scene) { return testing_scenes::checkProblems(scene, "Menu"); }

// ElementsAre() without arguments matches only an empty list, and a failure prints the problems
// found.
TEST(MenuLevelData, TheTestSceneKeepsTheContract) { EXPECT_THAT(problemsOf(fixtureScene()), ElementsAre()); }

struct Breakage {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* problem;
};

json& missions(json& s) { return component(s, "/Menu/Missions", "MissionSelection"); }
json& garage(json& s) { return component(s, "/Menu/Garage", "Garrage"); }

// Erasing by index needs an index inside the array, or the JSON library throws: 25 level entries
// run from 0 to 24, so erase(24) drops the last and leaves 24. The price row lists 0 to 13, which
// is 14 entries against the 15 needed. The main menu counts as active once its "active" key is
// gone, so a missing key reads as true. The Buttons[3] row swaps an entry instead of removing it,
// so the count of 25 still holds and only the children are reported.
const Breakage kBreakages[] = {
    {"no router", [](json& s) { object(s, "/Router")["components"].clear(); }, "needs exactly one EnableRespectivePanel, has 0"},
    {"the router inactive", [](json& s) { object(s, "/Router")["active"] = false; }, "EnableRespectivePanel must be active in the scene"},
    {"the main menu active in the scene", [](json& s) { object(s, "/Menu/MainMenu").erase("active"); },
     "EnableRespectivePanel.MenuPanel must be inactive in the scene"},
    {"the garage active in the scene", [](json& s) { object(s, "/Menu/Garage")["active"] = true; },
     "EnableRespectivePanel.GunSelectionPanel must be inactive in the scene"},
    {"the garage slot on the wrong panel",
     [](json& s) { component(s, "/Router", "EnableRespectivePanel")["GunSelectionPanel"] = {{"ref", "/Menu/Quit"}}; },
     "EnableRespectivePanel.GunSelectionPanel needs a Garrage"},
    {"no mission panel", [](json& s) { component(s, "/Router", "EnableRespectivePanel").erase("MissionSelectionPanel"); },
     "EnableRespectivePanel.MissionSelectionPanel names no object"},
    {"one mode panel", [](json& s) { missions(s)["panels"].erase(1); }, "MissionSelection.panels needs at least 2 entries, has 1"},
    {"a level button with five children", [](json& s) { missions(s)["Buttons"][3] = {{"ref", "/Menu/Garage/Popup"}}; },
     "MissionSelection.Buttons[3] needs at least 6 children, has 5"},
    {"an unlock button short", [](json& s) { missions(s)["rewardedBtns"].erase(24); },
     "MissionSelection.rewardedBtns needs as many entries as Buttons (25), has 24"},
    {"a reward label too many", [](json& s) { missions(s)["levelrewardtxt"].push_back({{"ref", "/Menu/Missions/Alert"}}); },
     "MissionSelection.levelrewardtxt needs as many entries as Buttons (25), has 26"},
    {"prices up to level 13 only", [](json& s) { missions(s)["levelsunlockcoinsprice"] = json::array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}); },
     "MissionSelection.levelsunlockcoinsprice needs at least 15 entries, has 14"},
    {"a lock icon short", [](json& s) { missions(s)["lockImages"].erase(24); }, "MissionSelection.lockImages needs at least 25 entries, has 24"},
    {"a highlight short", [](json& s) { missions(s)["glow_imgs"].erase(0); }, "MissionSelection.glow_imgs needs at least 25 entries, has 24"},
    {"a strip position short", [](json& s) { missions(s)["Level_Buttons_Positions"].erase(10); },
     "MissionSelection.Level_Buttons_Positions needs at least 25 entries, has 24"},
    {"a vehicle that needs no advertisement", [](json& s) { garage(s)["total_ads"][2] = 0; },
     "Garrage.total_ads[2] needs at least 1 advertisement, has 0"},
    {"advertisement counts short", [](json& s) { garage(s)["total_ads"].erase(3); }, "Garrage.total_ads needs at least 4 entries, has 3"},
    {"prices short", [](json& s) { garage(s)["prices"].erase(3); }, "Garrage.prices needs at least 4 entries, has 3"},
    {"a figures panel short", [](json& s) { garage(s)["specs"].erase(3); }, "Garrage.specs needs at least 4 entries, has 3"},
    {"a figures panel without its sale mark", [](json& s) { object(s, "/Menu/Garage/Specs/Spec1")["children"].erase(2); },
     "Garrage.specs[1] needs at least 3 children, has 2"},
    {"a promotion without its address", [](json& s) { component(s, "/Menu/MainMenu/Promo", "IconPromotions")["urls"].erase(1); },
     "IconPromotions.urls needs one address per icon (2), has 1"},
};

class BrokenMenuData : public testing::TestWithParam<Breakage> {};

// One matcher inside ElementsAre asks for exactly one problem, so an edit that also upsets a
// second rule fails here.
TEST_P(BrokenMenuData, IsReported) {
    json scene = fixtureScene();
    GetParam().breakIt(scene);
    EXPECT_THAT(problemsOf(scene), ElementsAre(HasSubstr(GetParam().problem)));
}

// GoogleTest needs unique case names within a suite, so two labels must not come out of caseName
// the same.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenMenuData, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& p) { return testing_names::caseName(p.param.what); });

}  // namespace
