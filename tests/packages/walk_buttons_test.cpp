// The on-screen walking buttons: a held one walks or turns the farmer, as the keys do; let go, or
// hidden, it asks nothing.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "packages/character/walk_buttons.h"

namespace {

using pkg::WalkButton;

// The farmer and the buttons are separate objects in one engine: a test presses a button through
// its pointer calls, steps frames, and reads the result from the farmer's transform.
class WalkButtons : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::GameObject& farmer = engine.createObject("Farmer");

    void SetUp() override {
        farmer.setActive(false);
        farmer.addComponent<eng::Rigidbody>();
        farmer.addComponent<eng::CapsuleCollider>();
        // The scene has no ground, so with gravity the farmer would fall.
        farmer.addComponent<pkg::FarmerController>().gravity = 0;
        farmer.setActive(true);
    }
    eng::Button& button(WalkButton::Action action) {
        eng::GameObject& o = engine.createObject("Walk");
        auto& b = o.addComponent<eng::Button>();
        o.addComponent<WalkButton>().action = action;
        return b;
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.frame(1 / 60.f);
    }
};

TEST_F(WalkButtons, HeldTheyWalkAndTurnTheFarmer) {
    eng::Button& forward = button(WalkButton::Action::Forward);
    eng::Button& right = button(WalkButton::Action::Right);
    forward.pointerDown();
    seconds(1);
    EXPECT_NEAR(farmer.transform().position().z, 2, 0.05) << "at his walking speed";
    forward.pointerUp();
    seconds(1);
    EXPECT_NEAR(farmer.transform().position().z, 2, 0.05) << "let go, he stands";

    right.pointerDown();
    seconds(0.5f);
    right.pointerUp();
    EXPECT_NEAR(farmer.transform().eulerAngles().y, 60, 1) << "half a second at 120 degrees a second";

    forward.pointerDown();
    // Hidden while still pressed, with no pointerUp. The farmer now faces 60 degrees off +Z, so a
    // second of walking would add 2 * cos(60°) = 1 to z; staying at 2 shows that he stood still.
    forward.gameObject().setActive(false);
    seconds(1);
    EXPECT_NEAR(farmer.transform().position().z, 2, 0.05) << "hidden, it asks nothing";
    // Asks the on-screen input directly as well, so a farmer standing still for some other reason
    // is not enough to pass.
    EXPECT_EQ(pkg::onScreenWalk(engine).z, 0);
}

}  // namespace
