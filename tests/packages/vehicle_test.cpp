// The vehicle package on real physics: a tractor on four raycast wheels, driven by the driver's
// input, the scripted part of which is kept until changed.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel.h"
#include "packages/vehicle/chase_camera.h"
#include "packages/vehicle/driving_controls.h"
#include "packages/vehicle/vehicle_controller.h"

namespace {

using eng::GameObject;
using pkg::DriveInput;
using pkg::VehicleController;

// Builds a tractor on level or sloping ground and steps it in fixed frames. A test calls build
// first, which returns with the brake still applied, then sets an input with drive and lets time
// pass with run.
class Driving : public ::testing::Test {
protected:
    // Ground tilted by `slope` degrees, rising along +Z; the tractor faces +Z on it.
    void build(float slopeDegrees = 0) {
        GameObject& ground = engine.createObject("Ground");
        ground.setActive(false);
        auto& terrain = ground.addComponent<eng::TerrainCollider>();
        // The height gained over the 400-unit length: 15 degrees gives about 107, and 0 gives 0.
        const float rise = 400 * std::tan(glm::radians(slopeDegrees));
        // Level ground still gets a height of 1, so the terrain's size is never zero on an axis.
        terrain.size = {400, std::max(rise, 1.0f), 400};
        // Two rows of two samples, low at the near Z edge and high at the far one, which makes one
        // even ramp.
        if (slopeDegrees > 0) terrain.heights = {0, 0, 1, 1};
        // Centres the ground on the origin and lowers it by half the rise, so the surface passes
        // through y = 0 under the tractor whatever the slope.
        ground.transform().setPosition({-200, -rise / 2, -200});
        ground.setActive(true);

        tractor = &engine.createObject("Tractor");
        tractor->setActive(false);
        // The negative pitch lifts the nose to match ground that climbs along +Z.
        tractor->transform().setEulerAngles({-slopeDegrees, 0, 0});
        tractor->transform().setPosition({0, 1.2f, 0});
        tractor->addComponent<eng::Rigidbody>().mass = 1500;
        tractor->addComponent<eng::BoxCollider>().size = {2, 1, 4};
        for (int w = 0; w < 4; ++w) {
            GameObject& wheel = engine.createObject("Wheel", tractor);
            // Odd wheels go on the +X side and the first two in front: wheel 0 is at (-1.1, -0.5,
            // 1.5), wheel 3 at (1.1, -0.5, -1.5).
            wheel.transform().setLocalPosition({w % 2 ? 1.1f : -1.1f, -0.5f, w < 2 ? 1.5f : -1.5f});
            wheel.addComponent<eng::Wheel>();
        }
        controller = &tractor->addComponent<VehicleController>();
        tractor->setActive(true);
        // Full brake while the tractor drops onto its wheels. It stays in force after build, so a
        // test that wants motion has to call drive.
        drive({0, 0, 1});
        run(1);  // settled on its wheels
    }
    void drive(DriveInput in) { VehicleController::setScriptedInput(in); }
    void run(float seconds) {
        // Rounded to whole frames, so run(1 / 60.f) is exactly one frame and run(0.1f) is six.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.frame(1 / 60.f);
    }
    glm::vec3 position() const { return tractor->transform().position(); }
    float speed() const { return glm::length(tractor->getComponent<eng::Rigidbody>()->velocity); }

    // The scripted input is static and would outlast this fixture, so it is cleared for the next
    // test.
    void TearDown() override { drive({}); }

    // Declared before the engine that points to it, so it is built first and destroyed last.
    eng::BulletWorld world;
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
    GameObject* tractor = nullptr;
    VehicleController* controller = nullptr;
};

TEST_F(Driving, FullThrottleDrivesForwardAndTheBrakeStopsIt) {
    build();
    for (auto& w : tractor->children()) EXPECT_TRUE(w->getComponent<eng::Wheel>()->isGrounded());
    const glm::vec3 start = position();
    drive({1, 0, 0});
    run(5);
    EXPECT_GT(position().z - start.z, 10);
    EXPECT_LT(std::abs(position().x - start.x), 0.5f) << "straight ahead";
    EXPECT_GT(controller->forwardSpeed(), 3);
    drive({0, 0, 1});
    run(4);
    EXPECT_LT(speed(), 0.1f);
}

TEST_F(Driving, ReverseGearDrivesBackwards) {
    build();
    // With the gear reversed, the same positive throttle has to push the tractor toward -Z.
    controller->reverse = true;
    const float z = position().z;
    drive({1, 0, 0});
    run(3);
    EXPECT_LT(position().z, z - 3);
    EXPECT_LT(controller->forwardSpeed(), -1);
}

TEST_F(Driving, SteeringTurnsTheTractorThatWay) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        build();
        drive({0.5f, steer, 0});
        run(4);
        // Zero along +Z and 90 along +X. Multiplying by steer turns a left turn positive too, so
        // one threshold serves both directions.
        const float yaw = glm::degrees(std::atan2(tractor->transform().forward().x, tractor->transform().forward().z));
        EXPECT_GT(yaw * steer, 45) << "yaw " << yaw;
        EXPECT_GT(position().x * steer, 2);
        engine.destroy(*tractor);
        engine.destroy(*engine.find("Ground"));
        // Lets a few frames pass after the removal before build makes a new tractor and ground in
        // the same engine.
        run(0.1f);
    }
}

TEST_F(Driving, TheBrakeHoldsTheTractorOnASlope) {
    // The unbraked run shows that the slope does pull the tractor down, without which standing
    // still under the brake would prove little.
    for (bool brake : {true, false}) {
        SCOPED_TRACE(brake);
        build(15);
        const glm::vec3 start = position();
        drive({0, 0, brake ? 1.0f : 0.0f});
        run(5);
        if (brake)
            EXPECT_LT(glm::length(position() - start), 0.1f);
        else
            EXPECT_LT(position().z, start.z - 2) << "it rolls down";
        engine.destroy(*tractor);
        engine.destroy(*engine.find("Ground"));
        run(0.1f);
    }
}

TEST_F(Driving, SteeringEasesInAndNarrowsWithSpeed) {
    build();
    auto& rb = *tractor->getComponent<eng::Rigidbody>();
    // Kinematic, so forces do not alter the velocity that the steering range is read from.
    rb.setKinematic(true);  // the test sets its speed
    drive({0, 1, 0});
    run(1 / 60.f);
    // One frame of 1/60 second at 120 degrees a second is 2 degrees.
    EXPECT_NEAR(controller->steerAngle(), 2, 1e-3f) << "120 degrees a second";
    struct Case {
        float speed, range;
    };
    // The range falls from 35 at rest to 22.5 at 7.5. Going on at that rate would give -15 at 30,
    // so the 10 expected there shows that narrowing stops at a lower bound.
    for (const Case& c : {Case{0, 35}, Case{7.5f, 22.5f}, Case{30, 10}}) {
        SCOPED_TRACE(c.speed);
        rb.velocity = tractor->transform().forward() * c.speed;
        // At 120 degrees a second the largest change, from 2 to 35, takes under 0.3 seconds, so a
        // second is enough to settle.
        run(1);
        EXPECT_NEAR(controller->steerAngle(), c.range, 1e-3f);
    }
}

TEST_F(Driving, TheChaseCameraStartsBehindTheVehicleAndEasesAfterIt) {
    build();
    // The rule is static and captures this fixture, so it has to be cleared at the end of the
    // test, before the fixture is gone.
    pkg::ChaseCamera::setTargetRule([this](eng::Engine&) { return tractor; });
    GameObject& rig = engine.createObject("Rig");
    rig.setActive(false);
    auto& cam = rig.addComponent<pkg::ChaseCamera>();
    rig.setActive(true);
    run(1 / 60.f);
    // A plain world offset serves as "behind" because the tractor faces +Z throughout this test.
    const glm::vec3 behind(0, cam.thirdPersonHeight, -cam.thirdPersonDistance);
    EXPECT_LT(glm::length(rig.transform().position() - (position() + behind)), 1e-3f);
    EXPECT_GT(glm::dot(rig.transform().forward(), glm::vec3(0, 0, 1)), 0.5f) << "looking at it";

    drive({1, 0, 0});
    run(1);
    // How far the camera is short of its resting place along Z; zero would mean it is fixed to the
    // vehicle.
    const float lag = position().z - cam.thirdPersonDistance - rig.transform().position().z;
    EXPECT_GT(lag, 0.1f) << "it trails a moving vehicle";
    drive({0, 0, 1});
    run(4);
    EXPECT_LT(glm::length(rig.transform().position() - (position() + behind)), 0.05f) << "and catches up";
    pkg::ChaseCamera::setTargetRule(nullptr);
}

TEST(ControlScheme, OnlyTheSelectedSchemesControlsShowAndBadNumbersChangeNothing) {
    eng::Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    canvas.setActive(false);
    auto& controls = canvas.addComponent<pkg::DrivingControls>();
    // The schemes are filled in while the canvas is inactive, so the controls find all four when
    // it is switched on.
    for (int i = 0; i < 4; ++i) controls.schemes.emplace_back(&engine.createObject("Scheme", &canvas));
    canvas.setActive(true);
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& s : controls.schemes) v.push_back(s->activeSelf());
        return v;
    };
    // Expects scheme 0 to be selected at the start. The selection is static, so this relies on
    // other tests putting it back.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    pkg::DrivingControls::selectScheme(2);
    // There are only four schemes, so 7 is ignored and the 2 chosen just before stands.
    pkg::DrivingControls::selectScheme(7);
    engine.frame(1 / 60.f);
    EXPECT_EQ(pkg::DrivingControls::scheme(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    canvas.setActive(false);
    EXPECT_FALSE(controls.schemes[2]->activeInHierarchy()) << "a hidden canvas hides its controls";
    // Puts the static selection back for the tests that run after this one.
    pkg::DrivingControls::selectScheme(pkg::kTouchButtons);
}

}  // namespace
