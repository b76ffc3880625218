#pragma once
// The gameplay scene's controller. When the scene loads it turns the one scene of 25 levels into
// the level the menu chose (sky, level groups, start points, the selected tractor, objective and
// reward); then it runs the objective, pause and result dialogs, pays and unlocks, and leaves the
// scene through the loading routine.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class UIScript : public eng::Behaviour {
    ENG_COMPONENT(UIScript)
public:
    static eng::Ref<UIScript> instance;  // set when created

    // ---- level data (designer-filled); per-level entries are indexed by General.CurrentLevel,
    // per-vehicle ones by "SelectedVehicle"
    eng::Ref<eng::GameObject> LevelsParent, posParent, farmerPOSParent;  // children: levels, vehicle and farmer starts
    std::vector<eng::Ref<eng::GameObject>> envLevl, props, tractorArr;
    eng::Ref<eng::GameObject> farmer, walking_object, fade_image, loadingScreenBG;
    eng::Ref<eng::Image> fadeScreen;  // carries the fade's animation controller
    eng::Ref<eng::Text> objText;
    std::vector<std::string> objTextArray;
    std::vector<int32_t> scoreArray;  // coins per level
    eng::Ref<eng::GameObject> btn_okay;
    eng::AssetRef<eng::Material> daySkyBox, nightSkyBox;

    // ---- dialogs
    eng::Ref<eng::GameObject> objective, dia_pause, dia_success, dia_settings;
    float letterPause = 0.05f;  // scaled seconds between two typed characters
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Button> two_x;
    eng::Ref<eng::GameObject> rateUsPopup, rateGroup;
    std::vector<eng::Ref<eng::GameObject>> stars, emojis;
    eng::Ref<eng::Text> rateUsResponse;
    eng::Ref<eng::Image> loadingBar;
    // The level-failed panel; FailFunction shows it as losing the last heart does.
    eng::Ref<eng::GameObject> lvlFail;
    // The store page RateUs opens: a setting of the scene, never outside input.
    std::string storePage = "https://play.google.com/store/apps/details?id=com.furrowline.game";

    // ---- filled when created and before the first frame
    std::vector<eng::Ref<eng::GameObject>> levels, POS, posFarmer;
    float t1y = 0, t2y = 0;  // heights added for vehicles 2 and 3
    int32_t score = 0;
    std::string message;  // the objective, typed back in letter by letter
    eng::Ref<eng::Text> textComp;
    eng::Ref<eng::AudioSource> tictic;
    std::shared_ptr<eng::AsyncOperation> ao;  // the build-index load

    void onCreate() override;
    void onStart() override;

    // Level bootstrap
    void ChangeSkyBox();
    void MakeStatic();
    // Objective and results
    void ShowObjective();
    void BtnOk();
    void SuccessFunction();
    void Dia_Success();
    void Get_2X();
    void FailFunction();
    void Dia_Failed();
    // Pause and settings
    void Btn_Paused();
    void Btn_Resume();
    void Btn_Settings();
    void Settings_Back();
    // Exits
    void Btn_Restart();
    void Btn_Next();
    void Btn_MainMenu();
    void BtnLevels();
    void VehicleSelection();
    // Rating
    void ShowRatePopup();
    void Stars(int32_t num);
    void RateUs();
    void NoThanks();
    // Loading
    eng::Routine AsynchronousLoad(std::string scene);
    void LoadTheLevel(int32_t a);
    eng::Routine LoadLevelWithRealProgressBar(int32_t a);

private:
    eng::Routine typeObjective();
    // One of this component's handlers after `seconds` of real time: the rating popup's timings,
    // which run while the success dialog holds the game's time still.
    eng::Routine afterRealTime(float seconds, void (UIScript::*handler)());
    void addScoreToCoins();
    void leaveFor(const char* scene);
    bool opened_ = false;  // the creation bootstrap ran to its end
};
