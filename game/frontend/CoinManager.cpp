/*
 * Mirrors the stored "TotalScore" in a text. The text is written on creation and after each grant,
 * so a change made elsewhere is not displayed until then.
 */
#include "game/frontend/CoinManager.h"

#include <string>

#include "engine/core/engine.h"
#include "game/state/counters.h"

eng::Ref<CoinManager> CoinManager::instance;

void CoinManager::onCreate() {
    instance = this;
    show();
}

void CoinManager::Get_Free_Coins() {
    engine().store().setInt("TotalScore", game::plus(engine().store().getInt("TotalScore"), 500));
    // The store is written first because show() reads the total back from it.
    show();
}

void CoinManager::show() { Total_Earning->text = std::to_string(engine().store().getInt("TotalScore")); }

ENG_REGISTER(CoinManager) {
    t.singleton(&CoinManager::instance);
    t.field("Total_Earning", &CoinManager::Total_Earning);
    t.handler("Get_Free_Coins", &CoinManager::Get_Free_Coins);
}
