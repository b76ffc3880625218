#include "game/frontend/EnableRespectivePanel.h"

int32_t EnableRespectivePanel::menuPanelNum = 0;

ENG_REGISTER(EnableRespectivePanel) {
    eng::TypeRegistry::get().addStatic("EnableRespectivePanel.menuPanelNum", &EnableRespectivePanel::menuPanelNum);
}
