#pragma once
// The scenes of the build by name and build index, each from its file content/scenes/NAME.json.
// A scene name is only ever looked up in this list or in the engine's registry, never made into a
// path from outside input.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scenefile/scene_loader.h"

namespace eng {

struct BuildScene {
    std::string name;
    int buildIndex;
};

// The scenes the build ships: Splash 0, Menu 1, GamePlay 2.
const std::vector<BuildScene>& buildScenes();
std::filesystem::path buildSceneFile(const std::filesystem::path& contentDir, const BuildScene& scene);

// Registers every build scene with a builder that loads its file (and the prefabs and assets it
// uses). A scene with problems is not entered: its builder throws SceneFileError.
void registerContentScenes(Engine& engine, const std::filesystem::path& contentDir,
                           std::shared_ptr<const AssetLibrary> assets);
// One scene file under a name of its own: fixtures, tools.
void registerSceneFile(Engine& engine, std::string name, int buildIndex, SceneSource source);

}  // namespace eng
