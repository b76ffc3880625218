#include "game/frontend/EnableRespectivePanel.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/scenefile/checks.h"
#include "game/ads/banner.h"
#include "game/frontend/Garrage.h"
#include "game/frontend/Main_Menu.h"
#include "game/frontend/MissionSelection.h"
#include "game/shared/helpers.h"
#include "game/shared/scene_data.h"

int32_t EnableRespectivePanel::menuPanelNum = 0;

void EnableRespectivePanel::onCreate() {
    engine().setTimeScale(1);  // the gameplay scene may have left it at 0
    game::topBannerRequest(engine());
}

// The panels start inactive in the scene, so the number is read before any of them has opened and
// written its own.
void EnableRespectivePanel::onEnable() {
    spdlog::debug("MM{}", menuPanelNum);
    const int32_t panel = menuPanelNum;
    MenuPanel->setActive(panel != 2 && panel != 3);
    GunSelectionPanel->setActive(panel == 2);
    MissionSelectionPanel->setActive(panel == 3);
}

void EnableRespectivePanel::onStart() { game::restartFade(*this, *fadeScreen); }

ENG_REGISTER(EnableRespectivePanel) {
    eng::TypeRegistry::get().addStatic("EnableRespectivePanel.menuPanelNum", &EnableRespectivePanel::menuPanelNum);
    t.field("fadeScreen", &EnableRespectivePanel::fadeScreen);
    t.field("MenuPanel", &EnableRespectivePanel::MenuPanel);
    t.field("GunSelectionPanel", &EnableRespectivePanel::GunSelectionPanel);
    t.field("MissionSelectionPanel", &EnableRespectivePanel::MissionSelectionPanel);
}

// ---------------------------------------------------------------- level data

namespace {

// The router must read the number before any panel has opened and written its own, so the three
// panels start inactive and only the router activates them.
template <class Panel>
void checkPanel(eng::CheckReport& report, const EnableRespectivePanel& router, const char* field) {
    const eng::GameObject* panel = report.reference(router, field);
    const std::string what = std::string("EnableRespectivePanel.") + field;
    if (!panel) return report.problem(router.gameObject(), what + " names no object");
    if (!panel->getComponent<Panel>()) report.problem(*panel, what + " needs a " + Panel::staticType().name);
    if (panel->activeSelf()) report.problem(*panel, what + " must be inactive in the scene: only the router opens it");
}

bool activeInScene(const eng::GameObject& o) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

const bool kRoutingChecked = eng::registerSceneCheck("Menu", [](const eng::SceneContent& scene, eng::CheckReport& report) {
    const auto all = game::componentsIn<EnableRespectivePanel>(scene);
    if (all.size() != 1) return report.problem("needs exactly one EnableRespectivePanel, has " + std::to_string(all.size()));
    const EnableRespectivePanel& router = *all[0];
    if (!activeInScene(router.gameObject())) report.problem(router.gameObject(), "EnableRespectivePanel must be active in the scene");
    checkPanel<Main_Menu>(report, router, "MenuPanel");
    checkPanel<Garrage>(report, router, "GunSelectionPanel");
    checkPanel<MissionSelection>(report, router, "MissionSelectionPanel");
});

}  // namespace
