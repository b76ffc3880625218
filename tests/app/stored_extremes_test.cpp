// Every key of the settings store at each end of its range (and, for floats, the infinities and
// NaN), as an edited store could hold it, taken through the real menus and a level: the garage's
// four tractors with their adverts and purchases, mission selection's unlocks and rewards, the
// volume bars, and level 0 won and doubled. Nothing may crash or overflow (the asan preset stops
// at the first undefined behaviour), and no stored int may wrap round to the other end of its
// range. What each edited value does is in docs/stored-values.md.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/automation/script.h"
#include "app/host.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int32_t, float>;

struct Case {
    std::string key;
    Value value;
    const char* label;  // of the value, for the test's name
};

std::vector<std::string> intKeys() {
    std::vector<std::string> keys = {"coins",        "TotalScore", "SelectedVehicle", "unlocklevel", "Env",
                                     "offroad_on",   "FirstTime",  "privace_once",    "GameRated",   "tut",
                                     "tut1",         "unlock_mode", "unlock_levels",  "tractorPrice_01",
                                     "tractorPrice_02", "tractorPrice_03"};
    for (int i = 0; i < 4; ++i) keys.push_back("Unlocked" + std::to_string(i)), keys.push_back("adscount" + std::to_string(i));
    for (int i = 0; i < 25; ++i) keys.push_back("lvl_lockstate" + std::to_string(i));
    return keys;
}

std::vector<std::string> floatKeys() {
    std::vector<std::string> keys = {"Volume", "Music", "Sound"};
    for (int i = 0; i < 4; ++i) keys.push_back("savecharvalue" + std::to_string(i));
    return keys;
}

std::vector<Case> cases() {
    using I = std::numeric_limits<int32_t>;
    using F = std::numeric_limits<float>;
    std::vector<Case> out;
    for (const auto& k : intKeys()) {
        out.push_back({k, I::min(), "min"});
        out.push_back({k, I::max(), "max"});
    }
    for (const auto& k : floatKeys()) {
        out.push_back({k, F::lowest(), "lowest"});
        out.push_back({k, F::max(), "max"});
        out.push_back({k, -F::infinity(), "minus_infinity"});
        out.push_back({k, F::infinity(), "infinity"});
        out.push_back({k, F::quiet_NaN(), "NaN"});
    }
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.key << " " << c.label; }

void put(eng::Store& s, const Case& c) {
    if (const auto* i = std::get_if<int32_t>(&c.value))
        s.setInt(c.key, *i);
    else
        s.setFloat(c.key, std::get<float>(c.value));
}

// The menus, each panel entered as the game enters it, every handler their controls are bound to.
const char* const kMenus = R"(
scene Splash
frames 120
set static EnableRespectivePanel.menuPanelNum 1
scene Menu
frames 30
call Main_Menu.IncSound
call Main_Menu.DecSound
call Main_Menu.IncMusic
call Main_Menu.DecMusic
call Main_Menu.Settings
frames 2
call Sensitivity.IncSound
call Sensitivity.DecMusic
frames 2
call Main_Menu.BackFromSettings
call CoinManager.Get_Free_Coins
frames 2
set static EnableRespectivePanel.menuPanelNum 2
scene Menu
frames 30
call Garrage.Select_Sniper 0
frames 1
call Garrage.buybtnpressed
call Garrage.onrewardcompletechar
call Garrage.onrewardSkippedchar
call Garrage.Buy
frames 1
call Garrage.Select_Sniper 1
frames 1
call Garrage.buybtnpressed
call Garrage.onrewardcompletechar
call Garrage.onrewardSkippedchar
call Garrage.Buy
frames 1
call Garrage.Select_Sniper 2
frames 1
call Garrage.UnlockVehicles
call Garrage.onrewardcompletechar
call Garrage.Buy
frames 1
call Garrage.Select_Sniper 3
frames 1
call Garrage.buybtnpressed
call Garrage.onrewardcompletechar
call Garrage.backbtnpressedpopscreen
call Garrage.Buy
frames 1
call Garrage.Next
frames 2
set static EnableRespectivePanel.menuPanelNum 3
scene Menu
frames 30
call MissionSelection.ModeSelected 0
call MissionSelection.freeCareerMode
call MissionSelection.DayMode
call MissionSelection.reward_btn_pressed
call MissionSelection.coins_btn_pressed
call MissionSelection.Level_Free_Unlock
call MissionSelection.onrewardcomplete
call MissionSelection.reward_btn_pressed
call notenoughcoins.rewardcoinsbtnpressed 100
call notenoughcoins.onrewardcomplete
set RewardManager._ID 0
call RewardManager.OnEndRewardedAds
set RewardManager._ID 2
call RewardManager.OnEndRewardedAds
set RewardManager._ID 4
call RewardManager.OnEndRewardedAds
call MissionSelection.LevelSelected 0
frames 30
)";

// Level 0 with the value as found again: won, doubled, rated, and back to the menu.
const char* const kLevel = R"(
set static General.CurrentLevel 0
scene GamePlay
frames 300
call UIScript.SuccessFunction
wait 2
set RewardManager._ID 3
call RewardManager.OnEndRewardedAds
call UIScript.Get_2X
call UIScript.Stars 5
wait 2
call UIScript.Btn_MainMenu
until scene Menu within 30
frames 30
)";

// An int that wrapped round lands at the other end of the range from where it was.
bool wrapped(int32_t before, int32_t after) {
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max() / 2;
    return (before >= 0 && after < -kFar) || (before < 0 && after > kFar);
}

class StoredExtremes : public ::testing::TestWithParam<Case> {};

TEST_P(StoredExtremes, GoThroughTheMenusAndALevelWithoutOverflow) {
    const Case& c = GetParam();
    std::string pattern = (fs::temp_directory_path() / "furrowline-extremes-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    {
        app::HostOptions options;
        options.dataDir = pattern;
        app::Host host(options);
        eng::Store& store = host.store();
        store.setInt("privace_once", 1);
        store.setInt("FirstTime", 1);
        store.setInt("coins", 40);
        store.setInt("unlocklevel", 3);
        // Each part starts from the value as found; what it leaves is checked against that.
        for (const auto& [name, script] : {std::pair{"menus", kMenus}, std::pair{"level", kLevel}}) {
            SCOPED_TRACE(name);
            put(store, c);
            const auto keys = intKeys();
            std::vector<int32_t> before;
            for (const auto& k : keys) before.push_back(store.getInt(k));
            std::ostringstream out;
            ASSERT_EQ(app::runScript(name, script, host, out), app::kScriptPassed) << out.str();
            for (size_t i = 0; i < keys.size(); ++i)
                EXPECT_FALSE(wrapped(before[i], store.getInt(keys[i])))
                    << keys[i] << " went from " << before[i] << " to " << store.getInt(keys[i]);
        }
    }
    fs::remove_all(pattern);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.key + "_" + info.param.label; }

INSTANTIATE_TEST_SUITE_P(EveryKey, StoredExtremes, ::testing::ValuesIn(cases()), caseName);

}  // namespace
