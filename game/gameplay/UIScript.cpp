/*
 * Runs one gameplay level from loading to leaving. onCreate picks the level's objects by
 * General::CurrentLevel and the stored "SelectedVehicle" and places farmer and vehicle; onStart
 * then fetches the objective text and the reward. The dialog handlers share two engine-wide
 * switches, the time scale and the audio pause, so what one dialog stops has to be released on the
 * way out of it. A win passes through SuccessFunction, which pays, and then Dia_Success, which
 * unlocks the next level and freezes the game. The scene check at the end tests the lists that
 * these lookups index.
 */
#include "game/gameplay/UIScript.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/physics/rigidbody.h"
#include "engine/scenefile/checks.h"
#include "game/ads/interstitial.h"
#include "game/frontend/EnableRespectivePanel.h"
#include "game/objectives/TractorEntry.h"
#include "game/shared/helpers.h"
#include "game/shared/scene_data.h"
#include "game/state/counters.h"
#include "game/state/General.h"
#include "game/state/RewardManager.h"
#include "packages/analytics/analytics.h"
#include "packages/vehicle/chase_camera.h"

eng::Ref<UIScript> UIScript::instance;

namespace {

// Levels are numbered from 0, so valid indices run from 0 to 24, the same 24 that Dia_Success uses
// as its upper limit.
constexpr int kLevels = 25;
constexpr int kVehicles = 4;

// The result keeps the order of the children, which makes a child's position its level number:
// reordering children under one of the parents reassigns levels.
std::vector<eng::Ref<eng::GameObject>> childrenOf(const eng::GameObject& parent) {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (const auto& c : parent.children()) out.emplace_back(c.get());
    return out;
}

void levelEvent(eng::Engine& engine, const char* name) {
    pkg::Analytics::of(engine).logEvent(name, {{"GamePlay", eng::Value(General::CurrentLevel)}});
}

// One character of UTF-8 text, with its continuation bytes, so that no half letter is ever shown.
size_t characterLength(const std::string& s, size_t at) {
    // Counts at least the lead byte, so the typing loop advances even on malformed text. For the
    // bytes C3 A9, the second one masked with C0 gives 80, so the length is 2; a plain letter
    // gives 1.
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The driving camera follows the vehicle stored under "SelectedVehicle" (outside a level, the one
// its scene names).
const bool kCameraTargetRule = [] {
    // Registered during static initialisation, but the rule itself looks up the instance and the
    // store when it is called, so it follows the vehicle selected at that moment.
    pkg::ChaseCamera::setTargetRule([](eng::Engine& engine) -> eng::GameObject* {
        if (!UIScript::instance) return nullptr;
        return eng::at(UIScript::instance->tractorArr, engine.store().getInt("SelectedVehicle"), "tractorArr").get();
    });
    // The value carries no information; the constant exists so that its initialiser runs.
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- level bootstrap

void UIScript::onCreate() {
    ChangeSkyBox();
    fade_image->setActive(false);
    // The result and pause dialogs stop the time scale, which belongs to the engine and not to the
    // scene, so a new level sets it running again.
    engine().setTimeScale(1);
    instance = this;
    walking_object->setActive(false);
    eng::Store& store = engine().store();
    for (const char* key : {"tut", "tut1"})
        if (!store.hasKey(key)) store.setInt(key, 0);
    store.setInt("tut1", 1);
    store.setInt("tut", 1);
    // Set before the placement switch below, which adds them to the start height of vehicles 2 and
    // 3.
    t1y = 0.53f;
    t2y = 0.41f;

    const int32_t L = General::CurrentLevel;
    // The child lists must be filled before the lookups by level that follow.
    levels = childrenOf(*LevelsParent);
    eng::at(envLevl, L, "envLevl")->setActive(true);
    spdlog::debug("Curnt Level = {}", L);
    eng::at(levels, L, "levels")->setActive(true);
    POS = childrenOf(*posParent);
    posFarmer = childrenOf(*farmerPOSParent);

    // The farmer and the vehicle have separate start points, both taken from the child with the
    // level's index.
    const eng::Transform& farmerStart = eng::at(posFarmer, L, "posFarmer")->transform();
    farmer->transform().setEulerAngles(farmerStart.eulerAngles());
    farmer->transform().setPosition(farmerStart.position());

    const int32_t v = store.getInt("SelectedVehicle");
    const eng::Transform& start = eng::at(POS, L, "POS")->transform();
    eng::GameObject& tractor = *eng::at(tractorArr, v, "tractorArr");
    tractor.transform().setEulerAngles(start.eulerAngles());
    tractor.transform().setPosition(start.position());

    // The start point's local position replaces the world one: the vehicles' parent is expected
    // to be placed like posParent.
    const glm::vec3 p = start.localPosition();
    // Vehicles 2 and 3 are lifted above the start point. With a local start height of 1, vehicle 2
    // stands at 1.53, vehicle 3 at 1.41, and vehicles 0 and 1 at 1. The level's props are switched
    // on in the same step.
    switch (const int32_t again = store.getInt("SelectedVehicle")) {
        case 0:
        case 1:
            eng::at(tractorArr, again, "tractorArr")->transform().setLocalPosition(p);
            eng::at(props, L, "props")->setActive(true);
            break;
        case 2:
            eng::at(tractorArr, 2, "tractorArr")->transform().setLocalPosition({p.x, p.y + t1y, p.z});
            eng::at(props, L, "props")->setActive(true);
            break;
        case 3: {
            eng::Transform& t = eng::at(tractorArr, 3, "tractorArr")->transform();
            t.setLocalPosition({p.x, p.y + t2y, p.z});
            t.setEulerAngles(start.eulerAngles());
            eng::at(props, L, "props")->setActive(true);
            break;
        }
        default: break;
    }
    // Activated after the placement, so the vehicle does not show up at its old position first.
    tractor.setActive(true);
    // Looked up by its registered handler name. Until it runs, the vehicle's body is left as the
    // scene set it.
    invoke("MakeStatic", 4);
    // Has to stay the last step: a set-up that stops earlier leaves this false, and onStart then
    // returns without touching the level.
    opened_ = true;
}

void UIScript::onStart() {
    // A level whose set-up stopped at a fault of the scene data is not started.
    if (!opened_) return;
    eng::AudioState::of(engine()).pause = false;
    loadingScreenBG->setActive(false);
    game::restartFade(*this, *fadeScreen);
    const int32_t L = General::CurrentLevel;
    score = eng::at(scoreArray, L, "scoreArray");
    // The full text is put into the label first, read back into message, and then the label is
    // emptied, so that typeObjective can append to it from nothing.
    objText->text = eng::at(objTextArray, L, "objTextArray");
    textComp = &objText->gameObject().requireComponent<eng::Text>();
    message = textComp->text;
    textComp->text = "";
    tictic = &gameObject().requireComponent<eng::AudioSource>();
    // Stays locked until typeObjective has typed the last character, so the objective cannot be
    // confirmed halfway.
    btn_okay->requireComponent<eng::Button>().interactable = false;
    levelEvent(engine(), "LevelStart");
}

void UIScript::ChangeSkyBox() {
    // An index other than 0 or 1 matches neither test and leaves the sky as it is.
    if (General::dayNightSkyBoxIndex == 0) engine().setSky(daySkyBox);
    if (General::dayNightSkyBoxIndex == 1) engine().setSky(nightSkyBox);
    spdlog::debug("Val ={}", General::dayNightSkyBoxIndex);
}

void UIScript::MakeStatic() {
    // A kinematic body is no longer moved by forces or collisions. The vehicle is looked up afresh
    // from the store, so this acts on the one selected when the delay ends.
    eng::at(tractorArr, engine().store().getInt("SelectedVehicle"), "tractorArr")
        ->requireComponent<eng::Rigidbody>()
        .setKinematic(true);
}

// ---------------------------------------------------------------- objective and results

void UIScript::ShowObjective() {
    // The routine types into the label while the panel is open; BtnOk closes the panel again.
    startRoutine(typeObjective());
    objective->setActive(true);
}

eng::Routine UIScript::typeObjective() {
    // The camera goes on and the canvas off for as long as the objective is up; BtnOk brings the
    // canvas back.
    TractorEntry::instance->Kelm_Cam->setActive(true);
    TractorEntry::instance->Kelm_Canvas->setActive(false);
    // A copy owned by the routine, so the text stays the same across the waits even if message
    // changes.
    const std::string text = message;
    for (size_t i = 0; i < text.size();) {
        // Whole characters are appended, so one step may add several bytes but plays one click and
        // takes one pause. With the default pause of 0.05, a text of 40 characters takes about 2
        // seconds.
        const size_t n = characterLength(text, i);
        textComp->text += text.substr(i, n);
        i += n;
        tictic->play();
        co_await eng::waitSeconds(letterPause);
    }
    btn_okay->requireComponent<eng::Button>().interactable = true;
}

void UIScript::BtnOk() {
    game::clickSound(engine());
    engine().setTimeScale(1);
    objective->setActive(false);
    TractorEntry::instance->Kelm_Canvas->setActive(true);
}

void UIScript::addScoreToCoins() {
    eng::Store& store = engine().store();
    // Adds the level's reward once per call. SuccessFunction makes the first call and Get_2X a
    // second one, which is how the doubling comes about.
    store.setInt("coins", game::plus(store.getInt("coins"), score));  // an edited balance stays at the top
    // Comes after the store is written, so the display can pick up the new balance.
    RewardManager::showCoins(engine());
}

void UIScript::SuccessFunction() {
    // The dialog's own source is still hidden, and hidden sources do not play: its sound is played
    // from an object of its own, short enough to end before the listener pauses with the dialog.
    eng::playClipAtPoint(engine(), dia_success->requireComponent<eng::AudioSource>().clip,
                         dia_success->transform().position());
    game::restartFade(*this, *fadeScreen);
    // The dialog follows after a delay, by its registered handler name, while the coins are paid
    // below without waiting for it.
    invoke("Dia_Success", 1);
    scoreText->text = std::to_string(score);
    addScoreToCoins();
}

void UIScript::Dia_Success() {
    game::restartFade(*this, *fadeScreen);
    eng::AudioState::of(engine()).pause = true;
    // In real time: the dialog stops the game's time below, and the popup comes over it.
    startRoutine(afterRealTime(1.25f, &UIScript::ShowRatePopup));
    eng::Store& store = engine().store();
    // A reference, so the assignment below also moves General::CurrentLevel. That is how Btn_Next,
    // which changes no level itself, loads the following one.
    int32_t& L = General::CurrentLevel;
    // A win advances the game when the level played is the newest unlocked one. With both at 6,
    // both become 7; replaying 3 while 6 is unlocked changes neither. At 24 the minimum of 25 and
    // 24 keeps the last level.
    if (L <= 24 && L == store.getInt("unlocklevel")) {
        L = std::min(L + 1, 24);
        store.setInt("unlocklevel", L);
    }
    levelEvent(engine(), "LevelComplete");
    dia_success->setActive(true);
    engine().setTimeScale(0);
    game::interstitialRequest(engine());
}

void UIScript::Get_2X() {
    // The label shows the doubled sum, but one further reward is paid, because SuccessFunction has
    // already paid the first. With a score of 500 the label reads 1000 and 500 more coins are
    // added.
    scoreText->text = std::to_string(2 * score);
    addScoreToCoins();
    // Locks the button so that the bonus is not paid again by another press.
    two_x->interactable = false;
}

void UIScript::FailFunction() {
    // Called from outside too: LevelFail hands the panel its reason and then calls this to show it
    // and stop the game.
    lvlFail->setActive(true);
    engine().setTimeScale(0);
}

void UIScript::Dia_Failed() {
    game::restartFade(*this, *fadeScreen);
    engine().setTimeScale(0);
    // Found by name rather than through a field, so renaming the object breaks this; the scene
    // check at the end looks for the same name.
    game::requireNamed(engine(), "FailPanel").requireComponent<eng::AudioSource>().play();
    eng::AudioState::of(engine()).pause = false;
    levelEvent(engine(), "LevelFailed");
    game::interstitialRequest(engine());
}

// ---------------------------------------------------------------- pause and settings

void UIScript::Btn_Paused() {
    game::clickSound(engine());
    eng::AudioState::of(engine()).pause = true;
    // Disabled in addition to the listener's pause; Btn_Resume has to enable it again as well as
    // releasing the listener.
    game::requireNamed(engine(), "AudioSource").requireComponent<eng::AudioSource>().setEnabled(false);
    game::restartFade(*this, *fadeScreen);
    engine().setTimeScale(0);
    dia_pause->setActive(true);
    game::interstitialRequest(engine());
}

void UIScript::Btn_Resume() {
    // The listener is released before the click, which would otherwise start while audio is still
    // paused.
    eng::AudioState::of(engine()).pause = false;
    game::clickSound(engine());
    game::requireNamed(engine(), "AudioSource").requireComponent<eng::AudioSource>().setEnabled(true);
    engine().setTimeScale(1);
    dia_pause->setActive(false);
}

void UIScript::Btn_Settings() {
    // Opening and closing the settings leaves time scale and audio pause alone, so the player
    // returns to the state the dialog was opened from.
    game::clickSound(engine());
    dia_settings->setActive(true);
}

void UIScript::Settings_Back() {
    game::clickSound(engine());
    dia_settings->setActive(false);
}

// ---------------------------------------------------------------- exits

void UIScript::leaveFor(const char* scene) {
    // The common way out for the exit buttons. The name is turned into a string that the loading
    // call owns, so the routine does not hold on to the caller's pointer.
    startRoutine(AsynchronousLoad(scene));
    loadingScreenBG->setActive(true);
}

void UIScript::Btn_Restart() {
    game::clickSound(engine());
    // A restart can come from a dialog that froze the game, so time is set running before the load
    // begins.
    engine().setTimeScale(1);
    leaveFor("GamePlay");
    eng::AudioState::of(engine()).pause = false;
}

void UIScript::Btn_Next() {
    engine().setTimeScale(1);
    // A static value, so the panel number outlives the scene change.
    EnableRespectivePanel::menuPanelNum = 3;
    leaveFor("GamePlay");
    eng::AudioState::of(engine()).pause = false;
}

void UIScript::Btn_MainMenu() {
    game::clickSound(engine());
    EnableRespectivePanel::menuPanelNum = 1;
    engine().setTimeScale(1);
    leaveFor("Menu");
    eng::AudioState::of(engine()).pause = false;
    game::interstitialRequest(engine());
}

void UIScript::BtnLevels() {
    game::clickSound(engine());
    EnableRespectivePanel::menuPanelNum = 3;
    leaveFor("Menu");
    eng::AudioState::of(engine()).pause = false;
}

void UIScript::VehicleSelection() {
    game::clickSound(engine());
    EnableRespectivePanel::menuPanelNum = 2;
    leaveFor("Menu");
}

// ---------------------------------------------------------------- rating

void UIScript::ShowRatePopup() {
    // Reads the level after Dia_Success may have advanced it: a first win of level 5 makes it 6,
    // which is even and lets the popup through, while a replay of level 5 stays odd and stops
    // here.
    if (General::CurrentLevel % 2 != 0) return;
    // Stars sets this mark, so a player who has rated is not asked again.
    if (engine().store().getInt("GameRated") != 0) return;
    rateUsPopup->setActive(true);
}

void UIScript::Stars(int32_t num) {
    eng::Store& store = engine().store();
    for (size_t i = 0; i < stars.size(); ++i) {
        store.setInt("GameRated", 1);
        // Compared as signed 64-bit values, so a negative num lights no star instead of turning
        // into a huge unsigned number. With num 3, stars 0, 1 and 2 light up.
        if (static_cast<int64_t>(i) < num) stars[i]->setActive(true);
    }
    // One face per rating, so num has to lie between 1 and the number of emojis; 3 picks entry 2.
    // The subtraction is done in 64 bits and cannot overflow.
    eng::at(emojis, num - 1LL, "emojis")->setActive(true);
    store.setInt("GameRated", 1);
    rateGroup->setActive(false);
    rateUsResponse->text = "Thank You!";
    // With 4 or more the popup closes after 0.5 seconds and the store page opens at 1.2, once the
    // popup is gone. Lower ratings just leave the thanks on screen for 1.25 seconds.
    if (num >= 4) {
        startRoutine(afterRealTime(1.2f, &UIScript::RateUs));
        startRoutine(afterRealTime(0.5f, &UIScript::NoThanks));
    } else {
        startRoutine(afterRealTime(1.25f, &UIScript::NoThanks));
    }
}

eng::Routine UIScript::afterRealTime(float seconds, void (UIScript::*handler)()) {
    // Unscaled, because a scaled wait would not end while the success dialog holds the time scale
    // at 0.
    co_await eng::waitUnscaled(seconds);
    (this->*handler)();
}

void UIScript::RateUs() { engine().platform().openUrl(storePage); }

void UIScript::NoThanks() { rateUsPopup->setActive(false); }

// ---------------------------------------------------------------- loading

eng::Routine UIScript::AsynchronousLoad(std::string scene) {
    // Not a coroutine itself: it passes on the routine of the shared loader, which also gets the
    // bar to fill.
    return game::loadWithProgressBar(engine(), std::move(scene), loadingBar);
}

void UIScript::LoadTheLevel(int32_t a) {
    loadingScreenBG->setActive(true);
    startRoutine(LoadLevelWithRealProgressBar(a));
}

eng::Routine UIScript::LoadLevelWithRealProgressBar(int32_t a) {
    // Kept in a member, so the operation stays referenced after this routine ends one frame later.
    ao = engine().loadSceneAsync(a);
    // Lets the new scene take over as soon as it is loaded, without a further call.
    ao->allowSceneActivation = true;
    co_await eng::nextFrame();
}

// These strings are the names by which fields and handlers are found from outside the C++ code, so
// renaming a member must not change its string unless the users of the name change too.
ENG_REGISTER(UIScript) {
    t.singleton(&UIScript::instance);
    t.field("LevelsParent", &UIScript::LevelsParent);
    t.field("posParent", &UIScript::posParent);
    t.field("farmerPOSParent", &UIScript::farmerPOSParent);
    t.field("envLevl", &UIScript::envLevl);
    t.field("props", &UIScript::props);
    t.field("tractorArr", &UIScript::tractorArr);
    t.field("farmer", &UIScript::farmer);
    t.field("walking_object", &UIScript::walking_object);
    t.field("fade_image", &UIScript::fade_image);
    t.field("fadeScreen", &UIScript::fadeScreen);
    t.field("loadingScreenBG", &UIScript::loadingScreenBG);
    t.field("objText", &UIScript::objText);
    t.field("objTextArray", &UIScript::objTextArray);
    t.field("scoreArray", &UIScript::scoreArray);
    t.field("btn_okay", &UIScript::btn_okay);
    t.field("daySkyBox", &UIScript::daySkyBox);
    t.field("nightSkyBox", &UIScript::nightSkyBox);
    t.field("objective", &UIScript::objective);
    t.field("letterPause", &UIScript::letterPause);
    t.field("dia_pause", &UIScript::dia_pause);
    t.field("dia_success", &UIScript::dia_success);
    t.field("dia_settings", &UIScript::dia_settings);
    t.field("scoreText", &UIScript::scoreText);
    t.field("two_x", &UIScript::two_x);
    t.field("rateUsPopup", &UIScript::rateUsPopup);
    t.field("rateGroup", &UIScript::rateGroup);
    t.field("stars", &UIScript::stars);
    t.field("emojis", &UIScript::emojis);
    t.field("rateUsResponse", &UIScript::rateUsResponse);
    t.field("loadingBar", &UIScript::loadingBar);
    t.field("lvlFail", &UIScript::lvlFail);
    t.field("storePage", &UIScript::storePage);
    t.field("levels", &UIScript::levels);
    t.field("POS", &UIScript::POS);
    t.field("posFarmer", &UIScript::posFarmer);
    t.field("t1y", &UIScript::t1y);
    t.field("t2y", &UIScript::t2y);
    t.field("score", &UIScript::score);
    t.field("message", &UIScript::message);
    t.field("textComp", &UIScript::textComp);
    t.field("tictic", &UIScript::tictic);

    // The delayed calls above depend on this list: "MakeStatic" and "Dia_Success" are invoked by
    // these very strings.
    t.handler("ChangeSkyBox", &UIScript::ChangeSkyBox);
    t.handler("MakeStatic", &UIScript::MakeStatic);
    t.handler("ShowObjective", &UIScript::ShowObjective);
    t.handler("BtnOk", &UIScript::BtnOk);
    t.handler("SuccessFunction", &UIScript::SuccessFunction);
    t.handler("Dia_Success", &UIScript::Dia_Success);
    t.handler("Get_2X", &UIScript::Get_2X);
    t.handler("FailFunction", &UIScript::FailFunction);
    t.handler("Dia_Failed", &UIScript::Dia_Failed);
    t.handler("Btn_Paused", &UIScript::Btn_Paused);
    t.handler("Btn_Resume", &UIScript::Btn_Resume);
    t.handler("Btn_Settings", &UIScript::Btn_Settings);
    t.handler("Settings_Back", &UIScript::Settings_Back);
    t.handler("Btn_Restart", &UIScript::Btn_Restart);
    t.handler("Btn_Next", &UIScript::Btn_Next);
    t.handler("Btn_MainMenu", &UIScript::Btn_MainMenu);
    t.handler("BtnLevels", &UIScript::BtnLevels);
    t.handler("VehicleSelection", &UIScript::VehicleSelection);
    t.handler("ShowRatePopup", &UIScript::ShowRatePopup);
    t.handler("Stars", &UIScript::Stars);
    t.handler("RateUs", &UIScript::RateUs);
    t.handler("NoThanks", &UIScript::NoThanks);
    t.handler("LoadTheLevel", &UIScript::LoadTheLevel);
}

// ---------------------------------------------------------------- level data

namespace {

void checkChildren(eng::CheckReport& report, const UIScript& ui, const char* field) {
    // The field is resolved by its registered name, so the name passed in must match the
    // registration above.
    const eng::GameObject* parent = report.reference(ui, field);
    if (!parent) return report.problem(ui.gameObject(), std::string("UIScript.") + field + " names no object");
    // Too many children are reported as well as too few, since a surplus child would mean that
    // positions and level numbers have drifted apart.
    if (parent->childCount() != kLevels)
        report.problem(*parent, std::string("UIScript.") + field + " needs " + std::to_string(kLevels) + " children, has " +
                                 std::to_string(parent->childCount()));
}

void checkLength(eng::CheckReport& report, const UIScript& ui, const char* field, size_t have, size_t want) {
    if (have != want)
        report.problem(ui.gameObject(), std::string("UIScript.") + field + " needs " + std::to_string(want) +
                                            " entries, has " + std::to_string(have));
}

// Registered at static initialisation for the "GamePlay" scene; it reports problems and repairs
// nothing.
const bool kLevelDataChecked = eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene,
                                                                       eng::CheckReport& report) {
    const auto all = game::componentsIn<UIScript>(scene);
    // Stops here because the remaining checks need one definite component to look at.
    if (all.size() != 1) return report.problem("needs exactly one UIScript, has " + std::to_string(all.size()));
    const UIScript& ui = *all[0];
    for (const char* parent : {"LevelsParent", "posParent", "farmerPOSParent"}) checkChildren(report, ui, parent);
    checkLength(report, ui, "envLevl", ui.envLevl.size(), kLevels);
    checkLength(report, ui, "props", ui.props.size(), kLevels);
    checkLength(report, ui, "objTextArray", ui.objTextArray.size(), kLevels);
    checkLength(report, ui, "scoreArray", ui.scoreArray.size(), kLevels);
    checkLength(report, ui, "tractorArr", ui.tractorArr.size(), kVehicles);
    // Walks the entries that are there, so a list of the wrong length still has each of its
    // vehicles checked. The body is needed by MakeStatic.
    for (size_t i = 0; i < ui.tractorArr.size(); ++i) {
        const eng::GameObject* tractor = report.reference(ui, "tractorArr", i);
        if (!tractor || !tractor->getComponent<eng::Rigidbody>())
            report.problem(ui.gameObject(), "UIScript.tractorArr[" + std::to_string(i) + "] needs a vehicle with a body");
    }
    // onStart requires this component for the typing sound.
    if (!ui.gameObject().getComponent<eng::AudioSource>())
        report.problem(ui.gameObject(), "UIScript needs an audio source on its object (the typing click)");
    // These objects are found by name at run time: the pause handlers use "AudioSource" and
    // Dia_Failed uses "FailPanel".
    for (const char* name : {"ClickSound", "AudioSource", "FailPanel"}) {
        const eng::GameObject* o = game::namedIn(scene, name);
        if (!o || !o->getComponent<eng::AudioSource>())
            report.problem(std::string("needs an object named \"") + name + "\" with an audio source");
    }
});

}  // namespace
