#pragma once
// The garage panel: one vehicle on show at a time with its panel of figures, its price or
// "Owned", buying with coins or unlocking by rewarded advertisements, and the choice of vehicle.

#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Garrage : public eng::Behaviour {
    ENG_COMPONENT(Garrage)
public:
    static eng::Ref<Garrage> instance;  // the garage activated last

    eng::Ref<eng::Image> fadeScreen;
    eng::Ref<eng::GameObject> MissionSelectionPanel;
    eng::Ref<eng::GameObject> MainMenuPanel;
    int32_t count = 0;  // the vehicle on show
    std::vector<eng::Ref<eng::GameObject>> tractors;
    std::vector<eng::Ref<eng::GameObject>> specs;  // child 2 of each is shown while it is for sale
    float speed = 2.5f;
    std::vector<int32_t> prices;  // entries 0 to 3 are rewritten every frame
    eng::Ref<eng::GameObject> nextBtn;
    eng::Ref<eng::GameObject> buyBtn;
    eng::Ref<eng::GameObject> lockPic;
    int32_t currCarPrice = 0;  // as the last per-frame refresh left it
    eng::Ref<eng::Text> price;
    eng::Ref<eng::Text> TotalEarning;
    eng::Ref<eng::GameObject> cashDialog;
    eng::Ref<eng::GameObject> popscreen;
    eng::Ref<eng::GameObject> alertscreen;
    eng::Ref<eng::Image> adsfillbar;
    std::vector<int32_t> total_ads;  // advertisements that unlock each vehicle on the counted path
    eng::Ref<eng::Text> ads_count;
    int32_t index = 0;

    void ActiveVehicles(int32_t j);
    void HideAllVehicles();
    void LeftArrow();
    void RightArrow();
    void Select_Sniper(int32_t c);
    void Next();
    void Back();
    void buybtnpressed();
    void UnlockVehicles();
    void Buy();
    void Get_Vahicle_Free();
    void watch_ads_btn_pressed();
    void onrewardcompletechar();
    void onrewardSkippedchar();
    void backbtnpressedpopscreen();
    void OnDisableTween();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

private:
    int32_t vehicles() const { return static_cast<int32_t>(tractors.size()); }
    bool locked() const;
    void toMainMenu();
};
