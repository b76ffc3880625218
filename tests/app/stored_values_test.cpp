// Stored values the game never writes (an edited or damaged store) on the fixture scenes: none
// crashes the game or changes another value. What each does is in docs/stored-values.md.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

#include "app/automation/script.h"
#include "app/host.h"

namespace fs = std::filesystem;

namespace {

// One odd value and what it leads to. The name is used for more than the trace: it is also the
// script's name in messages, and its beginning decides whether the shared level script is put in
// front.
struct Case {
    const char* name;
    std::function<void(eng::Store&)> edit;  // the store as found at launch
    const char* script;                     // what happens then, as checks
};

// Every case starts after the first run, with a level open and a little money.
void launched(eng::Store& s) {
    // These values are what the cases later find unchanged. The edit comes after them, so a case
    // may replace one, as the cases for coins do.
    s.setInt("FirstTime", 1);
    s.setInt("coins", 40);
    s.setInt("unlocklevel", 3);
    s.setFloat("Music", 0.5f);
}

// Run before the checks of each SelectedVehicle case. The bad index is a fault and the level does
// not start, yet the money, the unlocked levels and the music stay as launched. The final line
// break keeps the case's own first check on a separate line.
const char* const kLevelWithBadVehicle = R"(
set static General.CurrentLevel 2
scene GamePlay
expect fault true
expect events LevelStart == 0
expect int coins == 40
expect int unlocklevel == 3
expect float Music == 0.5
)";

// A reward adds 500 coins, so -5 becomes 495, while a balance already at the largest int stays
// there instead of wrapping round to a negative one. A volume of 2 is brought down to 1 and NaN
// becomes 0, in the store as well as on the slider. Coins held as a float read as 0 through the
// int getter and keep their 12.5 until the reward writes an int; then they read 500, and the float
// reads 0.
const Case kCases[] = {
    {"SelectedVehicle 7", [](eng::Store& s) { s.setInt("SelectedVehicle", 7); },
     "expect log \"in /Game UIScript (onCreate): index 7 past the end of tractorArr\"\nexpect int SelectedVehicle == 7\n"},
    {"SelectedVehicle -1", [](eng::Store& s) { s.setInt("SelectedVehicle", -1); },
     "expect log \"index -1\"\nexpect int SelectedVehicle == -1\n"},
    {"coins -5", [](eng::Store& s) { s.setInt("coins", -5); }, R"(
set static EnableRespectivePanel.menuPanelNum 3
scene Menu
frames 1
expect text /Menu/Missions/Coins == "-5"
press /Menu/Missions/Strip/Content/L7
call MissionSelection.coins_btn_pressed
expect int coins == -5
expect int unlocklevel == 3
expect fault false
set RewardManager._ID 0
call RewardManager.OnEndRewardedAds
expect int coins == 495
)"},
    {"coins 2147483647 and a reward", [](eng::Store& s) { s.setInt("coins", std::numeric_limits<int32_t>::max()); }, R"(
set static General.CurrentLevel 2
scene GamePlay
call UIScript.Get_2X
expect int coins == 2147483647
set RewardManager._ID 0
call RewardManager.OnEndRewardedAds
expect int coins == 2147483647
expect int unlocklevel == 3
)"},
    {"Volume 2.0", [](eng::Store& s) { s.setFloat("Volume", 2.0f); }, R"(
scene Menu
active /Menu/MainMenu false
active /Menu/SettingsPanel true
frames 1
expect fill /Menu/SettingsPanel/SoundBar == 1
expect field /Menu/SettingsPanel/SoundSlider Slider.value == 1
expect float Volume == 1
expect listener-volume == 1
expect float Music == 0.5
)"},
    {"Volume NaN", [](eng::Store& s) { s.setFloat("Volume", std::numeric_limits<float>::quiet_NaN()); }, R"(
scene Menu
active /Menu/MainMenu false
active /Menu/SettingsPanel true
frames 1
expect fill /Menu/SettingsPanel/SoundBar == 0
expect field /Menu/SettingsPanel/SoundSlider Slider.value == 0
expect float Volume == 0
expect listener-volume == 0
expect float Music == 0.5
)"},
    {"an int key holding a float", [](eng::Store& s) { s.setFloat("coins", 12.5f); }, R"(
set static EnableRespectivePanel.menuPanelNum 3
scene Menu
frames 1
expect text /Menu/Missions/Coins == "0"
expect has coins true
expect float coins == 12.5
expect int unlocklevel == 3
set RewardManager._ID 0
call RewardManager.OnEndRewardedAds
expect int coins == 500
expect float coins == 0
)"},
};

TEST(StoredValues, OddValuesNeitherCrashNorTouchOtherValues) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "furrowline-values-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        {
            // Each case has its own directory and host, so a damaged value cannot reach the next
            // case. The block closes the host before the directory is removed.
            app::Host host({.dataDir = pattern, .contentDir = FL_FIXTURES_DIR, .fixtures = FL_FIXTURES_DIR});
            launched(host.store());
            // The edit goes in before the script loads its first scene, so the scene's objects
            // already find the odd value when they are created.
            c.edit(host.store());
            std::string script = c.script;
            // The choice is made by the name alone, so a vehicle case under another name would run
            // without its level.
            if (std::string_view(c.name).starts_with("SelectedVehicle")) script = kLevelWithBadVehicle + script;
            std::ostringstream out;
            EXPECT_EQ(app::runScript(c.name, script, host, out), app::kScriptPassed) << out.str();
        }
        fs::remove_all(pattern);
    }
}

}  // namespace
