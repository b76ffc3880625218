#pragma once
// The mission-selection panel: mode, time of day and level, the level lock display, opening the
// next level for coins or by a rewarded advertisement, and the load of the gameplay scene.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MissionSelection : public eng::Behaviour {
    ENG_COMPONENT(MissionSelection)
public:
    static eng::Ref<MissionSelection> instance;  // set each time the panel opens

    eng::Ref<eng::Image> fadeScreen;
    eng::Ref<eng::GameObject> SelectionPanel;  // the garage
    eng::Ref<eng::GameObject> loadingUI;
    eng::Ref<eng::Image> loadingBar;
    eng::Ref<eng::Text> TotalEarning;
    eng::Ref<eng::Button> off_road_btn;
    eng::Ref<eng::GameObject> Lock_Image;
    eng::Ref<eng::GameObject> ModeSelection;
    eng::Ref<eng::GameObject> TimeSelection;
    eng::Ref<eng::GameObject> LevelsPanel;
    std::vector<eng::Ref<eng::GameObject>> panels;   // one level panel per mode
    std::vector<eng::Ref<eng::GameObject>> Buttons;  // level buttons by level index, six children or more
    std::vector<eng::Ref<eng::GameObject>> rewardedBtns;
    std::vector<eng::Ref<eng::GameObject>> levelrewardtxt;
    std::vector<eng::Ref<eng::GameObject>> lockImages;
    std::vector<eng::Ref<eng::GameObject>> glow_imgs;
    std::vector<eng::Ref<eng::GameObject>> Level_Buttons_Positions;
    eng::Ref<eng::GameObject> Content_;
    eng::Ref<eng::GameObject> playBtn;
    std::vector<int32_t> levelsunlockcoinsprice;  // price of opening level k, read for k = 1 to 14
    eng::Ref<eng::Text> levelcoinstxt;
    eng::Ref<eng::GameObject> popscreen;
    eng::Ref<eng::GameObject> alertscreen;
    eng::Ref<eng::GameObject> NotEnough_text;
    // The page checkInternetConnection asks for, and how long it may take.
    std::string connectionCheckUrl = "https://www.example.com/";
    float connectionCheckTimeout = 5;

    int32_t current_level_no = 0;  // the stored "unlocklevel" as the lock display last read it

    void ModeSelected(int32_t num);
    void freeCareerMode();
    void DayMode();
    void NightMode();
    void LevelSelected(int32_t num);
    void Play();
    void Back();
    void PanelBack();
    void reward_btn_pressed();
    void coins_btn_pressed();
    void off_all_panels();
    void Level_Free_Unlock();
    void onrewardcomplete();
    void active_levels();
    eng::Routine AsynchronousLoad(std::string scene);
    // Asks for connectionCheckUrl off the main thread and calls `action` on the main thread with
    // whether the request finished without error.
    eng::Routine checkInternetConnection(std::function<void(bool)> action);

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::Routine notEnoughCoins();
    void hideLockImages();
};
