#pragma once
// Shows the second coin counter, "TotalScore", and grants free coins into it. It never touches the
// spendable "coins".

#include "engine/core/typeinfo.h"
#include "engine/ui/text.h"

class CoinManager : public eng::Behaviour {
    ENG_COMPONENT(CoinManager)
public:
    static eng::Ref<CoinManager> instance;  // the one created last
    eng::Ref<eng::Text> Total_Earning;

    void Get_Free_Coins();

    void onCreate() override;

private:
    void show();
};
