// The `drive` and `walk` script commands on real physics: a tractor and the farmer in a yard.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/automation/script.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel.h"
#include "packages/character/farmer_controller.h"
#include "packages/vehicle/chase_camera.h"
#include "packages/vehicle/vehicle_controller.h"

namespace {

using eng::GameObject;

// Flat ground, a tractor facing +Z at the origin followed by the chase camera, the farmer 10 m to
// its left and a wall ahead of him.
std::unique_ptr<eng::SceneContent> yard(eng::LoadProgress&) {
    // Builds the objects without running them; the scene takes them over through the content's
    // roots.
    auto content = std::make_unique<eng::SceneContent>();
    auto ground = std::make_unique<GameObject>("Ground");
    ground->addComponent<eng::TerrainCollider>().size = {200, 1, 200};
    // The terrain reaches 200 m from its corner, so this puts the origin in the middle of the
    // ground.
    ground->transform().setPosition({-100, 0, -100});

    auto tractor = std::make_unique<GameObject>("Tractor");
    tractor->transform().setPosition({0, 1.2f, 0});
    tractor->addComponent<eng::Rigidbody>().mass = 1500;
    tractor->addComponent<eng::BoxCollider>().size = {2, 1, 4};
    // The lowest bit of w picks the side and w < 2 the axle: wheel 0 sits at x -1.1, z 1.5 and
    // wheel 3 at x 1.1, z -1.5. The front pair lies ahead of the body's origin, which is what
    // makes it steer, and the axles are 3 m apart.
    for (int w = 0; w < 4; ++w) {
        GameObject& wheel = tractor->addChild("Wheel");
        wheel.transform().setLocalPosition({w % 2 ? 1.1f : -1.1f, -0.5f, w < 2 ? 1.5f : -1.5f});
        wheel.addComponent<eng::Wheel>();
    }
    // Needs the Rigidbody added above, or enabling it is a fault. No figures are set, so the
    // default 24 km/h and 60 hp apply.
    tractor->addComponent<pkg::VehicleController>();
    auto rig = std::make_unique<GameObject>("Rig");
    rig->addComponent<pkg::ChaseCamera>();  // its target is set once the scene is in (kEnter)

    auto farmer = std::make_unique<GameObject>("Farmer");
    farmer->transform().setPosition({-10, 1.5f, 0});
    farmer->addComponent<eng::Rigidbody>();
    farmer->addComponent<eng::CapsuleCollider>();
    farmer->addComponent<pkg::FarmerController>();

    auto wall = std::make_unique<GameObject>("Wall");
    // The wall is 1 m deep around z = 5, so its near face is at 4.5.
    wall->transform().setPosition({-10, 1, 5});
    wall->addComponent<eng::BoxCollider>().size = {10, 2, 1};

    for (auto* o : {&ground, &tractor, &rig, &farmer, &wall}) content->roots.push_back(std::move(*o));
    return content;
}

// Into the yard, the camera on the tractor.
constexpr const char* kEnter = "scene Yard\nset /Rig ChaseCamera.target /Tractor\n";

// Keeps one host for the whole test, so the scene, the positions and the input a script leaves
// behind carry over to the next run().
class DriveAndWalk : public ::testing::Test {
protected:
    DriveAndWalk() : dir_(std::filesystem::temp_directory_path() / ("fl-drive-" + std::to_string(::getpid()))) {
        app::HostOptions options;
        options.dataDir = dir_;
        host_ = std::make_unique<app::Host>(options);
        host_->engine().scenes().add("Yard", 60, yard);
    }
    ~DriveAndWalk() override {
        // The host goes first, so that nothing still uses the store when its folder is deleted.
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    app::ScriptResult run(const std::string& text, const app::ScriptVars& vars = {}) {
        // Cleared before each run, so a message checked afterwards belongs to the latest script.
        out_.str("");
        return app::runScript("t.script", text, *host_, out_, nullptr, vars);
    }
    glm::vec3 at(const char* name) { return host_->engine().find(name)->transform().position(); }

    std::filesystem::path dir_;
    std::unique_ptr<app::Host> host_;
    std::ostringstream out_;
};

// The input outlives the script that set it: the last script holds nothing but a wait, yet the
// tractor must stay within a millimetre of where the handbrake stopped it.
TEST_F(DriveAndWalk, DriveIsKeptUntilChanged) {
    ASSERT_EQ(run(std::string(kEnter) + "wait 1\ndrive 1 0 0\nwait 3\n"), app::kScriptPassed) << out_.str();
    const float driven = at("Tractor").z;
    EXPECT_GT(driven, 5);
    ASSERT_EQ(run("drive 0 0 1\nwait 3\n"), app::kScriptPassed) << out_.str();
    const float stopped = at("Tractor").z;
    ASSERT_EQ(run("wait 1\n"), app::kScriptPassed);
    EXPECT_NEAR(at("Tractor").z, stopped, 1e-3f) << "the brake is still on";
}

// The farmer starts at 1.5 m and drops to rest at 1. He then stops at z = 4: the wall's centre at
// 5, less half its depth, less his own 0.5 m. The sideways walk turns him, so walking forwards
// afterwards takes him along x from -10 past -9 and not into the wall again.
TEST_F(DriveAndWalk, TheFarmerStandsWalksAndStopsAtTheWall) {
    ASSERT_EQ(run("scene Yard\nwait 1\n"), app::kScriptPassed) << out_.str();
    EXPECT_NEAR(at("Farmer").y, 1, 0.05f) << "standing on the ground";
    ASSERT_EQ(run("walk 0 1\nwait 4\n"), app::kScriptPassed);
    EXPECT_NEAR(at("Farmer").z, 5 - 0.5f - 0.5f, 0.05f) << "stopped by the wall";
    ASSERT_EQ(run("walk 1 0\nwait 0.75\nwalk 0 1\nwait 1\n"), app::kScriptPassed);
    EXPECT_GT(at("Farmer").x, -9) << "turned right and walked on";
}

TEST_F(DriveAndWalk, ThePathSpeedHeadingAndTiltOfWhatMovesAreChecked) {
    // The speed bounds are in km/h around the default top speed of 24, about 6.7 m/s, so six
    // seconds leave ample room to pass the 20 m that FAR stands for. Steering without throttle
    // then turns the coasting tractor right. The two relative headings have opposite signs because
    // they measure the same difference from either end, and tracking again starts the span anew
    // from 0.
    ASSERT_EQ(run(std::string(kEnter) + R"(wait 1
track /Tractor
expect span /Tractor < 0.1
drive 1 0 0
wait 6
expect speed /Tractor > 22
expect speed /Tractor < 25
expect span /Tractor > $FAR
expect coordinate /Tractor z > $FAR
expect coordinate /Tractor x > -0.5
expect heading /Tractor > -1
expect heading /Tractor < 1
expect tilt /Tractor < 3
expect distance /Tractor /Farmer > 20
holds tilt /Tractor < 3 for 1
drive 0 1 0
wait 1
expect heading /Tractor > 3
expect heading /Tractor from /Farmer > 3
expect heading /Farmer from /Tractor < -3
track /Tractor
expect span /Tractor == 0
)",
                  {{"FAR", "20"}}),
              app::kScriptPassed)
        << out_.str();
    struct Case {
        const char* line;
        app::ScriptResult result;
        const char* message;
    };
    // These go on from the scene the script above left. The first check is well formed but untrue,
    // which is a failure; the others cannot be carried out at all, which is an error. NEAR is
    // unknown because no variables are passed here.
    for (const Case& c : {
             Case{"holds coordinate /Tractor y > 100 for 1", app::kScriptFailed, "found 0."},
             Case{"expect span /Farmer > 1", app::kScriptError, "/Farmer is not tracked"},
             Case{"expect speed /Rig > 1", app::kScriptError, "/Rig has no body"},
             Case{"expect coordinate /Tractor w > 1", app::kScriptError, "an axis is x, y or z"},
             Case{"expect span /Tractor > $NEAR", app::kScriptError, "no variable NEAR (--var NEAR=VALUE)"},
             Case{"holds tilt /Tractor < 3", app::kScriptError, "holds CHECK for S"},
             Case{"expect heading /Tractor to /Farmer > 1", app::kScriptError, "heading REF [from REF] OP D"},
         }) {
        EXPECT_EQ(run(c.line), c.result) << c.line;
        EXPECT_NE(out_.str().find(c.message), std::string::npos) << out_.str();
    }
}

// A number out of range is refused here, whereas the vehicle's own setScriptedInput would quietly
// turn a throttle of 2 into 1. No scene is entered, and the full text is compared: script name,
// line, command and reason.
TEST_F(DriveAndWalk, InputsOutsideTheRangeAreScriptErrors) {
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : {Case{"drive 2 0 0", "t.script:1: drive 2 0 0: \"2\" is not within -1 and 1\n"},
                          Case{"walk 0", "t.script:1: walk 0: wrong number of words\n"},
                          Case{"walk 0 x", "t.script:1: walk 0 x: \"x\" is not a number\n"}}) {
        EXPECT_EQ(run(c.line), app::kScriptError);
        EXPECT_EQ(out_.str(), c.message);
    }
}

}  // namespace
