// The farmer's camera: right behind him when enabled, then easing after him as he walks.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "packages/character/farmer_camera.h"

namespace {

TEST(FarmerCamera, StartsBehindAndTrailsThenCatchesUp) {
    eng::Engine engine;
    auto& farmer = engine.createObject("Farmer");
    farmer.transform().setEulerAngles({0, 90, 0});  // facing +X
    auto& camObject = engine.createObject("FarmerCam");
    // Kept inactive until the target is set, so that enabling the camera already finds the farmer
    // to stand behind.
    camObject.setActive(false);
    auto& cam = camObject.addComponent<pkg::FarmerCamera>();
    cam.target = &farmer;
    camObject.setActive(true);
    engine.frame(1 / 60.f);
    const glm::vec3 start = camObject.transform().position();
    // Facing +X, 4 units behind the farmer at the origin is x = -4, with the camera 2 units up.
    EXPECT_NEAR(start.x, -4, 1e-3);
    EXPECT_NEAR(start.y, 2, 1e-3);
    // The view runs from (-4, 2, 0) to the farmer's own position, hence the direction (4, -2, 0).
    EXPECT_NEAR(camObject.transform().forward().x, glm::normalize(glm::vec3(4, -2, 0)).x, 1e-3);

    farmer.transform().setPosition({10, 0, 0});
    engine.frame(1 / 60.f);
    const float behind = 10 - 4;
    EXPECT_LT(camObject.transform().position().x, behind - 1);  // trails
    // 180 frames are three seconds, enough for the easing to close the gap to x = 6.
    for (int i = 0; i < 180; ++i) engine.frame(1 / 60.f);
    EXPECT_NEAR(camObject.transform().position().x, behind, 1e-2);  // caught up
}

}  // namespace
