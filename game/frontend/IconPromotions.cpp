/*
 * Pairs icons and urls by index: show(k) puts picture k on the image and keeps address k in
 * current_url, so a click opens the page of the picture on display. Opening the object shows entry
 * 0 first, then a routine picks at random after each wait.
 */
#include "game/frontend/IconPromotions.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/scenefile/checks.h"
#include "game/shared/scene_data.h"

void IconPromotions::onEnable() {
    show(0);
    startRoutine(cycle());
}

void IconPromotions::show(int32_t k) {
    icon_sprite->sprite = eng::at(icons, k, "icons");
    current_url = eng::at(urls, k, "urls");
}

eng::Routine IconPromotions::cycle() {
    for (;;) {
        co_await eng::waitUnscaled(time_to_change);
        // The last pick is not excluded, so the same picture may come up twice running.
        show(engine().randomRange(0, static_cast<int>(icons.size())));
    }
}

void IconPromotions::urls_btn_clicked() { engine().platform().openUrl(current_url); }

ENG_REGISTER(IconPromotions) {
    t.field("time_to_change", &IconPromotions::time_to_change);
    t.field("icon_sprite", &IconPromotions::icon_sprite);
    t.field("icons", &IconPromotions::icons);
    t.field("urls", &IconPromotions::urls);
    t.field("current_url", &IconPromotions::current_url);
    t.handler("urls_btn_clicked", &IconPromotions::urls_btn_clicked);
}

namespace {

const bool kPromotionsChecked = eng::registerSceneCheck("Menu", [](const eng::SceneContent& scene, eng::CheckReport& report) {
    for (const IconPromotions* p : game::componentsIn<IconPromotions>(scene)) {
        if (p->icons.empty()) report.problem(p->gameObject(), "IconPromotions.icons needs at least one picture");
        // show uses one index for both lists, so their lengths must match.
        if (p->urls.size() != p->icons.size())
            report.problem(p->gameObject(), "IconPromotions.urls needs one address per icon (" + std::to_string(p->icons.size()) +
                                                "), has " + std::to_string(p->urls.size()));
    }
});

}  // namespace
