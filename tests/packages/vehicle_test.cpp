// The vehicle package on real physics: a tractor on four raycast wheels, driven by the driver's
// input (the scripted part kept until changed) while the chase camera follows it, and the chase
// camera itself.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel.h"
#include "packages/vehicle/chase_camera.h"
#include "packages/vehicle/driving_controls.h"
#include "packages/vehicle/speedometer.h"
#include "packages/vehicle/vehicle_controller.h"
#include "engine/ui/text.h"

namespace {

using eng::GameObject;
using pkg::DriveInput;
using pkg::VehicleController;

// Drops the height, so distances between camera, tractor and trailer are compared along the ground
// and suspension travel or camera height adds nothing.
glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// Writes the figures as JSON in memory, the form the controller reads them in. Both keys are
// needed: parsing faults when power is missing. The top speed is in km/h, so tests multiply
// forwardSpeed(), in metres a second, by 3.6 before comparing.
std::shared_ptr<eng::DataAsset> figuresOf(float topSpeed, float power) {
    auto a = std::make_shared<eng::DataAsset>();
    a->name = "Test figures";
    a->json = "{\"topSpeed\": " + std::to_string(topSpeed) + ", \"power\": " + std::to_string(power) + "}";
    return a;
}

// A test calls build() for a settled scene, scripts the driver with drive(), steps time with run()
// or runUntil(), then reads the controller, the transforms or the camera rig. Tests that build
// more than once destroy the roots in between, because build() adds to the scene and just repoints
// tractor, rig and camera.
class Driving : public ::testing::Test {
protected:
    // Ground tilted by `slope` degrees, rising along +Z; a 1400 kg tractor facing +Z on it, its
    // wheelbase 2.1 m, followed by the chase camera.
    void build(float slopeDegrees = 0, float topSpeed = 24, float power = 60) {
        GameObject& ground = engine.createObject("Ground");
        ground.setActive(false);
        auto& terrain = ground.addComponent<eng::TerrainCollider>();
        // At 12 degrees the far edge lies 800 * tan(12°), about 170 m, above the near one.
        // Lowering the ground by half of that puts the surface at height 0 under the origin, where
        // the tractor is placed. Level ground has a rise of 0, so the size is kept at 1 to give
        // the terrain some height.
        const float rise = 800 * std::tan(glm::radians(slopeDegrees));
        terrain.size = {800, std::max(rise, 1.0f), 800};
        if (slopeDegrees > 0) terrain.heights = {0, 0, 1, 1};
        ground.transform().setPosition({-400, -rise / 2, -400});
        ground.setActive(true);

        tractor = &tractorAt({0, 0.3f, 0}, slopeDegrees, topSpeed, power);
        rig = &engine.createObject("Rig");
        rig->setActive(false);
        camera = &rig->addComponent<pkg::ChaseCamera>();
        camera->target = tractor;
        rig->setActive(true);
        // The fields are throttle, steering and handbrake. The brake holds the tractor while it
        // drops onto its suspension, so on a slope it has not begun to roll when the test starts.
        // Scripted input stays until changed, hence the empty input afterwards.
        drive({0, 0, 1});
        run(1);  // settled on its wheels
        drive({});
    }
    // Kept apart from build() so that a second tractor can join the same world. The negative pitch
    // lays it parallel to the slope, nose uphill. It stays inactive until the body, hull, wheels
    // and figures are in place, so the controller goes live with its figures set.
    GameObject& tractorAt(glm::vec3 at, float slopeDegrees, float topSpeed, float power) {
        GameObject& t = engine.createObject("Tractor");
        t.setActive(false);
        t.transform().setEulerAngles({-slopeDegrees, 0, 0});
        t.transform().setPosition(at);
        t.addComponent<eng::Rigidbody>().mass = 1400;
        auto& hull = t.addComponent<eng::BoxCollider>();
        hull.size = {1.8f, 1, 3.4f};
        hull.center = {0, 1.1f, 0};
        // Wheels 0 and 1 are the small front pair, 2 and 3 the large rear pair; odd ones are on
        // the right. Front at 1.1 and rear at -1.0 give the 2.1 m wheelbase that the lock test
        // uses. The height r + 0.25 leaves both sizes the same clearance, so the tractor stands
        // level.
        for (int w = 0; w < 4; ++w) {
            GameObject& wheel = engine.createObject("Wheel", &t);
            const float r = w < 2 ? 0.5f : 0.75f;
            wheel.transform().setLocalPosition({w % 2 ? 1.1f : -1.1f, r + 0.25f, w < 2 ? 1.1f : -1.0f});
            auto& wh = wheel.addComponent<eng::Wheel>();
            wh.radius = r;
            wh.suspensionDistance = 0.25f;
            wh.suspensionStiffness = 25;
            wh.friction = 1.2f;
        }
        t.addComponent<VehicleController>().figures = figuresOf(topSpeed, power);
        t.setActive(true);
        return t;
    }
    // A two-wheeled trailer of `mass` kg on a hitch behind the tractor.
    GameObject& hitch(float mass) {
        // As a child of the tractor the trailer is placed in the tractor's frame, so it starts in
        // line behind it whatever the slope or heading.
        GameObject& t = engine.createObject("Trailer", tractor);
        t.setActive(false);
        t.transform().setLocalPosition({0, 0, -4.8f});
        t.addComponent<eng::Rigidbody>().mass = mass;
        auto& bed = t.addComponent<eng::BoxCollider>();
        bed.size = {2.2f, 0.3f, 3.2f};
        bed.center = {0, 1.1f, 0};
        for (float x : {-1.2f, 1.2f}) {
            GameObject& wheel = engine.createObject("Wheel", &t);
            wheel.transform().setLocalPosition({x, 0.75f, 0});
            wheel.addComponent<eng::Wheel>().suspensionDistance = 0.25f;
        }
        auto& joint = t.addComponent<eng::Joint>();
        // With the trailer 4.8 m back, an anchor 2.9 m forward puts the hitch at -1.9, just behind
        // the hull's rear face at -1.7. The bed's front edge is at -3.2, which leaves room to
        // swing.
        joint.anchor = {0, 0.7f, 2.9f};
        joint.yawLimit = 75;
        joint.angularDamping = 200;
        t.setActive(true);
        return t;
    }
    // The trailer's heading against the tractor's, degrees, right positive.
    float hitchAngle(const GameObject& trailer) const {
        const glm::vec3 a = tractor->transform().forward(), b = trailer.transform().forward();
        // The cross product over the dot product gives a signed angle that does not depend on
        // which way the pair is heading. With the tractor facing +Z and the trailer +X it is
        // atan2(1, 0), or +90.
        return glm::degrees(std::atan2(a.z * b.x - a.x * b.z, glm::dot(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z))));
    }
    VehicleController& controller() { return *tractor->getComponent<VehicleController>(); }
    void drive(DriveInput in) { VehicleController::setScriptedInput(in); }
    void run(float seconds) {
        // Rounded, not cut off, so a product a hair under a whole number loses no frame; run(1 /
        // 60.f) is one frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.frame(1 / 60.f);
    }
    // Runs until `done` or `seconds` pass; the seconds it took.
    float runUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds takes 0 seconds. On
        // a timeout the full limit comes back, which a caller's upper bound then rejects.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return static_cast<float>(i) / 60;
            engine.frame(1 / 60.f);
        }
        return seconds;
    }
    glm::vec3 position() const { return tractor->transform().position(); }
    float speed() const { return glm::length(tractor->getComponent<eng::Rigidbody>()->velocity); }
    float yaw() const {
        const glm::vec3 f = tractor->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    // The scripted input is static and outlives the fixture; left set, it would drive the next
    // test's tractor.
    void TearDown() override { drive({}); }

    // Declared before the engine, which holds a pointer to it: members are built in this order and
    // destroyed in reverse, so the world outlives the engine.
    eng::BulletWorld world;
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
    GameObject* tractor = nullptr;
    GameObject* rig = nullptr;
    pkg::ChaseCamera* camera = nullptr;
};

TEST_F(Driving, FullThrottleHoldsTheTopSpeedOfTheFiguresAndAThirdOfItInReverse) {
    struct Case {
        float topSpeed, power;
    };
    for (const Case& c : {Case{24, 60}, Case{36, 140}}) {
        SCOPED_TRACE(c.topSpeed);
        build(0, c.topSpeed, c.power);
        drive({1, 0, 0});
        run(20);
        // For 24 km/h this allows 0.48 either way. In reverse a third is expected, -8 km/h with
        // the same allowance.
        EXPECT_NEAR(controller().forwardSpeed() * 3.6f, c.topSpeed, c.topSpeed * 0.02f);
        EXPECT_LT(std::abs(position().x), 0.5f) << "straight ahead";
        drive({-1, 0, 0});
        run(12);
        EXPECT_TRUE(controller().reverse);
        EXPECT_NEAR(controller().forwardSpeed() * 3.6f, -c.topSpeed / 3, c.topSpeed * 0.02f);
        // Clears the scene for the next case, which would otherwise build its ground and tractor
        // on top of these. The frame of zero length steps the engine without passing time.
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(Driving, MorePowerPicksUpSpeedSooner) {
    const auto timeTo = [&](float power) {
        // Both runs share a top speed of 36, well above the 25 km/h being timed, so power is what
        // differs between them.
        build(0, 36, power);
        drive({1, 0, 0});
        const float t = runUntil([&] { return controller().forwardSpeed() > 25 / 3.6f; }, 20);
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
        return t;
    };
    const float weak = timeTo(60), strong = timeTo(140);
    EXPECT_LT(strong, weak - 0.5f);
}

TEST_F(Driving, ATrailerOnItsHitchSlowsItFollowsInTurnsRunsStraightAtSpeedAndIsBackedWhereSteered) {
    // Each call builds and clears its own scene, so the two timings compared below do not depend
    // on which is taken first. A load of 0 means no trailer at all.
    const auto timeTo = [&](float load) {
        build();
        if (load > 0) hitch(load);
        run(1);
        drive({1, 0, 0});
        const float t = runUntil([&] { return controller().forwardSpeed() > 20 / 3.6f; }, 20);
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
        return t;
    };
    EXPECT_GT(timeTo(1000), timeTo(0) + 0.5f) << "a loaded trailer slows it";

    build();
    GameObject& trailer = hitch(600);
    run(1);
    drive({1, 0, 0});
    float most = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        engine.frame(1 / 60.f);
        // The first five seconds are left out, while the pair gathers speed; after that the worst
        // angle counts, so a brief sway fails as well.
        if (i > 60 * 5) most = std::max(most, std::abs(hitchAngle(trailer)));
    }
    EXPECT_LT(most, 2) << "straight behind at top speed";
    EXPECT_GT(controller().forwardSpeed(), 23 / 3.6f);

    drive({0.3f, 1, 0});
    run(3);
    EXPECT_GT(std::abs(hitchAngle(trailer)), 10) << "it swings out in the turn";
    drive({0.3f, 0, 0});
    run(6);
    EXPECT_LT(std::abs(hitchAngle(trailer)), 5) << "and comes in behind again";
    const float heading = yaw();
    drive({-1, 0, 0});
    // Full reverse first brakes the forward roll, so the starting point is taken after that. A
    // third of 24 km/h is about 2.2 m/s, or some 13 m in the six seconds, which leaves a margin
    // over the 10 asked for.
    run(1.5f);
    const glm::vec3 from = position();
    run(6);
    EXPECT_GT(glm::length(flat(position() - from)), 10) << "the tractor pushes it back";
    EXPECT_LT(std::abs(hitchAngle(trailer)), 3) << "straight, without folding up";
    EXPECT_NEAR(controller().hitchAngle(), hitchAngle(trailer), 0.01f);
    EXPECT_LT(std::abs(yaw() - heading), 10);

    // Backing with the steering right: the trailer's tail goes right, as far as it is asked and no
    // further; let go, it comes straight again.
    drive({-1, 1, 0});
    run(6);
    // The angle is negative because the trailer's nose points left of the tractor's when its tail
    // goes right. The lower bound shows that the steering holds an angle and does not let the
    // trailer fold towards the joint's limit of 75.
    EXPECT_LT(hitchAngle(trailer), -15);
    EXPECT_GT(hitchAngle(trailer), -35);
    drive({-1, 0, 0});
    run(3);
    EXPECT_LT(std::abs(hitchAngle(trailer)), 3);
}

TEST_F(Driving, LettingGoStopsItWithinAFewMetresTheBrakeSoonerAndOnlyThenItReverses) {
    struct Case {
        const char* name;
        float pedal;
        float most;  // metres to rest at most
    };
    for (const Case& c : {Case{"coasting", 0, 5}, Case{"braking", -1, 3.5f}}) {
        SCOPED_TRACE(c.name);
        build();
        drive({1, 0, 0});
        run(8);
        const float from = position().z;
        drive({c.pedal, 0, 0});
        const float took = runUntil([&] { return std::abs(controller().forwardSpeed()) < 0.05f; }, 5);
        EXPECT_LT(took, 2);
        EXPECT_LT(position().z - from, c.most);
        // A lower bound too: from about 6.7 m/s the tractor has to slow down over some distance,
        // not stop dead.
        EXPECT_GT(position().z - from, 1);
        // The pedal is still held at -1 here, so the same input that braked now drives backwards.
        if (c.pedal < 0) {
            run(2);
            EXPECT_TRUE(controller().reverse);
            EXPECT_LT(controller().forwardSpeed(), -1) << "from rest, the pedal reverses";
        } else {
            const glm::vec3 at = position();
            run(3);
            EXPECT_LT(glm::length(position() - at), 0.01f) << "at rest it stays";
        }
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(Driving, TheHandbrakeHoldsTheTractorOnASlopeAndLetGoItRollsBack) {
    for (bool brake : {true, false}) {
        SCOPED_TRACE(brake);
        build(12);
        // Engine braking slows a coasting tractor, which would hide the difference the handbrake
        // makes.
        controller().engineBraking = 0;  // a tractor out of gear
        const glm::vec3 start = position();
        drive({0, 0, brake ? 1.0f : 0.0f});
        run(5);
        if (brake)
            EXPECT_LT(glm::length(position() - start), 0.1f);
        else
            EXPECT_LT(position().z, start.z - 2) << "it rolls down";
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(Driving, HeldSteeringEasesInAndBackProportionalSteeringIsTakenAsItIs) {
    build();
    auto& c = controller();
    engine.input().pressKey(eng::Key::D);
    run(0.1f);
    EXPECT_GT(c.steerAngle(), 3);
    EXPECT_LT(c.steerAngle(), c.fullLock * 0.4f) << "a key eases in";
    // By now the key has been down for 0.6 s in all, enough to reach full lock.
    run(0.5f);
    EXPECT_NEAR(c.steerAngle(), c.fullLock, 0.01f);
    engine.input().releaseKey(eng::Key::D);
    run(0.3f);
    EXPECT_NEAR(c.steerAngle(), 0, 0.01f) << "and lets go back to straight";

    drive({0, -0.5f, 0});
    run(0.15f);
    EXPECT_NEAR(c.steerAngle(), -c.fullLock / 2, 0.01f) << "half a stick is half lock, at once";
}

TEST_F(Driving, FullLockNarrowsWithSpeedSoTheTurnNeverAsksMoreSidewaysThanTheTyresGive) {
    build();
    const auto& c = controller();
    EXPECT_EQ(c.lockAt(0), c.fullLock);
    EXPECT_EQ(c.lockAt(1.4f), c.fullLock) << "walking pace";
    for (float v : {4.0f, 6.7f, 10.0f}) {
        // The turn's radius is wheelbase / tan(lock); its sideways pull v² / r.
        const float r = 2.1f / std::tan(glm::radians(c.lockAt(v)));
        EXPECT_NEAR(v * v / r, c.sideGrip, 0.01f) << v;
    }
}

// Circles driven at full lock: a few metres across at walking pace; at top speed wider, upright.
TEST_F(Driving, FullLockCirclesAreTightAtWalkingPaceAndWideButUprightAtTopSpeed) {
    struct Case {
        const char* name;
        float throttle;
        float least, most;  // across, metres
    };
    for (const Case& c : {Case{"walking", 5 / 24.0f, 4, 8}, Case{"top speed", 1, 18, 30}}) {
        SCOPED_TRACE(c.name);
        build();
        drive({c.throttle, 0, 0});
        run(8);
        drive({c.throttle, 1, 0});
        run(4);
        float minX = 1e9f, maxX = -1e9f, lowestUp = 1;
        // Fifteen seconds at 24 km/h cover 100 m, more than the 94 m round a 30 m circle, so the
        // extent in x is the full width. up().y is the cosine of the lean, hence the bound
        // cos(10°).
        for (int i = 0; i < 60 * 15; ++i) {
            engine.frame(1 / 60.f);
            minX = std::min(minX, position().x), maxX = std::max(maxX, position().x);
            lowestUp = std::min(lowestUp, tractor->transform().up().y);
        }
        EXPECT_GT(maxX - minX, c.least);
        EXPECT_LT(maxX - minX, c.most);
        EXPECT_GT(lowestUp, std::cos(glm::radians(10.0f))) << "it never leans over far";
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(Driving, OnlyTheVehicleTheCameraFollowsTakesInput) {
    build();
    GameObject& other = tractorAt({10, 0.3f, 0}, 0, 24, 60);
    run(1);
    const glm::vec3 otherAt = other.transform().position();
    const glm::vec3 at = position();
    drive({1, 0, 0});
    // Scripted input and a key are both given, so the second tractor has to ignore either source.
    engine.input().pressKey(eng::Key::W);
    run(3);
    EXPECT_GT(position().z - at.z, 5);
    EXPECT_LT(glm::length(other.transform().position() - otherAt), 0.02f) << "the empty one stands";
    // Throttle and key stay on, yet with the camera rig off they reach no vehicle. Three seconds
    // let the tractor roll out before its rest is measured.
    rig->setActive(false);  // on foot: nobody drives
    run(3);
    const glm::vec3 stopped = position();
    run(2);
    EXPECT_LT(glm::length(position() - stopped), 0.02f);
    engine.input().releaseKey(eng::Key::W);
}

TEST(VehicleFigures, AreReadFromTheirAssetAndABadOneIsAFaultNamingIt) {
    const auto f = pkg::VehicleFigures::parse("Tractor2 figures", R"({"topSpeed": 32, "power": 110})");
    EXPECT_EQ(f.topSpeed, 32);
    EXPECT_EQ(f.power, 110);
    // In turn: empty text, JSON that is not an object, a missing figure, one of the wrong type and
    // a negative one.
    for (const char* bad : {"", "[]", R"({"topSpeed": 32})", R"({"topSpeed": "fast", "power": 1})",
                            R"({"topSpeed": -3, "power": 1})"}) {
        SCOPED_TRACE(bad);
        try {
            pkg::VehicleFigures::parse("Tractor2 figures", bad);
            ADD_FAILURE() << "accepted";
        } catch (const eng::Fault& e) {
            EXPECT_NE(std::string(e.what()).find("\"Tractor2 figures\""), std::string::npos) << e.what();
        }
    }
}

// ---------------------------------------------------------------- the chase camera and the dial

TEST_F(Driving, TheChaseCameraStartsBehindTheVehicleAndEasesAfterIt) {
    build();
    const glm::vec3 behind(0, camera->thirdPersonHeight, -camera->thirdPersonDistance);
    EXPECT_LT(glm::length(rig->transform().position() - (position() + behind)), 0.05f);
    EXPECT_GT(glm::dot(rig->transform().forward(), glm::vec3(0, 0, 1)), 0.5f) << "looking at it";

    drive({1, 0, 0});
    run(1);
    // How far the rig is behind its resting place along the direction of travel, so 0 when it has
    // caught up.
    const float lag = position().z - camera->thirdPersonDistance - rig->transform().position().z;
    EXPECT_GT(lag, 0.1f) << "it trails a moving vehicle";
    drive({0, 0, 1});
    run(4);
    EXPECT_LT(glm::length(rig->transform().position() - (position() + behind)), 0.05f) << "and catches up";
}

TEST_F(Driving, TheChaseCameraKeepsItsDistanceInReverseAndSnapsBehindAJump) {
    build();
    drive({-1, 0, 0});
    // Reversing drives the tractor towards its camera, so the nearest approach over the whole run
    // is kept, not just the last distance.
    float nearest = 1e9f;
    for (int i = 0; i < 60 * 6; ++i) {
        engine.frame(1 / 60.f);
        nearest = std::min(nearest, glm::length(flat(rig->transform().position() - position())));
    }
    EXPECT_GT(nearest, camera->minDistance - 0.01f);
    drive({});
    tractor->transform().setPosition({40, 0.3f, 40});
    // One frame is all it gets, far too little for easing to cover a jump of over 50 m.
    run(1 / 60.f);
    EXPECT_LT(glm::length(flat(rig->transform().position() - (position() - glm::vec3(0, 0, camera->thirdPersonDistance)))),
              0.1f)
        << "put back at once";
}

TEST_F(Driving, TheChaseCameraRisesOverAWallBetweenAndNeverSinksIntoRisingGround) {
    build();
    GameObject& wall = engine.createObject("Wall");
    wall.setActive(false);
    // The wall is 3 m high and stands between the hull's rear at -1.7 and the camera behind it.
    wall.transform().setPosition({0, 1.5f, -3.2f});
    wall.addComponent<eng::BoxCollider>().size = {6, 3, 0.3f};
    wall.setActive(true);
    run(1);
    const glm::vec3 look = position() + glm::vec3(0, 1.2f, 0);
    EXPECT_FALSE(world.raycast(look, rig->transform().position() - look, glm::length(rig->transform().position() - look)))
        << "nothing between the camera and the tractor";
    EXPECT_GT(glm::length(flat(rig->transform().position() - position())), camera->minDistance - 0.01f);
    engine.destroy(wall);

    GameObject& bank = engine.createObject("Bank");
    bank.setActive(false);
    // Centred at height 0, the 8 m box has its top at 4, which is the height the camera must
    // clear.
    bank.transform().setPosition({0, 0, -8});
    bank.addComponent<eng::BoxCollider>().size = {20, 8, 4};
    bank.setActive(true);
    run(1);
    EXPECT_GT(rig->transform().position().y, 4) << "above the bank behind";
}

TEST_F(Driving, TheSpeedometerShowsTheFollowedVehiclesSpeedInKilometresAnHour) {
    build();
    GameObject& dial = engine.createObject("Speedometer");
    auto& text = dial.addComponent<eng::Text>();
    dial.addComponent<pkg::Speedometer>();
    run(0.1f);
    EXPECT_EQ(text.text, "0 km/h");
    drive({1, 0, 0});
    run(20);
    EXPECT_EQ(text.text, "24 km/h");
    drive({-1, 0, 0});
    run(15);
    // A third of 24, shown without a sign.
    EXPECT_EQ(text.text, "8 km/h") << "backwards too";
}

TEST(ControlScheme, OnlyTheSelectedSchemesControlsShowAndBadNumbersChangeNothing) {
    eng::Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    canvas.setActive(false);
    auto& controls = canvas.addComponent<pkg::DrivingControls>();
    for (int i = 0; i < 4; ++i) controls.schemes.emplace_back(&engine.createObject("Scheme", &canvas));
    canvas.setActive(true);
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& s : controls.schemes) v.push_back(s->activeSelf());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    pkg::DrivingControls::selectScheme(2);
    // There are four schemes, so 7 is out of range and the selection stays at 2.
    pkg::DrivingControls::selectScheme(7);
    engine.frame(1 / 60.f);
    EXPECT_EQ(pkg::DrivingControls::scheme(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    canvas.setActive(false);
    // The scheme's own flag may stay on; activeInHierarchy also takes the parent canvas into
    // account.
    EXPECT_FALSE(controls.schemes[2]->activeInHierarchy()) << "a hidden canvas hides its controls";
    // The selection is static, so it is set back for tests that run later.
    pkg::DrivingControls::selectScheme(pkg::kTouchButtons);
}

}  // namespace
