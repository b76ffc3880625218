/*
 * Ties the fixed list of build scenes to their JSON files and registers each with the engine as a
 * builder that loads it.
 */
#include "engine/scenefile/content_scenes.h"

namespace eng {

const std::vector<BuildScene>& buildScenes() {
    static const std::vector<BuildScene> scenes = {{"Splash", 0}, {"Menu", 1}, {"GamePlay", 2}};
    return scenes;
}

std::filesystem::path buildSceneFile(const std::filesystem::path& contentDir, const BuildScene& scene) {
    return contentDir / "scenes" / (scene.name + ".json");
}

void registerContentScenes(Engine& engine, const std::filesystem::path& contentDir,
                           std::shared_ptr<const AssetLibrary> assets) {
    for (const auto& scene : buildScenes())
        registerSceneFile(engine, scene.name, scene.buildIndex, {contentDir, buildSceneFile(contentDir, scene), assets});
}

// Nothing is loaded here: loadScene() runs when the builder is called. The builder keeps its own
// copy of the source, since it outlives this call.
void registerSceneFile(Engine& engine, std::string name, int buildIndex, SceneSource source) {
    engine.scenes().add(std::move(name), buildIndex,
                        [source = std::move(source)](LoadProgress& progress) { return loadScene(source, progress); });
}

}  // namespace eng
