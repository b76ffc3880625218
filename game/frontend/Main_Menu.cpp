/*
 * Runs the main menu from the store and two fill bars. Opening writes the first-run defaults if
 * needed, onStart loads the bars from the store, and onUpdate turns their fills into master and
 * music volume, so the buttons and sliders just move a bar. Play closes this panel and enables the
 * garage, while the settings and quit panels are switched on and off without leaving the menu.
 */
#include "game/frontend/Main_Menu.h"

#include <string>

#include "engine/core/engine.h"
#include "game/ads/interstitial.h"
#include "game/frontend/EnableRespectivePanel.h"
#include "game/frontend/Garrage.h"
#include "game/frontend/volume_bars.h"
#include "game/shared/helpers.h"

eng::Ref<Main_Menu> Main_Menu::instance;

void Main_Menu::onEnable() {
    instance = this;
    // The mark keeps the defaults from overwriting saved values at later openings.
    if (engine().store().getInt("FirstTime") != 1) FirstTime();
    EnableRespectivePanel::menuPanelNum = 1;
}

void Main_Menu::onStart() {
    auto& store = engine().store();
    // Does nothing when onEnable has already set the mark; either way the volumes exist before
    // they are read below.
    if (store.getInt("FirstTime") != 1) FirstTime();
    music = &game::requireNamed(engine(), "AudioSource").requireComponent<eng::AudioSource>();
    soundB->setFillAmount(store.getFloat("Volume"));
    musicB->setFillAmount(store.getFloat("Music"));
}

void Main_Menu::onUpdate() {
    if (engine().input().keyDown(eng::Key::Escape)) {
        game::clickSound(engine());
        // Escape swaps settings for the quit question, so the two are not left open together.
        settingsPanel->setActive(false);
        quitPanel->setActive(true);
    }
    // The fills are the live setting: a bar at 0.5 gives a volume of 0.5, and a change to a bar is
    // heard from the next update.
    eng::AudioState::of(engine()).setVolume(soundB->fillAmount());
    music->setVolume(musicB->fillAmount());
    TotalEarning->text = std::to_string(engine().store().getInt("TotalScore"));
}

// Runs once per install: "FirstTime" is its first write. The level marks are written for the
// record only; level access follows "unlocklevel".
void Main_Menu::FirstTime() {
    auto& store = engine().store();
    store.setInt("FirstTime", 1);
    store.setFloat("Volume", 1.0f);
    store.setFloat("Music", 1.0f);
    // Garrage::onUpdate copies these into its price entries 1 to 3. New numbers here do not reach
    // a store whose "FirstTime" is already 1, because onEnable and onStart then skip this method.
    store.setInt("tractorPrice_01", 2500);
    store.setInt("tractorPrice_02", 3600);
    store.setInt("tractorPrice_03", 4000);
    for (int i = 0; i <= 24; ++i) store.setInt("lvl_lockstate" + std::to_string(i), 1);
    // Must follow the loop, which sets marks 0 to 24 to 1. Levels 0 and 15 are the lowest that the
    // two modes in MissionSelection::Play accept.
    store.setInt("lvl_lockstate0", 0);
    store.setInt("lvl_lockstate15", 0);
}

void Main_Menu::Play() {
    EnableRespectivePanel::menuPanelNum = 2;
    game::clickSound(engine());
    gameObject().setActive(false);
    setEnabled(false);
    SelectionPanel->setActive(true);
    // The garage disables its own component when it is left, so activating its object would not be
    // enough.
    SelectionPanel->requireComponent<Garrage>().setEnabled(true);
    game::interstitialRequest(engine());
}

void Main_Menu::More() {
    game::clickSound(engine());
    engine().platform().openUrl(moreGamesUrl);
}

void Main_Menu::Privacy() {
    game::clickSound(engine());
    engine().platform().openUrl(privacyUrl);
}

void Main_Menu::RateUs() {
    game::clickSound(engine());
    engine().platform().openUrl(rateUsUrl);
}

// Asks first; the program ends in Quit_Yes.
void Main_Menu::Exit() {
    game::clickSound(engine());
    quitPanel->setActive(true);
    game::interstitialRequest(engine());
}

void Main_Menu::Quit_Yes() {
    game::clickSound(engine());
    engine().platform().quit();
}

void Main_Menu::Quit_No() {
    game::clickSound(engine());
    quitPanel->setActive(false);
}

void Main_Menu::Settings() {
    game::clickSound(engine());
    settingsPanel->setActive(true);
}

void Main_Menu::BackFromSettings() {
    game::clickSound(engine());
    settingsPanel->setActive(false);
}

void Main_Menu::IncSound() {
    game::clickSound(engine());
    // Moves the bar; onUpdate carries the new fill to the volume.
    game::stepUp(*soundB);
}

void Main_Menu::DecSound() {
    game::clickSound(engine());
    game::stepDown(*soundB);
}

void Main_Menu::IncMusic() {
    game::clickSound(engine());
    game::stepUp(*musicB);
}

void Main_Menu::DecMusic() {
    game::clickSound(engine());
    game::stepDown(*musicB);
}

void Main_Menu::Set_Music_Volume(eng::GameObject* music_slider) {
    const float v = game::sliderValue(music_slider);
    musicB->setFillAmount(v);
    // Saved under the name onStart reads, so the music level returns at the next start.
    engine().store().setFloat("Music", v);
}

void Main_Menu::Set_Sound_Volume(eng::GameObject* sound_slider) {
    const float v = game::sliderValue(sound_slider);
    soundB->setFillAmount(v);
    engine().store().setFloat("Sound", v);
}

ENG_REGISTER(Main_Menu) {
    t.singleton(&Main_Menu::instance);
    t.field("SelectionPanel", &Main_Menu::SelectionPanel);
    t.field("quitPanel", &Main_Menu::quitPanel);
    t.field("settingsPanel", &Main_Menu::settingsPanel);
    t.field("TotalEarning", &Main_Menu::TotalEarning);
    t.field("soundB", &Main_Menu::soundB);
    t.field("musicB", &Main_Menu::musicB);
    t.field("moreGamesUrl", &Main_Menu::moreGamesUrl);
    t.field("privacyUrl", &Main_Menu::privacyUrl);
    t.field("rateUsUrl", &Main_Menu::rateUsUrl);
    t.field("music", &Main_Menu::music);
    t.handler("Play", &Main_Menu::Play);
    t.handler("More", &Main_Menu::More);
    t.handler("Privacy", &Main_Menu::Privacy);
    t.handler("RateUs", &Main_Menu::RateUs);
    t.handler("Exit", &Main_Menu::Exit);
    t.handler("Quit_Yes", &Main_Menu::Quit_Yes);
    t.handler("Quit_No", &Main_Menu::Quit_No);
    t.handler("Settings", &Main_Menu::Settings);
    t.handler("BackFromSettings", &Main_Menu::BackFromSettings);
    t.handler("IncSound", &Main_Menu::IncSound);
    t.handler("DecSound", &Main_Menu::DecSound);
    t.handler("IncMusic", &Main_Menu::IncMusic);
    t.handler("DecMusic", &Main_Menu::DecMusic);
    t.handler("Set_Music_Volume", &Main_Menu::Set_Music_Volume);
    t.handler("Set_Sound_Volume", &Main_Menu::Set_Sound_Volume);
    t.handler("FirstTime", &Main_Menu::FirstTime);
}
