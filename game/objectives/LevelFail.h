#pragma once
// On a ground surface: every eighth fall of cargo onto this surface reports a failure.

#include <string_view>

#include "engine/core/typeinfo.h"

class LevelFail : public eng::Behaviour {
    ENG_COMPONENT(LevelFail)
public:
    int32_t count = 0;  // falls on this surface since the last report

    static constexpr int32_t kFallsToFail = 8;
    static bool isSurfaceTag(std::string_view tag);

    void onStart() override;
    void onCollisionEnter(eng::Collision& collision) override;
};
