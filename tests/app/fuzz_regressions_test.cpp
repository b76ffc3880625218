// Inputs the fuzzers once crashed on, kept in fuzz/regressions/: each must come back as a report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/automation/script.h"
#include "app/host.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/scene_loader.h"

namespace fs = std::filesystem;

namespace {

// Takes the files directly in one target's folder and skips those whose names start with a dot.
// The directory order is unspecified, so the tests name the current file in a trace. An empty
// folder gives an empty list, and a missing one throws.
std::vector<fs::path> kept(const char* target) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(FL_FUZZ_REGRESSIONS) / target))
        if (!e.path().filename().string().starts_with(".")) files.push_back(e.path());
    return files;
}

TEST(FuzzRegressions, ScenesAreReportedNotCrashedOn) {
    eng::ProblemList problems;
    std::shared_ptr<const eng::AssetLibrary> assets = eng::loadAssetLibrary(FL_FIXTURES_DIR, problems);
    // With a faulty library a scene could be refused because of its assets, and the check below
    // would say nothing about the kept file.
    ASSERT_TRUE(problems.ok());
    for (const fs::path& file : kept("scene")) {
        SCOPED_TRACE(file.filename().string());
        const eng::LoadedScene scene = eng::buildScene({FL_FIXTURES_DIR, file, assets});
        EXPECT_FALSE(scene.ok());
    }
}

TEST(FuzzRegressions, ScriptsEndWithAResult) {
    // mkdtemp replaces the six X characters in place, so the string must be writable and names the
    // new directory afterwards.
    std::string pattern = (fs::temp_directory_path() / "furrowline-fuzzed-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    {
        // All scripts share this host, so each one runs on the state left by those before it. The
        // inner block ends the host before its directory is removed.
        app::Host host({.dataDir = pattern, .contentDir = FL_FIXTURES_DIR, .fixtures = FL_FIXTURES_DIR});
        for (const fs::path& file : kept("script")) {
            SCOPED_TRACE(file.filename().string());
            std::ifstream in(file, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            std::ostringstream out;
            // A failed check and a script error are both accepted, as long as something is
            // printed.
            EXPECT_NE(app::runScript(file.filename().string(), text, host, out), app::kScriptPassed);
            EXPECT_NE(out.str(), "");
        }
    }
    fs::remove_all(pattern);
}

}  // namespace
