/*
 * Holds two values that are set before they are used: the panel to go back to and the coins to
 * pay. Back shows that panel and hides the popup, while a completed advertisement adds the coins
 * to the stored total.
 */
#include "game/frontend/notenoughcoins.h"

#include "engine/core/engine.h"
#include "game/state/counters.h"

void notenoughcoins::onEnable() {
    if (alertscreen) alertscreen->setActive(false);
}

void notenoughcoins::set_pre_panel(eng::GameObject* panel) { prev_panel = panel; }

// Needs a panel set beforehand, in the scene data or through `set_pre_panel`.
void notenoughcoins::back_btn_pressed() {
    prev_panel->setActive(true);
    gameObject().setActive(false);
}

// Only notes the amount: the store changes when the advertisement completes.
void notenoughcoins::rewardcoinsbtnpressed(int32_t coins) { coins_given = coins; }

// No label is refreshed here: the counters' own labels catch up when they next refresh.
void notenoughcoins::onrewardcomplete() {
    engine().store().setInt("TotalScore", game::plus(engine().store().getInt("TotalScore"), coins_given));
}

// A skipped advertisement grants nothing.
void notenoughcoins::onrewardSkipped() {}

ENG_REGISTER(notenoughcoins) {
    t.field("prev_panel", &notenoughcoins::prev_panel);
    t.field("index", &notenoughcoins::index);
    t.field("alertscreen", &notenoughcoins::alertscreen);
    t.field("coins_given", &notenoughcoins::coins_given);
    t.handler("set_pre_panel", &notenoughcoins::set_pre_panel);
    t.handler("back_btn_pressed", &notenoughcoins::back_btn_pressed);
    t.handler("rewardcoinsbtnpressed", &notenoughcoins::rewardcoinsbtnpressed);
    t.handler("onrewardcomplete", &notenoughcoins::onrewardcomplete);
    t.handler("onrewardSkipped", &notenoughcoins::onrewardSkipped);
}
