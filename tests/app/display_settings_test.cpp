// The display settings file: what it reads, damaged files moved aside, and the --size flag.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "app/display_settings.h"

namespace {

namespace fs = std::filesystem;

// Each test starts and ends without its folder, whose name carries the process id so that test
// processes running together do not share it.
class DisplaySettingsTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("fl-display-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "display.json") << text;
    }
};

TEST_F(DisplaySettingsTest, SavedSettingsReadBackAndAMissingFileGivesTheDefaults) {
    app::DisplaySettingsFile file(dir);
    // Loading before anything was saved must give the defaults although even the folder is
    // missing.
    EXPECT_EQ(file.load(), eng::DisplayMode{});
    const eng::DisplayMode m{eng::WindowMode::Borderless, 1600, 900, false};
    file.save(m);
    // Read through a new object, so the values have to come from the disk and not from the one
    // that saved them.
    EXPECT_EQ(app::DisplaySettingsFile(dir).load(), m);
    EXPECT_FALSE(file.changedOnDisk());
}

TEST_F(DisplaySettingsTest, KeysLeftOutKeepTheirDefaults) {
    write(R"({"mode": "fullscreen"})");
    const auto m = app::DisplaySettingsFile(dir).load();
    EXPECT_EQ(m.mode, eng::WindowMode::Fullscreen);
    EXPECT_EQ(m.width, 1280);
    EXPECT_TRUE(m.vsync);
}

// Covers text that is not JSON, a wrong top level, an unknown mode, numbers out of range and
// values of the wrong type. Each time the damaged text is kept word for word under another name,
// and a later save goes to the usual place and reads back.
TEST_F(DisplaySettingsTest, ADamagedFileIsMovedAsideAndNeverWrittenOver) {
    for (const char* text : {"{not json", "[1, 2]", R"({"mode": "sideways"})", R"({"width": 10})",
                             R"({"width": "wide"})", R"({"vsync": 1})", R"({"height": 1e9})"}) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        write(text);
        app::DisplaySettingsFile file(dir);
        EXPECT_EQ(file.load(), eng::DisplayMode{});
        ASSERT_TRUE(file.movedAside());
        std::ifstream aside(*file.movedAside());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
        file.save({eng::WindowMode::Fullscreen, 800, 600, true});
        EXPECT_EQ(app::DisplaySettingsFile(dir).load().mode, eng::WindowMode::Fullscreen);
    }
}

TEST_F(DisplaySettingsTest, AnEditOnDiskIsNoticed) {
    app::DisplaySettingsFile file(dir);
    file.save({});
    EXPECT_FALSE(file.changedOnDisk());
    write(R"({"mode": "borderless"})");
    // The save and the edit can fall within one tick of the file system's clock, so the edit's
    // time is pushed 2 s on to tell them apart.
    fs::last_write_time(dir / "display.json", fs::last_write_time(dir / "display.json") + std::chrono::seconds(2));
    EXPECT_TRUE(file.changedOnDisk());
    EXPECT_EQ(file.load().mode, eng::WindowMode::Borderless);
    // Loading takes note of the edit, so the same change is not reported twice.
    EXPECT_FALSE(file.changedOnDisk());
}

// Something that is no settings file in its place, at start or put there while the game runs: read
// without waiting or without end, moved aside as a damaged file is, and the defaults apply.
TEST_F(DisplaySettingsTest, AnythingButARegularFileIsMovedAsideAtOnce) {
    struct Case {
        const char* name;
        // Puts the odd thing at the given path. An ASSERT in one of these leaves just the lambda,
        // not the test around it.
        std::function<void(const fs::path&)> make;
    };
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
    // read would hang on either. The folder is not empty, so it cannot be removed like a file. The
    // last is valid JSON after 1,048,576 spaces and would parse to the defaults, so movedAside()
    // is what shows it was refused for its size.
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a FIFO nobody writes to", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a megabyte of spaces", [](const fs::path& p) { std::ofstream(p) << std::string(1 << 20, ' ') << "{}"; }},
    };
    for (const bool midGame : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (midGame ? ", while the game runs" : ", at start"));
            fs::remove_all(dir);
            fs::create_directories(dir);
            app::DisplaySettingsFile file(dir);
            if (midGame) {
                file.save({eng::WindowMode::Borderless, 1600, 900, true});
                ASSERT_EQ(file.load().mode, eng::WindowMode::Borderless);
                // The real file has to go first: mkfifo and create_symlink fail on a path that
                // exists, and the folder could not be made there either.
                fs::remove(dir / "display.json");
            }
            c.make(dir / "display.json");
            // The change has to be noticed just in the mid-game round; at start there was no
            // earlier load to compare with.
            EXPECT_TRUE(!midGame || file.changedOnDisk());
            EXPECT_EQ(file.load(), eng::DisplayMode{});
            ASSERT_TRUE(file.movedAside());
            EXPECT_FALSE(fs::exists(dir / "display.json"));
            file.save({eng::WindowMode::Fullscreen, 800, 600, true});
            EXPECT_EQ(app::DisplaySettingsFile(dir).load().mode, eng::WindowMode::Fullscreen);
        }
    }
}

// Opening a FIFO for writing normally blocks until somebody reads it, which would freeze the game
// on a save. The save has to return without writing the settings, so the load afterwards finds the
// defaults.
TEST_F(DisplaySettingsTest, SavingNeverWaitsOnAFifoInTheTemporaryFilesPlace) {
    fs::create_directories(dir);
    ASSERT_EQ(mkfifo((dir / "display.json.new").c_str(), 0644), 0);
    app::DisplaySettingsFile file(dir);
    file.save({eng::WindowMode::Fullscreen, 800, 600, true});
    EXPECT_EQ(app::DisplaySettingsFile(dir).load(), eng::DisplayMode{});
}

// Both limits are seen from inside: 320 wide and 16384 high pass, while 100x100 is too small. The
// whole text must match, so a leading space, a capital X, a sign or a third number is refused, and
// 99999999999, too big for a 32-bit int, gives no size instead of a wrapped one.
TEST(ParseSize, TakesWidthByHeightWithinLimits) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    for (const Case& c : {Case{"1280x720", std::pair{1280, 720}}, Case{"320x16384", std::pair{320, 16384}},
                          Case{"1280", std::nullopt}, Case{"x720", std::nullopt}, Case{"1280x", std::nullopt},
                          Case{"1280X720", std::nullopt}, Case{"-1280x720", std::nullopt},
                          Case{"1280x720x3", std::nullopt}, Case{"100x100", std::nullopt},
                          Case{"99999999999x720", std::nullopt}, Case{" 1280x720", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app::parseSize(c.text), c.size);
    }
}

}  // namespace
