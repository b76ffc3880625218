// The stepped volume bars move in single-precision steps of 0.2 and stop at the ends.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frontend/volume_bars.h"

namespace {

TEST(VolumeBars, SixStepsDownEmptyAFullBar) {
    eng::Image bar;
    bar.setFillAmount(1);
    for (int i = 0; i < 5; ++i) game::stepDown(bar);
    // 0.2 is not exact in single precision: five steps leave a residue just above 0
    EXPECT_GT(bar.fillAmount(), 0.0f);
    EXPECT_LT(bar.fillAmount(), 1e-6f);
    game::stepDown(bar);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    game::stepDown(bar);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
}

TEST(VolumeBars, FiveStepsUpFillAnEmptyBar) {
    eng::Image bar;
    bar.setFillAmount(0);
    for (int i = 0; i < 5; ++i) game::stepUp(bar);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    game::stepUp(bar);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
}

TEST(VolumeBars, AStepPastTheEndLandsOnIt) {
    eng::Image bar;
    bar.setFillAmount(0.9f);
    game::stepUp(bar);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    bar.setFillAmount(0.1f);
    game::stepDown(bar);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
}

}  // namespace
