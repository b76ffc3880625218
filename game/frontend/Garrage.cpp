/*
 * Runs the garage around one cursor, count, which the arrows and Select_Sniper move and onUpdate
 * turns into price, figures and buttons every frame. Ownership lives only in the store, so paying
 * with coins and watching advertisements both end in Get_Vahicle_Free, and the next refresh shows
 * the result. The advertisement path loops through buybtnpressed, once for each advertisement
 * still to watch. Next alone stores the vehicle on show as the chosen one and goes on to mission
 * selection.
 */
#include "game/frontend/Garrage.h"

#include <string>

#include "engine/core/engine.h"
#include "game/frontend/EnableRespectivePanel.h"
#include "game/frontend/Main_Menu.h"
#include "game/frontend/MissionSelection.h"
#include "game/frontend/contract.h"
#include "game/shared/helpers.h"
#include "packages/tween/tween.h"
#include "game/shared/scene_data.h"
#include "game/state/RewardManager.h"
#include "game/state/counters.h"

eng::Ref<Garrage> Garrage::instance;

namespace {
// Gives each vehicle its own store entry: key("Unlocked", 2) is "Unlocked2".
std::string key(const char* prefix, int32_t i) { return prefix + std::to_string(i); }
}  // namespace

// Puts the stored choice back to vehicle 0 until Next stores another.
void Garrage::onCreate() { engine().store().setInt("SelectedVehicle", 0); }

// Each opening starts at vehicle 0. Writing 2 to the static makes the router open the garage again
// when the menu scene is next entered.
void Garrage::onEnable() {
    instance = this;
    popscreen->setActive(false);
    alertscreen->setActive(false);
    EnableRespectivePanel::menuPanelNum = 2;
    count = 0;
    ActiveVehicles(0);
}

void Garrage::onStart() { game::restartFade(*this, *fadeScreen); }

// A vehicle is owned when its entry holds its own index, so "Unlocked2" must be 2; a price of 0
// counts as owned whatever the store says. The answer depends on currCarPrice, which has to belong
// to the vehicle at count.
bool Garrage::locked() const {
    return currCarPrice != 0 && engine().store().getInt(key("Unlocked", count)) != count;
}

void Garrage::onUpdate() {
    auto& store = engine().store();
    if (engine().input().keyDown(eng::Key::Escape)) toMainMenu();  // the refresh below still runs
    TotalEarning->text = std::to_string(store.getInt("TotalScore"));
    // Scene values in entries 0 to 3 are overwritten here: vehicle 0 is free and the next three
    // take their stored prices. Entries from 4 on keep what the scene gave them.
    eng::at(prices, 0, "prices") = 0;
    eng::at(prices, 1, "prices") = store.getInt("tractorPrice_01");
    eng::at(prices, 2, "prices") = store.getInt("tractorPrice_02");
    eng::at(prices, 3, "prices") = store.getInt("tractorPrice_03");
    for (int32_t i = 0; i < vehicles(); ++i) eng::at(specs, i, "specs")->setActive(i == count);
    // Brings a cursor just outside the list back round: with 4 vehicles, -1 becomes 3 and 4
    // becomes 0. It must come before count is used as an index below.
    if (count < 0) count = vehicles() - 1;
    if (count == vehicles()) count = 0;
    // The label still follows the price of the previous frame, so it lags the cursor by a frame.
    const bool forSale = locked();
    price->text = forSale ? std::to_string(currCarPrice) : "Owned";
    eng::at(specs, count, "specs")->child(2).setActive(forSale);
    currCarPrice = eng::at(prices, count, "prices");
    // Asked a second time because currCarPrice has just changed: the buttons and the lock go by
    // the current vehicle's price, unlike the label above.
    const bool isLocked = locked();
    buyBtn->setActive(isLocked);
    lockPic->setActive(isLocked);
    nextBtn->setActive(!isLocked);
}

// Shows vehicle j and hides the rest; a j outside the list hides them all.
void Garrage::ActiveVehicles(int32_t j) {
    for (int32_t i = 0; i < vehicles(); ++i) tractors[static_cast<size_t>(i)]->setActive(i == j);
}

void Garrage::HideAllVehicles() {
    for (auto& t : tractors) t->setActive(false);
}

void Garrage::LeftArrow() {
    game::clickSound(engine());
    count = count == 0 ? vehicles() - 1 : count - 1;
    ActiveVehicles(count);
}

void Garrage::RightArrow() {
    game::clickSound(engine());
    count = count + 1 >= vehicles() ? 0 : count + 1;
    ActiveVehicles(count);
}

void Garrage::Select_Sniper(int32_t c) {
    game::clickSound(engine());
    count = c;
    ActiveVehicles(c);
}

void Garrage::Next() {
    // The buy button's state, as the last onUpdate left it, stands for "locked" here.
    if (buyBtn->activeSelf()) return;  // a locked vehicle cannot be taken
    game::clickSound(engine());
    EnableRespectivePanel::menuPanelNum = 3;
    // Object and component are switched off separately, so whoever reopens the garage must switch
    // on both, as is done for the mission panel below.
    gameObject().setActive(false);
    setEnabled(false);
    HideAllVehicles();
    // Stored before mission selection opens. MenuScenery reads the same entry to pick the tractor
    // parked in the farmyard.
    engine().store().setInt("SelectedVehicle", count);
    MissionSelectionPanel->setActive(true);
    MissionSelectionPanel->requireComponent<MissionSelection>().setEnabled(true);
}

// Leaves "SelectedVehicle" alone, so a vehicle that was only looked at is not chosen.
void Garrage::Back() {
    MainMenuPanel->setActive(true);
    MainMenuPanel->requireComponent<Main_Menu>().setEnabled(true);
    game::clickSound(engine());
    gameObject().setActive(false);
    setEnabled(false);
    HideAllVehicles();
}

// Escape's way out, with the same end state as Back. It runs inside onUpdate, which finishes its
// refresh on the panel just closed.
void Garrage::toMainMenu() {
    game::clickSound(engine());
    setEnabled(false);
    HideAllVehicles();
    gameObject().setActive(false);
    MainMenuPanel->setActive(true);
    MainMenuPanel->requireComponent<Main_Menu>().setEnabled(true);
}

// The stored bar fill grows by one step at every opening, reopenings after an advertisement
// included; it is independent of the stored advertisement count.
void Garrage::buybtnpressed() {
    auto& store = engine().store();
    HideAllVehicles();
    // Must be at least 1, since the bar's step divides by it.
    const int32_t needed = eng::at(total_ads, count, "total_ads");
    if (needed < 1) throw eng::Fault("total_ads entry " + std::to_string(count) + " is below 1");
    // Shows how many are left: 5 needed and 2 counted gives 3.
    ads_count->text = std::to_string(game::minus(needed, store.getInt(key("adscount", count))));
    // With 5 needed a step is 0.2, so a stored fill of 0.4 becomes 0.6 at this opening.
    const float step = 1.0f / static_cast<float>(needed);
    const float fill = store.getFloat(key("savecharvalue", count)) + step;
    store.setFloat(key("savecharvalue", count), fill);
    adsfillbar->setFillAmount(fill);
    popscreen->setActive(true);
}

void Garrage::UnlockVehicles() { buybtnpressed(); }

void Garrage::Buy() {
    auto& store = engine().store();
    game::clickSound(engine());
    // Exactly enough coins will do: 500 coins at a price of 500 leaves 0.
    if (store.getInt("coins") < currCarPrice) return;
    store.setInt("coins", game::minus(store.getInt("coins"), currCarPrice));
    RewardManager::showCoins(engine());
    Get_Vahicle_Free();
}

// The common end of both ways to a vehicle. It writes the index that locked() looks for, then
// brings back the vehicle that buybtnpressed hid and closes the dialog. It takes no coins, so Buy
// has to charge first.
void Garrage::Get_Vahicle_Free() {
    engine().store().setInt(key("Unlocked", count), count);
    ActiveVehicles(count);
    popscreen->setActive(false);
}

// The advertisement itself is asked for by the reward-id setter and the advertising layer.
void Garrage::watch_ads_btn_pressed() {}

void Garrage::onrewardcompletechar() {
    auto& store = engine().store();
    // Includes the advertisement just finished. With 3 needed, the first two store 1 and 2, and
    // the third unlocks.
    const int32_t watched = game::plus(store.getInt(key("adscount", count)), 1);
    if (watched < eng::at(total_ads, count, "total_ads")) {
        // Stored before the dialog reopens, because buybtnpressed reads it for the number left.
        store.setInt(key("adscount", count), watched);
        buybtnpressed();
        return;
    }
    // The last advertisement unlocks without being counted: "adscount" stays one short.
    Get_Vahicle_Free();
}

// A skipped advertisement is not counted; the dialog opens again with the same number left.
void Garrage::onrewardSkippedchar() { buybtnpressed(); }

void Garrage::backbtnpressedpopscreen() {
    game::clickSound(engine());
    popscreen->setActive(false);
    ActiveVehicles(count);
}

// The first position tween of the scene on an active object, in scene order; none is a fault of
// the scene data.
void Garrage::OnDisableTween() {
    // Only one tween is destroyed per call, as the return ends the search.
    for (const auto& root : engine().roots())
        if (auto* tween = root->getComponentInChildren<pkg::PositionTween>()) return engine().destroy(*tween);
    throw eng::Fault("no position tween in the scene");
}

ENG_REGISTER(Garrage) {
    t.singleton(&Garrage::instance);
    t.field("fadeScreen", &Garrage::fadeScreen);
    t.field("MissionSelectionPanel", &Garrage::MissionSelectionPanel);
    t.field("MainMenuPanel", &Garrage::MainMenuPanel);
    t.field("count", &Garrage::count);
    t.field("tractors", &Garrage::tractors);
    t.field("specs", &Garrage::specs);
    t.field("speed", &Garrage::speed);
    t.field("prices", &Garrage::prices);
    t.field("nextBtn", &Garrage::nextBtn);
    t.field("buyBtn", &Garrage::buyBtn);
    t.field("lockPic", &Garrage::lockPic);
    t.field("currCarPrice", &Garrage::currCarPrice);
    t.field("price", &Garrage::price);
    t.field("TotalEarning", &Garrage::TotalEarning);
    t.field("cashDialog", &Garrage::cashDialog);
    t.field("popscreen", &Garrage::popscreen);
    t.field("alertscreen", &Garrage::alertscreen);
    t.field("adsfillbar", &Garrage::adsfillbar);
    t.field("total_ads", &Garrage::total_ads);
    t.field("ads_count", &Garrage::ads_count);
    t.field("index", &Garrage::index);
    t.handler("ActiveVehicles", &Garrage::ActiveVehicles);
    t.handler("HideAllVehicles", &Garrage::HideAllVehicles);
    t.handler("LeftArrow", &Garrage::LeftArrow);
    t.handler("RightArrow", &Garrage::RightArrow);
    t.handler("Select_Sniper", &Garrage::Select_Sniper);
    t.handler("Next", &Garrage::Next);
    t.handler("Back", &Garrage::Back);
    t.handler("buybtnpressed", &Garrage::buybtnpressed);
    t.handler("UnlockVehicles", &Garrage::UnlockVehicles);
    t.handler("Buy", &Garrage::Buy);
    t.handler("Get_Vahicle_Free", &Garrage::Get_Vahicle_Free);
    t.handler("watch_ads_btn_pressed", &Garrage::watch_ads_btn_pressed);
    t.handler("onrewardcompletechar", &Garrage::onrewardcompletechar);
    t.handler("onrewardSkippedchar", &Garrage::onrewardSkippedchar);
    t.handler("backbtnpressedpopscreen", &Garrage::backbtnpressedpopscreen);
    t.handler("OnDisableTween", &Garrage::OnDisableTween);
}

// ---------------------------------------------------------------- level data

namespace {

// Checks at load what the code above indexes without asking: a specs entry with 3 children for
// each vehicle, since onUpdate reaches for child 2, four prices however few the vehicles, and
// advertisement counts that buybtnpressed can divide by.
const bool kGarageChecked = eng::registerSceneCheck("Menu", [](const eng::SceneContent& scene, eng::CheckReport& report) {
    for (const Garrage* g : game::componentsIn<Garrage>(scene)) {
        const size_t vehicles = g->tractors.size();
        game::needEntries(report, *g, "specs", g->specs.size(), vehicles);
        game::needChildren(report, *g, "specs", g->specs.size(), 3);
        game::needEntries(report, *g, "prices", g->prices.size(), 4);  // entries 0 to 3 are rewritten every frame
        game::needEntries(report, *g, "total_ads", g->total_ads.size(), vehicles);
        for (size_t i = 0; i < g->total_ads.size(); ++i)
            if (g->total_ads[i] < 1)
                report.problem(g->gameObject(), "Garrage.total_ads[" + std::to_string(i) + "] needs at least 1 advertisement, has " +
                                                    std::to_string(g->total_ads[i]));
    }
});

}  // namespace
