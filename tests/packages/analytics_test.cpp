// Analytics events as JSON lines in the data folder.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "packages/analytics/analytics.h"

namespace {

namespace fs = std::filesystem;

// A folder that lives as long as the test's scope. Its name includes the running test's, which
// keeps tests apart, and so it can only be made inside a test: outside one current_test_info() is
// null.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("fl-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

// Each line must be a complete JSON value, or the parse throws and the test fails. A file that
// does not exist gives an empty list.
std::vector<nlohmann::json> lines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(Analytics, EachEventIsOneLineWithItsTimeNameAndValues) {
    TempFolder dir;
    pkg::Analytics analytics;
    analytics.writeTo(dir.path / pkg::Analytics::kFileName);
    analytics.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{3})}});
    analytics.logEvent("LevelComplete", {{"GamePlay", eng::Value(int32_t{4})}, {"note", eng::Value(std::string("day"))},
                                         {"where", eng::Value(glm::vec3(1, 2, 3))}});
    // The file is read while `analytics` is still alive, so an event must have reached the disk by
    // the time logEvent returns. The name is spelled out here, which also pins the value of
    // kFileName.
    const auto got = lines(dir.path / "analytics.jsonl");
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["event"], "LevelStart");
    EXPECT_EQ(got[0]["values"], (nlohmann::json{{"GamePlay", 3}}));
    // The vector's key is kept, with null as its value.
    EXPECT_EQ(got[1]["values"], (nlohmann::json{{"GamePlay", 4}, {"note", "day"}, {"where", nullptr}}));
    // The time differs at every run, so only its length is compared: 20 characters.
    for (const auto& l : got) EXPECT_EQ(l["time"].get<std::string>().size(), std::string("2025-01-01T00:00:00Z").size());
    // a later run appends to what an earlier one wrote
    pkg::Analytics again;
    // A second object on the same path stands in for the later run; two lines and one more make
    // three.
    again.writeTo(dir.path / pkg::Analytics::kFileName);
    again.logEvent("LevelFailed", {{"GamePlay", eng::Value(int32_t{4})}});
    EXPECT_EQ(lines(dir.path / "analytics.jsonl").size(), 3u);
}

TEST(Analytics, WithoutAFileOrWithAnUnwritableOneEventsAreStillKept) {
    TempFolder dir;
    pkg::Analytics off;
    off.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{0})}});
    EXPECT_TRUE(fs::is_empty(dir.path));
    // Events can be looked up by name even though no file was ever set.
    ASSERT_NE(off.last("LevelStart"), nullptr);

    pkg::Analytics blocked;
    // The parent folder is missing, so the file cannot be created; both events must still be
    // counted in memory.
    blocked.writeTo(dir.path / "no-such-folder" / pkg::Analytics::kFileName);
    blocked.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{1})}});
    blocked.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{2})}});
    EXPECT_EQ(blocked.events().size(), 2u);

    // A FIFO in the file's place would hold the game until someone read it; a folder cannot be
    // appended to. Neither is written, and the game goes on.
    ASSERT_EQ(mkfifo((dir.path / "fifo.jsonl").c_str(), 0644), 0);
    fs::create_directory(dir.path / "folder.jsonl");
    for (const char* name : {"fifo.jsonl", "folder.jsonl"}) {
        pkg::Analytics odd;
        odd.writeTo(dir.path / name);
        odd.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{1})}});
        EXPECT_EQ(odd.events().size(), 1u) << name;
    }
    // Getting this far also shows that logEvent did not block on the FIFO.
    EXPECT_TRUE(fs::is_fifo(dir.path / "fifo.jsonl"));
    EXPECT_TRUE(fs::is_empty(dir.path / "folder.jsonl"));
}

// The file stops growing at its limit; the events stay in memory.
TEST(Analytics, AFileAtItsLimitIsLeftAsItIs) {
    TempFolder dir;
    const fs::path file = dir.path / pkg::Analytics::kFileName;
    std::ofstream(file) << "{}\n";
    // Stretches the three-byte file to exactly the limit without writing that much. The filler is
    // not JSON, so the test looks at the size alone.
    fs::resize_file(file, pkg::Analytics::kMaxFileBytes);
    pkg::Analytics analytics;
    analytics.writeTo(file);
    analytics.logEvent("LevelStart", {{"GamePlay", eng::Value(int32_t{1})}});
    // Appending even one byte would change the size.
    EXPECT_EQ(fs::file_size(file), pkg::Analytics::kMaxFileBytes);
    EXPECT_EQ(analytics.events().size(), 1u);
}

}  // namespace
