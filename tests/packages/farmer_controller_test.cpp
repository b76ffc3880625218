// The farmer on foot: his gait follows what the walker asks, and each change of gait raises its
// event once, for the scene to play the matching motion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "packages/character/farmer_controller.h"

namespace {

// Shared by the recorder's handlers and the tests, in the order the events were raised. It
// outlives each fixture, so SetUp clears it.
std::vector<std::string> gaits;

// Writes down each gait event the controller raises, so that a test can compare both their order
// and their number.
class GaitRecorder : public eng::Behaviour {
    ENG_COMPONENT(GaitRecorder)
public:
    void Stand() { gaits.push_back("stand"); }
    void Walk() { gaits.push_back("walk"); }
    void Run() { gaits.push_back("run"); }
    void Climb() { gaits.push_back("climb"); }
};

}  // namespace

// SetUp looks the handlers up by these names, so the strings here and there must agree.
ENG_REGISTER(GaitRecorder) {
    t.handler("Stand", &GaitRecorder::Stand);
    t.handler("Walk", &GaitRecorder::Walk);
    t.handler("Run", &GaitRecorder::Run);
    t.handler("Climb", &GaitRecorder::Climb);
}

namespace {

using eng::GameObject;
using pkg::FarmerController;
using pkg::WalkInput;

// A farmer on flat ground in a real physics world, with his four gait events bound to a recorder.
// Tests drive him through the scripted input and read the result from his transform and from
// `gaits`.
class FarmerGait : public ::testing::Test {
protected:
    void SetUp() override {
        gaits.clear();
        GameObject& ground = engine.createObject("Ground");
        ground.setActive(false);
        ground.addComponent<eng::BoxCollider>().size = {200, 1, 200};
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.setActive(true);
        farmer = &engine.createObject("Farmer");
        farmer->setActive(false);
        farmer->addComponent<eng::Rigidbody>();
        auto& capsule = farmer->addComponent<eng::CapsuleCollider>();
        capsule.height = 1.8f;
        // Half of the 1.8 height, which puts the capsule's foot at the farmer's origin and so on
        // the ground.
        capsule.center = {0, 0.9f, 0};
        controller = &farmer->addComponent<FarmerController>();
        auto& recorder = farmer->addComponent<GaitRecorder>();
        const eng::TypeInfo& type = recorder.type();
        auto bindTo = [&](eng::EventList& list, const char* handler) {
            list.bindings.push_back({farmer, &type, type.handler(handler), {}, nullptr});
        };
        // Bound while he is still inactive, so that not even the first gait goes unrecorded.
        bindTo(controller->onStand, "Stand");
        bindTo(controller->onWalk, "Walk");
        bindTo(controller->onRun, "Run");
        bindTo(controller->onClimb, "Climb");
        farmer->setActive(true);
    }
    // The scripted input is static and would otherwise carry over into the next test.
    void TearDown() override { FarmerController::setScriptedInput({}); }
    // Holds the input for the given time in steps of 1/60 s and returns the mean speed along world
    // Z, so 0.5 s is 30 frames. The input stays set afterwards. Sideways movement does not show in
    // the result.
    float ahead(WalkInput in, float seconds) {
        FarmerController::setScriptedInput(in);
        const float z = farmer->transform().position().z;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(1 / 60.f);
        return (farmer->transform().position().z - z) / seconds;
    }

    // Declared before the engine, which is given a pointer to it: members are destroyed in reverse
    // order, so the world outlasts the engine.
    eng::BulletWorld world;
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
    GameObject* farmer = nullptr;
    FarmerController* controller = nullptr;
};

TEST_F(FarmerGait, EachChangeOfGaitRaisesItsEventOnceAndSetsHisPace) {
    struct Step {
        WalkInput in;
        const char* gait;
        float speed;  // m/s along +Z, where he faces
    };
    // Half input at a run gives half the pace, 2.25 of 4.5. Asking to run backwards gives a walk
    // at -2, and asking to run with no direction is standing.
    const Step steps[] = {
        {{0, 0, false}, "stand", 0},     {{0, 1, false}, "walk", 2},   {{0, 1, true}, "run", 4.5f},
        {{0, 0.5f, true}, "run", 2.25f}, {{0, -1, true}, "walk", -2},  {{0, 0, true}, "stand", 0},
        {{0, 1, false}, "walk", 2},      {{0, 0, false}, "stand", 0},
    };
    std::vector<std::string> expected;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gait);
        EXPECT_NEAR(ahead(s.in, 1), s.speed, 0.05f);
        // Neighbouring steps with the same gait add one entry: the two runs in a row count once,
        // so the eight steps end with seven events.
        if (expected.empty() || expected.back() != s.gait) expected.emplace_back(s.gait);
        EXPECT_EQ(gaits, expected) << "raised once, when the gait changes";
    }
}

// The input is set before the first frame, so no "stand" comes ahead of the walk.
TEST_F(FarmerGait, TurningOnTheSpotIsAWalkAndTheFirstFrameAfterAnEnableRaisesItsGait) {
    ahead({1, 0, false}, 0.5f);
    EXPECT_EQ(gaits, (std::vector<std::string>{"walk"}));
    // Switching him off and on makes him forget the gait he had, so the same input raises "walk"
    // again, once over the six frames that follow.
    farmer->setActive(false);
    farmer->setActive(true);
    ahead({1, 0, false}, 0.1f);
    EXPECT_EQ(gaits, (std::vector<std::string>{"walk", "walk"})) << "so that a motion restarted with him matches";
}

TEST_F(FarmerGait, ToldToClimbHeStepsToThePlaceAndTurnsItsWayWhateverTheWalkerAsks) {
    ahead({0, 1, false}, 0.5f);
    GameObject& step = engine.createObject("Step");
    step.transform().setPosition({1, 0, 3});
    step.transform().setEulerAngles({0, 90, 0});
    controller->Climb(&step);
    // The second call must add no event. No frame runs before the check, so "climb" is raised
    // within Climb itself.
    controller->Climb(&step);
    EXPECT_EQ(gaits, (std::vector<std::string>{"walk", "climb"})) << "once";
    // The extra 0.05 s is three frames of margin for the step to finish.
    ahead({0, 1, true}, controller->stepToTime + 0.05f);
    EXPECT_LT(glm::length(farmer->transform().position() - step.transform().position()), 1e-3f);
    // A yaw of 90 degrees turns forward from +Z to +X.
    EXPECT_NEAR(farmer->transform().forward().x, 1, 1e-3f);
    ahead({1, 1, true}, 1);
    EXPECT_LT(glm::length(farmer->transform().position() - step.transform().position()), 1e-3f) << "he stays for the climb";
    EXPECT_EQ(gaits.back(), "climb") << "and raises no gait while climbing";
    controller->Climb(nullptr);
    // No frame runs between here and the check, so the climb must be over by the time he is active
    // again.
    farmer->setActive(false);
    farmer->setActive(true);
    EXPECT_FALSE(controller->isClimbing()) << "back on foot when he comes back";
}

}  // namespace
