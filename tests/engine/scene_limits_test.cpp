// Scene files past the loader's limits are refused with a message, never a crash. (Objects nested
// 129 deep are in scenefile_test.cpp.)

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/scenefile/scene_loader.h"

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

std::string repeated(const std::string& part, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += part;
    return s;
}

std::string nested(const std::string& open, const std::string& inner, const std::string& close, int n) {
    return repeated(open, n) + inner + repeated(close, n);
}

TEST(SceneLimits, FilesPastTheLimitsAreRefusedWithAMessage) {
    struct Case {
        const char* name;
        std::function<std::string()> text;
        const char* message;
        std::string pointer;  // the first value past the limit; the whole file for its size
    };
    const Case cases[] = {
        {"100,000 nested arrays in a field",
         [] {
             return R"({"objects": [{"name": "A", "components": [{"type": "Text", "text": )" +
                    nested("[", "", "]", 100000) + "}]}]}";
         },
         "values are nested more than 512 deep",
         // the text array is 5 deep, so the value 513 deep is 508 arrays within it
         "/objects/0/components/0/text" + repeated("/0", 508)},
        {"100,000 nested children",
         [] {
             return R"({"objects": )" + nested(R"([{"name": "A", "children": )", "[]", "}]", 100000) + "}";
         },
         "values are nested more than 512 deep",
         // each child object and its children array are two levels below the objects array: the
         // object 512 deep is the last one read, and its first key is past the limit
         "/objects" + repeated("/0/children", 255) + "/0/name"},
        {"a 100 MB string",
         [] {
             return R"({"objects": [{"name": ")" + std::string(100 << 20, 'x') + R"("}]})";
         },
         "over the limit of 16777216", ""},
    };
    std::string pattern = (fs::temp_directory_path() / "furrowline-limits-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "scenes" / "Big.json";
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << c.text();
        const eng::LoadedScene scene = eng::buildScene({dir, file, nullptr});
        ASSERT_FALSE(scene.ok());
        ASSERT_EQ(scene.problems.errors().size(), 1u);
        const eng::Problem& problem = scene.problems.errors()[0];
        EXPECT_THAT(problem.message, HasSubstr(c.message));
        EXPECT_THAT(problem.file, EndsWith("scenes/Big.json"));
        EXPECT_EQ(problem.pointer, c.pointer);
        fs::remove(file);
    }
    fs::remove_all(dir);
}

// Prefabs that nest prefabs multiply: seven small files of ten instances each would make ten
// million objects. The build stops at the limit and says so once, where it was crossed.
TEST(SceneLimits, PrefabExpansionStopsAtTheLimits) {
    struct Case {
        const char* name;
        int levels;            // prefabs P0 (the innermost) to P<levels-1>, each ten of the one inside
        int roots;             // instances of the outermost in the scene
        int componentsInside;  // Text components on each P0
        const char* message;
    };
    const Case cases[] = {
        {"ten million objects", 7, 1, 0, "the scene has more than 100000 objects with its prefabs expanded"},
        {"under 100,000 objects, 450,000 components", 5, 9, 5,
         "the scene has more than 400000 components with its prefabs expanded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "furrowline-limits-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        const fs::path dir = pattern;
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "prefabs");
        std::string texts;
        for (int i = 0; i < c.componentsInside; ++i) texts += std::string(i ? ", " : "") + R"({"type": "Text"})";
        std::ofstream(dir / "prefabs" / "P0.json") << R"({"name": "P0", "components": [)" + texts + "]}";
        for (int level = 1; level < c.levels; ++level) {
            std::string children;
            for (int i = 0; i < 10; ++i) children += std::string(i ? ", " : "") + R"({"prefab": "P)" + std::to_string(level - 1) + "\"}";
            std::ofstream(dir / "prefabs" / ("P" + std::to_string(level) + ".json"))
                << R"({"name": "P)" + std::to_string(level) + R"(", "children": [)" + children + "]}";
        }
        std::string roots;
        for (int i = 0; i < c.roots; ++i) roots += std::string(i ? ", " : "") + R"({"prefab": "P)" + std::to_string(c.levels - 1) + "\"}";
        const fs::path scene = dir / "scenes" / "Big.json";
        std::ofstream(scene) << R"({"objects": [)" + roots + "]}";
        const eng::LoadedScene loaded = eng::buildScene({dir, scene, nullptr});
        ASSERT_EQ(loaded.problems.errors().size(), 1u);
        const eng::Problem& problem = loaded.problems.errors()[0];
        EXPECT_THAT(problem.message, HasSubstr(c.message));
        // the innermost prefab makes every object and component
        EXPECT_THAT(problem.file, EndsWith("prefabs/P0.json"));
        EXPECT_EQ(problem.pointer, c.componentsInside ? "/components/0" : "");
        fs::remove_all(dir);
    }
}

// A scene or prefab file that is something else (a FIFO nobody writes to, /dev/zero, a folder) is
// refused by name at once: the build neither waits for a writer nor reads without end.
TEST(SceneLimits, FilesThatAreNoRegularFilesAreRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* message;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "the file is a FIFO, not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "the file is a character device, not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "the file is a folder, not a regular file"},
    };
    for (const bool prefab : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (prefab ? " as a prefab" : " as the scene"));
            std::string pattern = (fs::temp_directory_path() / "furrowline-limits-XXXXXX").string();
            ASSERT_TRUE(mkdtemp(pattern.data()));
            const fs::path dir = pattern;
            fs::create_directories(dir / "scenes");
            fs::create_directories(dir / "prefabs");
            const fs::path scene = dir / "scenes" / "Odd.json";
            if (prefab) std::ofstream(scene) << R"({"objects": [{"prefab": "Odd"}]})";
            c.make(prefab ? dir / "prefabs" / "Odd.json" : scene);
            const eng::LoadedScene loaded = eng::buildScene({dir, scene, nullptr});
            ASSERT_EQ(loaded.problems.errors().size(), 1u);
            EXPECT_EQ(loaded.problems.errors()[0].message, c.message);
            EXPECT_THAT(loaded.problems.errors()[0].file, EndsWith(prefab ? "prefabs/Odd.json" : "scenes/Odd.json"));
            fs::remove_all(dir);
        }
    }
}

}  // namespace
