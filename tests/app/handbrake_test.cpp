// The handbrake button of level 0 on the real content, held and let go as the player does while the
// throttle stays down: it stops the chosen tractor dead where it is and hands it back to the engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/automation/script.h"
#include "engine/physics/rigidbody.h"

namespace {

class Handbrake : public ::testing::Test {
protected:
    Handbrake() : dir_(std::filesystem::temp_directory_path() / ("fl-handbrake-" + std::to_string(::getpid()))) {
        app::HostOptions options;
        options.dataDir = dir_;
        host_ = std::make_unique<app::Host>(options);
    }
    ~Handbrake() override {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    ::testing::AssertionResult run(const std::string& text) {
        std::ostringstream out;
        if (app::runScript("t.script", text, *host_, out) == app::kScriptPassed) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << out.str();
    }
    eng::GameObject& vehicle() { return *host_->engine().find(kVehicle); }
    eng::Transform& tractor() { return vehicle().transform(); }
    bool kinematic() { return vehicle().requireComponent<eng::Rigidbody>().isKinematic(); }

    // Not the first tractor: the button holds the one chosen in the garage.
    static constexpr const char* kVehicle = "Tractor2";

    std::filesystem::path dir_;
    std::unique_ptr<app::Host> host_;
};

TEST_F(Handbrake, HoldingItStopsTheTractorWhereItIsAndLettingGoDrivesOn) {
    ASSERT_TRUE(run(R"(set int SelectedVehicle 2
scene GamePlay
walk 0.1 1
until active /HUD/DoorButton true within 10
walk 0 0
key e
until interactable /HUD/Objective/BtnOkay true within 10
press /HUD/Objective/BtnOkay
)"));
    const glm::vec3 start = tractor().position();
    ASSERT_TRUE(run("hold /HUD/Driving/TouchControls/Throttle\nwait 2\nhold /HUD/Driving/Handbrake\nframes 1\n"));
    ASSERT_TRUE(kinematic());
    const glm::vec3 at = tractor().position();
    ASSERT_GT(glm::length(at - start), 5) << "under way when the handbrake goes on";
    const glm::quat facing = tractor().rotation();
    ASSERT_TRUE(run("wait 3\n"));  // the throttle is still down
    EXPECT_LT(glm::length(tractor().position() - at), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(tractor().rotation(), facing)), 1 - 1e-6f) << "it keeps its heading and tilt";

    ASSERT_TRUE(run("release /HUD/Driving/Handbrake\nwait 2\n"));
    EXPECT_FALSE(kinematic());
    EXPECT_GT(glm::length(tractor().position() - at), 3) << "the engine drives it on";
}

}  // namespace
