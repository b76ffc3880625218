// Launches one after another over the same store, as the player starts the game again: the privacy
// notice until it was accepted once, and the first-run values written once.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/automation/script.h"
#include "game/frontend/EnableRespectivePanel.h"

namespace {

class Launches : public testing::Test {
protected:
    Launches() : dir_(std::filesystem::temp_directory_path() / ("fl-launches-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
    }
    ~Launches() override { std::filesystem::remove_all(dir_); }

    // One run of the game: a new host over the same store folder, statics at their launch values.
    void launch(const std::string& script) {
        EnableRespectivePanel::menuPanelNum = 0;
        app::HostOptions options;
        options.dataDir = dir_;
        options.fixtures = FL_FIXTURES_DIR;
        app::Host host(options);
        std::ostringstream out;
        EXPECT_EQ(app::runScript("launch.script", script, host, out), app::kScriptPassed) << out.str();
    }

    std::filesystem::path dir_;
};

TEST_F(Launches, TheNoticeShowsUntilAcceptedOnce) {
    // closed while the notice is up: it is shown again next time
    launch("scene Splash\nuntil active /Canvas/Privacy true within 0.3\nexpect int privace_once == 0\n");
    launch(
        "scene Splash\nuntil active /Canvas/Privacy true within 0.3\nexpect int privace_once == 0\n"
        "press /Canvas/Privacy/Accept\nframes 1\nexpect scene Menu\n");
    launch(
        "scene Splash\nexpect int privace_once == 1\nexpect active /Canvas/Loading true\nwait 1\n"
        "expect active /Canvas/Privacy false\nuntil scene Menu within 1.1\n");
}

TEST_F(Launches, TheFirstRunValuesAreWrittenOnce) {
    launch(
        "scene Menu\nexpect int FirstTime == 1\nexpect int tractorPrice_03 == 4000\n"
        "set int tractorPrice_03 10\nset float Volume 0.4\nset int lvl_lockstate0 1\n");
    launch(
        "scene Menu\nframes 1\nexpect int tractorPrice_03 == 10\nexpect float Volume == 0.4\nexpect int lvl_lockstate0 == 1\n"
        "expect fill /Menu/MainMenu/SoundBar == 0.4\nexpect static EnableRespectivePanel.menuPanelNum == 1\n");
}

}  // namespace
