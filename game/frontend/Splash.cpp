/*
 * Picks one of two ways into the menu scene by the stored "privace_once" flag. At 0 the notice
 * opens after a short delay and its Close handler leads on; otherwise the loading animation shows
 * and the menu follows after `time` seconds. Close stores 1, so later launches take the second
 * way.
 */
#include "game/frontend/Splash.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "game/shared/helpers.h"

void Splash::setPlayerpref() {
    if (!engine().store().hasKey("privace_once")) engine().store().setInt("privace_once", 0);
}

void Splash::onCreate() {
    setPlayerpref();
    if (engine().store().getInt("privace_once") == 0) {
        invoke("EnablePrivacy", 0.2f);
        // Without this return the menu would load on its timer while the notice still waits for an
        // answer.
        return;
    }
    privacyPanel->setActive(false);
    loadingAnim->setActive(true);
    invoke("LoadMenu", time);
}

void Splash::EnablePrivacy() {
    privacyPanel->requireComponent<eng::Animator>().setBool("enablePanel", true);
    privacyPanel->setActive(true);
}

void Splash::LoadMenu() { engine().loadScene("Menu"); }

void Splash::Close() {
    privacyPanel->requireComponent<eng::Animator>().setBool("disablePanel", true);
    privacyPanel->setActive(false);
    game::clickSound(engine());
    // The switch happens at the end of the frame, so the rest of this handler still runs.
    engine().loadScene("Menu");
    loadingAnim->setActive(true);
    engine().store().setInt("privace_once", 1);
}

ENG_REGISTER(Splash) {
    t.field("time", &Splash::time);
    t.field("privacyPanel", &Splash::privacyPanel);
    t.field("loadingAnim", &Splash::loadingAnim);
    t.handler("setPlayerpref", &Splash::setPlayerpref);
    t.handler("EnablePrivacy", &Splash::EnablePrivacy);
    t.handler("LoadMenu", &Splash::LoadMenu);
    t.handler("Close", &Splash::Close);
}
