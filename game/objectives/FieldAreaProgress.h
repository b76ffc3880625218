#pragma once
// On the trigger over a crop's field, named after the crop ("WheatAREA"...): entering it shows the
// field progress bar in that crop's levels; leaving it hides the bar, except in the levels that
// belong to no field.

#include <optional>
#include <string_view>

#include "engine/core/typeinfo.h"

class FieldAreaProgress : public eng::Behaviour {
    ENG_COMPONENT(FieldAreaProgress)
public:
    struct Area {
        std::string_view name;
        int32_t firstLevel, lastLevel;
    };
    static constexpr Area kAreas[] = {{"WheatAREA", 0, 3},
                                      {"SunflowerAREA", 5, 8},
                                      {"CornAREA", 10, 13},
                                      {"RiceAREA", 15, 18},
                                      {"CottonAREA", 20, 23}};
    // The levels between the crops' ranges, where leaving an area keeps the bar as it is.
    static bool belongsToNoArea(int32_t level) { return level >= 4 && level <= 24 && level % 5 == 4; }
    static std::optional<Area> areaNamed(std::string_view name);

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    static eng::GameObject& barPanel();
};
