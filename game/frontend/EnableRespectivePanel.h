#pragma once
// The menu panel router. Only its static exists so far, written by the gameplay scene's exits;
// the routing itself (which panel the menu scene opens on entry) is built with the front end.

#include "engine/core/typeinfo.h"

class EnableRespectivePanel : public eng::Behaviour {
    ENG_COMPONENT(EnableRespectivePanel)
public:
    static int32_t menuPanelNum;  // 2 the garage, 3 mission selection, anything else the main menu
};
