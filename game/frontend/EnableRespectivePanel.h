#pragma once
// The menu panel router: on entering the menu scene it opens the panel the static names (the
// garage, mission selection or the main menu), resets the game-time scale and fades the scene in.

#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"

class EnableRespectivePanel : public eng::Behaviour {
    ENG_COMPONENT(EnableRespectivePanel)
public:
    static int32_t menuPanelNum;  // 2 the garage, 3 mission selection, anything else the main menu

    eng::Ref<eng::Image> fadeScreen;
    eng::Ref<eng::GameObject> MenuPanel;
    eng::Ref<eng::GameObject> GunSelectionPanel;  // the garage
    eng::Ref<eng::GameObject> MissionSelectionPanel;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};
