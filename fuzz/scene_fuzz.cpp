// The scene loader on any bytes: the input is written as a scene file beside the fixtures' prefabs
// and assets, and built as the game builds a scene. Every problem must come back as a report.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/scene_loader.h"

namespace fs = std::filesystem;

namespace {

// Lives in fuzz-work/PID under the working folder, which fuzz/run clears; made afresh, as an
// earlier process of the same id may have left it.
struct Setup {
    fs::path content;
    std::shared_ptr<const eng::AssetLibrary> assets;
    Setup() {
        content = fs::current_path() / "fuzz-work" / std::to_string(getpid());
        fs::remove_all(content);
        fs::create_directories(content / "scenes");
        fs::create_directory_symlink(fs::path(FL_FIXTURES_DIR) / "prefabs", content / "prefabs");
        eng::ProblemList problems;
        assets = eng::loadAssetLibrary(FL_FIXTURES_DIR, problems);
        if (!problems.ok()) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup& setup = *new Setup;  // never torn down: the engine's statics may go first at exit
    const fs::path file = setup.content / "scenes" / "Fuzz.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    eng::LoadedScene scene = eng::buildScene({setup.content, file, setup.assets}, {.recordOrigins = true});
    (void)scene.ok();
    return 0;
}
