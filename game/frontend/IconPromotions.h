#pragma once
// A promotion icon that shows a random picture of its list every few seconds and opens the web
// address that goes with it.

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"

class IconPromotions : public eng::Behaviour {
    ENG_COMPONENT(IconPromotions)
public:
    float time_to_change = 5;  // seconds of real time between pictures
    eng::Ref<eng::Image> icon_sprite;
    std::vector<eng::AssetRef<eng::Sprite>> icons;
    std::vector<std::string> urls;  // one per icon
    std::string current_url;

    void urls_btn_clicked();

    void onEnable() override;

private:
    void show(int32_t k);
    eng::Routine cycle();
};
