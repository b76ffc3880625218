/*
 * Runs the choice of mode, time of day and level in the menu, and the opening of further levels.
 * The stored "unlocklevel" is the index of the highest open level: each unlock writes it first and
 * then calls active_levels, which reads it back into current_level_no and redraws the buttons. The
 * player's picks go into the store as "Env" and into statics of General, and Play tests the picked
 * level against the active panels before it starts the load. The scene check at the end covers the
 * array sizes these indexes need.
 */
#include "game/frontend/MissionSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/ads/interstitial.h"
#include "game/frontend/EnableRespectivePanel.h"
#include "game/frontend/Garrage.h"
#include "game/frontend/connection_check.h"
#include "game/frontend/contract.h"
#include "game/shared/helpers.h"
#include "game/shared/scene_data.h"
#include "game/state/General.h"
#include "game/state/RewardManager.h"
#include "game/state/counters.h"

eng::Ref<MissionSelection> MissionSelection::instance;

namespace {
// Coins and advertisements open levels up to this index; the later ones are won in play.
constexpr int32_t kLastBoughtLevel = 14;
// Levels count from 0, so this index stands for 25 levels; it is also the highest "unlocklevel"
// written here.
constexpr int32_t kLastLevel = 24;
}  // namespace

void MissionSelection::onEnable() {
    ModeSelection->setActive(true);
    // active_levels below turns these labels on for open levels and never off, so they all have to
    // be cleared before it runs.
    for (auto& label : levelrewardtxt) label->setActive(false);
    popscreen->setActive(false);
    alertscreen->setActive(false);
    instance = this;
    EnableRespectivePanel::menuPanelNum = 3;
    engine().store().setInt("offroad_on", 1);
    off_road_btn->interactable = true;
    Lock_Image->setActive(false);
    active_levels();
}

void MissionSelection::onStart() {
    const int32_t unlocked = engine().store().getInt("unlocklevel");
    Content_->transform().setPosition(eng::at(Level_Buttons_Positions, unlocked, "Level_Buttons_Positions")->transform().position());
    game::restartFade(*this, *fadeScreen);
    for (auto& glow : glow_imgs) glow->setActive(false);
    eng::at(glow_imgs, unlocked, "glow_imgs")->setActive(true);
    hideLockImages();
}

void MissionSelection::onUpdate() {
    if (engine().input().keyDown(eng::Key::Escape)) {
        game::clickSound(engine());
        setEnabled(false);
        gameObject().setActive(false);
        SelectionPanel->setActive(true);
        SelectionPanel->requireComponent<Garrage>().setEnabled(true);
    }
    // Written every frame, so coins changed anywhere in the store show up without a call to this
    // panel.
    TotalEarning->text = std::to_string(engine().store().getInt("coins"));
}

// Redraws the lock state from the store. With "unlocklevel" 3, buttons 0 to 3 work and show their
// reward labels, button 4 shows its children 2 and 5 and the unlock offer, and buttons from 5 on
// are disabled and lose the offer. Store a new "unlocklevel" before calling this, or
// current_level_no falls back to the old value.
void MissionSelection::active_levels() {
    const int32_t unlocked = current_level_no = engine().store().getInt("unlocklevel");
    for (int32_t i = 0; i < static_cast<int32_t>(Buttons.size()); ++i) {
        eng::GameObject& button = *Buttons[static_cast<size_t>(i)];
        if (auto* behaviour = button.getComponent<eng::Button>()) behaviour->setEnabled(i <= unlocked);
        eng::GameObject& unlockOffer = *eng::at(rewardedBtns, i, "rewardedBtns");
        if (i <= unlocked) {
            eng::at(levelrewardtxt, i, "levelrewardtxt")->setActive(true);
            button.child(5).setActive(false);
            button.child(2).setActive(false);
            unlockOffer.setActive(false);
        } else if (i == game::plus(unlocked, 1)) {
            button.child(5).setActive(true);
            button.child(2).setActive(true);
            unlockOffer.setActive(true);
        } else {
            unlockOffer.setActive(false);
        }
    }
}

void MissionSelection::ModeSelected(int32_t num) {
    game::clickSound(engine());
    engine().store().setInt("Env", num);
    // Besides showing the levels, this panel's active flag is how Play later knows the mode.
    eng::at(panels, num, "panels")->setActive(true);
}

void MissionSelection::freeCareerMode() {
    TimeSelection->setActive(true);
    ModeSelection->setActive(false);
}

void MissionSelection::DayMode() {
    LevelsPanel->setActive(true);
    TimeSelection->setActive(false);
    General::dayNightSkyBoxIndex = 0;
}

void MissionSelection::NightMode() {
    LevelsPanel->setActive(true);
    TimeSelection->setActive(false);
    General::dayNightSkyBoxIndex = 1;
}

void MissionSelection::LevelSelected(int32_t num) {
    game::clickSound(engine());
    // Child 0 is shown on the picked button alone, so a new pick also clears the previous one.
    for (int32_t i = 0; i < static_cast<int32_t>(Buttons.size()); ++i)
        Buttons[static_cast<size_t>(i)]->child(0).setActive(i == num);
    playBtn->setActive(true);
    General::CurrentLevel = num;
}

// The first mode plays every level, the second only levels 15 to 24.
void MissionSelection::Play() {
    const int32_t level = General::CurrentLevel;
    // Each mode counts only while its own panel is active. With just the second panel active,
    // level 14 starts nothing and 15 does; with the first active, 0 to 24 all pass.
    const bool firstMode = eng::at(panels, 0, "panels")->activeSelf() && level >= 0 && level <= kLastLevel;
    const bool secondMode = eng::at(panels, 1, "panels")->activeSelf() && level >= 15 && level <= kLastLevel;
    if (firstMode || secondMode) {
        game::clickSound(engine());
        startRoutine(AsynchronousLoad("GamePlay"));
        loadingUI->setActive(true);
        setEnabled(false);  // the loading routine keeps running
    }
    game::interstitialRequest(engine());
}

eng::Routine MissionSelection::AsynchronousLoad(std::string scene) {
    return game::loadWithProgressBar(engine(), std::move(scene), loadingBar);
}

void MissionSelection::Back() {
    game::clickSound(engine());
    SelectionPanel->setActive(true);
    gameObject().setActive(false);
    SelectionPanel->requireComponent<Garrage>().setEnabled(true);
    setEnabled(false);
}

// Unlike Back, this leaves the panel's own object and behaviour switched on.
void MissionSelection::PanelBack() {
    game::clickSound(engine());
    SelectionPanel->setActive(true);
    SelectionPanel->requireComponent<Garrage>().setEnabled(true);
}

void MissionSelection::reward_btn_pressed() {
    // The price is the next level's: at current_level_no 5 it is entry 6. From 14 on there is no
    // price to show, so the text stays as it was and the popup still opens.
    if (current_level_no < kLastBoughtLevel)
        levelcoinstxt->text = std::to_string(eng::at(levelsunlockcoinsprice, current_level_no + 1, "levelsunlockcoinsprice"));
    popscreen->setActive(true);
}

void MissionSelection::coins_btn_pressed() {
    auto& store = engine().store();
    const int32_t coins = store.getInt("coins");
    // Has to come before the price is read, as the price list need not reach past entry 14.
    if (current_level_no >= kLastBoughtLevel) return;
    const int32_t price = eng::at(levelsunlockcoinsprice, current_level_no + 1, "levelsunlockcoinsprice");
    // Coins equal to the price are enough. Nothing has been stored yet at this point, so a refusal
    // changes neither coins nor levels.
    if (coins < price) {
        startRoutine(notEnoughCoins());
        return;
    }
    store.setInt("coins", game::minus(coins, price));
    TotalEarning->text = std::to_string(store.getInt("coins"));
    current_level_no = std::min(current_level_no + 1, kLastBoughtLevel);
    // Stored before active_levels, which reads it again. With 500 coins, a price of 300 and level
    // 5 open, the store now holds 200 coins and level 6.
    store.setInt("unlocklevel", current_level_no);
    active_levels();
    off_all_panels();
    RewardManager::showCoins(engine());
    hideLockImages();
}

eng::Routine MissionSelection::notEnoughCoins() {
    NotEnough_text->setActive(true);
    // Counted in unscaled time, so that a stopped or slowed game clock doesn't hold the message on
    // screen.
    co_await eng::waitUnscaled(1);
    NotEnough_text->setActive(false);
}

// The same step as a purchase, without price or coins: it too stops at level 14, where only the
// lock images are refreshed.
void MissionSelection::Level_Free_Unlock() {
    auto& store = engine().store();
    if (current_level_no < kLastBoughtLevel) {
        TotalEarning->text = std::to_string(store.getInt("coins"));
        current_level_no = std::min(current_level_no + 1, kLastBoughtLevel);
        store.setInt("unlocklevel", current_level_no);
        active_levels();
        off_all_panels();
    }
    hideLockImages();
}

void MissionSelection::onrewardcomplete() {
    // The limit here is the last level, not kLastBoughtLevel: 14 becomes 15, and 24 stays 24.
    current_level_no = std::min(game::plus(current_level_no, 1), kLastLevel);
    engine().store().setInt("unlocklevel", current_level_no);
    active_levels();
    off_all_panels();
}

void MissionSelection::off_all_panels() {
    popscreen->setActive(false);
    alertscreen->setActive(false);
}

void MissionSelection::hideLockImages() {
    // Runs from the highest open level down to 1; entry 0 is not touched, and at "unlocklevel" 0
    // nothing is.
    for (int32_t k = engine().store().getInt("unlocklevel"); k >= 1; --k) eng::at(lockImages, k, "lockImages")->setActive(false);
}

eng::Routine MissionSelection::checkInternetConnection(std::function<void(bool)> action) {
    // The check lives in the routine's frame, so if the routine is destroyed while waiting, the
    // request is cancelled with it and `action` is not called.
    game::ConnectionCheck check(connectionCheckUrl, connectionCheckTimeout);
    std::optional<bool> reachable;
    while (!(reachable = check.poll())) co_await eng::nextFrame();
    action(*reachable);
}

ENG_REGISTER(MissionSelection) {
    t.singleton(&MissionSelection::instance);
    t.field("fadeScreen", &MissionSelection::fadeScreen);
    t.field("SelectionPanel", &MissionSelection::SelectionPanel);
    t.field("loadingUI", &MissionSelection::loadingUI);
    t.field("loadingBar", &MissionSelection::loadingBar);
    t.field("TotalEarning", &MissionSelection::TotalEarning);
    t.field("off_road_btn", &MissionSelection::off_road_btn);
    t.field("Lock_Image", &MissionSelection::Lock_Image);
    t.field("ModeSelection", &MissionSelection::ModeSelection);
    t.field("TimeSelection", &MissionSelection::TimeSelection);
    t.field("LevelsPanel", &MissionSelection::LevelsPanel);
    t.field("panels", &MissionSelection::panels);
    t.field("Buttons", &MissionSelection::Buttons);
    t.field("rewardedBtns", &MissionSelection::rewardedBtns);
    t.field("levelrewardtxt", &MissionSelection::levelrewardtxt);
    t.field("lockImages", &MissionSelection::lockImages);
    t.field("glow_imgs", &MissionSelection::glow_imgs);
    t.field("Level_Buttons_Positions", &MissionSelection::Level_Buttons_Positions);
    t.field("Content_", &MissionSelection::Content_);
    t.field("playBtn", &MissionSelection::playBtn);
    t.field("levelsunlockcoinsprice", &MissionSelection::levelsunlockcoinsprice);
    t.field("levelcoinstxt", &MissionSelection::levelcoinstxt);
    t.field("popscreen", &MissionSelection::popscreen);
    t.field("alertscreen", &MissionSelection::alertscreen);
    t.field("NotEnough_text", &MissionSelection::NotEnough_text);
    t.field("connectionCheckUrl", &MissionSelection::connectionCheckUrl);
    t.field("connectionCheckTimeout", &MissionSelection::connectionCheckTimeout);
    t.field("current_level_no", &MissionSelection::current_level_no);
    t.handler("ModeSelected", &MissionSelection::ModeSelected);
    t.handler("freeCareerMode", &MissionSelection::freeCareerMode);
    t.handler("DayMode", &MissionSelection::DayMode);
    t.handler("NightMode", &MissionSelection::NightMode);
    t.handler("LevelSelected", &MissionSelection::LevelSelected);
    t.handler("Play", &MissionSelection::Play);
    t.handler("Back", &MissionSelection::Back);
    t.handler("PanelBack", &MissionSelection::PanelBack);
    t.handler("reward_btn_pressed", &MissionSelection::reward_btn_pressed);
    t.handler("coins_btn_pressed", &MissionSelection::coins_btn_pressed);
    t.handler("off_all_panels", &MissionSelection::off_all_panels);
    t.handler("Level_Free_Unlock", &MissionSelection::Level_Free_Unlock);
    t.handler("onrewardcomplete", &MissionSelection::onrewardcomplete);
    t.handler("active_levels", &MissionSelection::active_levels);
}

// ---------------------------------------------------------------- level data

namespace {

constexpr size_t kLevels = kLastLevel + 1;

// Defining this constant registers the check while static objects are initialised, without a call
// from elsewhere.
const bool kLevelStripChecked = eng::registerSceneCheck("Menu", [](const eng::SceneContent& scene, eng::CheckReport& report) {
    for (const MissionSelection* m : game::componentsIn<MissionSelection>(scene)) {
        game::needEntries(report, *m, "panels", m->panels.size(), 2);
        // Six, because active_levels reaches for child 5.
        game::needChildren(report, *m, "Buttons", m->Buttons.size(), 6);
        // An exact match, since active_levels uses a button's index for these arrays too.
        const auto likeButtons = [&](const char* field, size_t have) {
            if (have != m->Buttons.size())
                report.problem(m->gameObject(), std::string("MissionSelection.") + field + " needs as many entries as Buttons (" +
                                                    std::to_string(m->Buttons.size()) + "), has " + std::to_string(have));
        };
        likeButtons("rewardedBtns", m->rewardedBtns.size());
        likeButtons("levelrewardtxt", m->levelrewardtxt.size());
        // 15 entries: the highest one read is 14, for current_level_no 13.
        game::needEntries(report, *m, "levelsunlockcoinsprice", m->levelsunlockcoinsprice.size(), kLastBoughtLevel + 1);
        // One entry for every value "unlocklevel" can take.
        game::needEntries(report, *m, "lockImages", m->lockImages.size(), kLevels);
        game::needEntries(report, *m, "glow_imgs", m->glow_imgs.size(), kLevels);
        game::needEntries(report, *m, "Level_Buttons_Positions", m->Level_Buttons_Positions.size(), kLevels);
    }
});

}  // namespace
