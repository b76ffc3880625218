// The level's analytics events land in analytics.jsonl in the data folder, with the level index;
// with analytics off nothing is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/automation/script.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsFile : public testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder. The
    // removal clears anything left by an earlier run that had the same id.
    AnalyticsFile() : dir_(fs::temp_directory_path() / ("fl-analytics-file-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
    }
    ~AnalyticsFile() override { fs::remove_all(dir_); }

    // Plays one failed level in a fresh host. The host is local, so it is gone before the caller
    // looks at the file.
    void play(bool analytics) {
        app::HostOptions options;
        options.dataDir = dir_;
        options.fixtures = FL_FIXTURES_DIR;
        options.analytics = analytics;
        app::Host host(options);
        std::ostringstream out;
        // The level index is set before the scene is entered, so the start event already carries
        // it.
        const char* script = "set static General.CurrentLevel 3\nscene GamePlay\ncall UIScript.FailFunction\nframes 2\n";
        EXPECT_EQ(app::runScript("level.script", script, host, out), app::kScriptPassed) << out.str();
    }
    fs::path file() const { return dir_ / "analytics.jsonl"; }
    fs::path dir_;
};

TEST_F(AnalyticsFile, TheLevelsStartAndFailureAreLinesWithTheLevelIndex) {
    play(true);
    std::ifstream in(file());
    std::vector<std::pair<std::string, nlohmann::json>> got;
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        got.emplace_back(j["event"], j["values"]);
    }
    const nlohmann::json level3{{"GamePlay", 3}};
    // Comparing the whole list checks the order too, and fails on any additional event.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, nlohmann::json>>{{"LevelStart", level3}, {"LevelFailed", level3}}));
}

TEST_F(AnalyticsFile, OffWritesNothing) {
    play(false);
    // The file must be absent altogether; an empty one would fail.
    EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
