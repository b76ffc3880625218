#pragma once
// Controller of the splash scene: shows the privacy notice until it has been accepted once, then
// loads the menu scene.

#include "engine/core/typeinfo.h"

class Splash : public eng::Behaviour {
    ENG_COMPONENT(Splash)
public:
    float time = 2;                          // pause before the menu loads once the notice is accepted
    eng::Ref<eng::GameObject> privacyPanel;  // animator with "enablePanel" and "disablePanel"
    eng::Ref<eng::GameObject> loadingAnim;

    void setPlayerpref();
    void EnablePrivacy();
    void LoadMenu();
    void Close();

    void onCreate() override;
};
