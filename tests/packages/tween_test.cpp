// The tweens play from their start each time they are enabled and hold their end value.

#include "packages/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

void seconds(eng::Engine& engine, float s) {
    // Adding a half before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one: 0.5 seconds gives 5 frames.
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.frame(0.1f);
}

TEST(ScaleTween, PlaysWhenEnabledAfterItsDelayAndHoldsTheEnd) {
    eng::Engine engine;
    eng::GameObject& leaf = engine.createObject("Leaf");
    auto& tween = leaf.addComponent<pkg::ScaleTween>();
    // Disabled while its fields are filled in, so that enabling it later is what starts the play.
    tween.setEnabled(false);
    tween.from = glm::vec3(0);
    tween.to = glm::vec3(2);
    tween.duration = 1;
    tween.delay = 0.5f;
    leaf.transform().setLocalScale(glm::vec3(5));
    seconds(engine, 1);
    EXPECT_EQ(leaf.transform().localScale(), glm::vec3(5));  // at rest while disabled
    tween.setEnabled(true);
    // The start value is applied on enabling itself, with no frame run and the delay still ahead.
    EXPECT_EQ(leaf.transform().localScale(), glm::vec3(0));
    seconds(engine, 1);
    // Of this second, half goes to the delay and half to the one-second tween, so the scale is
    // midway from 0 to 2.
    EXPECT_NEAR(leaf.transform().localScale().x, 1, 1e-4);
    seconds(engine, 2);
    EXPECT_NEAR(leaf.transform().localScale().x, 2, 1e-4);
    // enabled again: from the start
    tween.setEnabled(false);
    tween.setEnabled(true);
    // Back at the start value at once, though the earlier play had reached its end.
    EXPECT_EQ(leaf.transform().localScale(), glm::vec3(0));
}

TEST(PositionTween, FollowsScaledOrRealTimeAndCanBeRemoved) {
    eng::Engine engine;
    eng::GameObject& panel = engine.createObject("Panel");
    auto& scaled = panel.addComponent<pkg::PositionTween>();
    scaled.to = {10, 0, 0};
    scaled.duration = 1;
    eng::GameObject& other = engine.createObject("Other");
    auto& real = other.addComponent<pkg::PositionTween>();
    real.to = {10, 0, 0};
    real.duration = 1;
    real.ignoreTimeScale = true;
    engine.setTimeScale(0);
    seconds(engine, 0.5f);
    EXPECT_NEAR(panel.transform().localPosition().x, 0, 1e-4);
    // Five frames of 0.1 real seconds cover half of the way to 10, while the scaled tween stands
    // still at time scale 0.
    EXPECT_NEAR(other.transform().localPosition().x, 5, 1e-4);
    engine.destroy(scaled);
    // The lookup follows one more frame, so the component is not required to vanish within destroy
    // itself.
    engine.frame(0.1f);
    EXPECT_EQ(panel.getComponent<pkg::PositionTween>(), nullptr);
}

}  // namespace
