// controls.json: what it reads, damaged files moved aside, and the game reading an edit while it
// runs and saving a rebinding.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "app/controls_file.h"
#include "app/host.h"
#include "game/controls/player_controls.h"

namespace {

namespace fs = std::filesystem;
using eng::Key;

// Works in a temporary folder named after the process id, so test processes running side by side
// keep apart. Each test begins without the folder and with the game's default bindings.
class ControlsFileTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("fl-controls-" + std::to_string(::getpid()));
    eng::KeyBindings bindings;
    void SetUp() override {
        fs::remove_all(dir);
        bindings.define(game::playerControls());
    }
    void TearDown() override { fs::remove_all(dir); }
    // SetUp leaves no folder behind, and an ofstream does not create one, so it is made here
    // first.
    void write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "controls.json") << text;
    }
    std::string read(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ControlsFileTest, SavedBindingsReadBackAndAMissingFileGivesTheDefaults) {
    app::ControlsFile file(dir);
    file.load(bindings);
    EXPECT_EQ(bindings.controls(), game::playerControls());
    EXPECT_FALSE(fs::exists(file.file())) << "nothing is written until something changes";
    ASSERT_TRUE(bindings.bind(0, 0, Key::I));
    file.save(bindings);
    // A second set of bindings starts from the defaults, so the two can match only if the changed
    // key came back through the file.
    eng::KeyBindings again;
    again.define(game::playerControls());
    app::ControlsFile(dir).load(again);
    EXPECT_EQ(again.controls(), bindings.controls());
    // The file's own save must not look like somebody else's edit.
    EXPECT_FALSE(file.changedOnDisk());
}

// A list in the file replaces that control's defaults: forward moves from W to I, and the empty
// list leaves door without a key. The implement control is not mentioned and keeps Q.
TEST_F(ControlsFileTest, ControlsLeftOutKeepTheirDefaults) {
    write(R"({"keys": {"forward": ["i"], "door": []}, "gamepad": {"handbrake": ["right_trigger"], "forward": []}})");
    app::ControlsFile(dir).load(bindings);
    EXPECT_EQ(bindings.holder(Key::I)->id, "forward");
    EXPECT_EQ(bindings.holder(Key::W), nullptr);
    EXPECT_EQ(bindings.holder(Key::E), nullptr);
    EXPECT_EQ(bindings.holder(Key::Q)->id, "implement");
    EXPECT_EQ(bindings.controls()[4].pad, std::vector{eng::PadInput::RightTrigger});
}

// The texts go from broken JSON through wrong types to unknown names and keys that a control may
// not take. One bad entry rejects the whole file, and its text survives unchanged under the new
// name.
TEST_F(ControlsFileTest, ADamagedFileIsMovedAsideAndTheDefaultsApply) {
    for (const char* text : {
             "{not json",
             "[1, 2]",
             R"({"keys": []})",
             R"({"keys": {"jump": ["j"]}})",
             R"({"keys": {"forward": "w"}})",
             R"({"keys": {"forward": ["www"]}})",
             R"({"keys": {"forward": [7]}})",
             R"({"keys": {"forward": ["escape"]}})",
             R"({"keys": {"forward": ["e"]}})",
             R"({"keys": {"forward": ["i", "j", "k"]}})",
             R"({"gamepad": {"forward": ["x"]}})",
             R"({"gamepad": {"forward": ["start"]}})",
             R"({"gamepad": {"forward": ["paddle"]}})",
         }) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        write(text);
        ASSERT_TRUE(bindings.bind(0, 0, Key::I));  // something the load must undo
        app::ControlsFile file(dir);
        file.load(bindings);
        EXPECT_EQ(bindings.controls(), game::playerControls());
        // An ASSERT, because the next line dereferences the path.
        ASSERT_TRUE(file.movedAside());
        EXPECT_EQ(read(*file.movedAside()), text);
        EXPECT_FALSE(fs::exists(file.file()));
    }
}

// The game itself: an edit on disk reaches the keys within a second, and a rebinding is saved at the
// end of its frame.
TEST_F(ControlsFileTest, TheGameReadsAnEditAndSavesARebinding) {
    app::HostOptions options;
    // The data folder lies inside the test's own, so TearDown removes both; the config folder is
    // the one that write() and read() use.
    options.dataDir = dir / "data";
    options.configDir = dir;
    options.analytics = false;
    app::Host host(options);
    eng::KeyBindings& live = host.engine().service<eng::KeyBindings>();
    host.frame();
    EXPECT_FALSE(fs::exists(dir / "controls.json"));

    ASSERT_TRUE(live.bind(5, 0, Key::F));  // get in or out with F
    host.frame();
    // Compares the raw text, line breaks and indentation included, so a change in how the JSON is
    // laid out fails here too.
    EXPECT_NE(read(dir / "controls.json").find(R"("door": [
      "f"
    ])"), std::string::npos) << read(dir / "controls.json");

    write(R"({"keys": {"door": ["g"]}})");
    // Waits a little longer than the second an edit may take to be noticed, so the single frame
    // that follows has to pick it up.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    host.frame();
    EXPECT_EQ(live.holder(Key::G)->id, "door");
    // The list on disk replaces the live one, so the F bound above is gone.
    EXPECT_EQ(live.holder(Key::F), nullptr);
}

}  // namespace
