#pragma once
// Scene files and prefabs (the format is in docs/scene-files.md): JSON in, detached objects out.
// A build may run off the main thread, so it makes no engine calls: references are resolved to the
// objects they name while building, and the content's links set them once the engine has attached
// the objects and issued their handles.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/scenefile/problems.h"

namespace eng {

class EventList;

// Where a scene file and its prefabs are. Prefabs are contentDir/prefabs/NAME.json; problems name
// files relative to contentDir's parent ("content/scenes/Menu.json").
struct SceneSource {
    std::filesystem::path contentDir;
    std::filesystem::path file;
    std::shared_ptr<const AssetLibrary> assets;  // null: only the scene's own clips
};

struct BuildOptions {
    LoadProgress* progress = nullptr;  // told the fraction of the scene file's objects built
    bool recordOrigins = false;        // fill LoadedScene::origins, for checks that report by object
};

struct LoadedScene {
    std::string file;  // the scene file as problems name it
    std::unique_ptr<SceneContent> content;  // as far as it could be built: enter it only when ok
    ProblemList problems;
    // Where in the scene file each object was written; an object from a prefab maps to its instance.
    std::unordered_map<const GameObject*, std::string> origins;
    // The object each reference field names, by holder, field and element: the fields themselves
    // stay null until the engine attaches the content, and checks need to follow them before that.
    std::map<std::tuple<const Component*, std::string, size_t>, const GameObject*, std::less<>> references;
    // The same for binding lists: binding i's target, and its object argument when it has one.
    std::map<std::pair<const EventList*, size_t>, const GameObject*> bindingTargets, bindingArguments;
    bool ok() const { return problems.ok(); }
    // The object a reference field (or one element of it) names; null when it names nothing.
    const GameObject* reference(const Component& holder, std::string_view field, size_t index = 0) const;
    const GameObject* bindingTarget(const EventList& list, size_t index) const;
    const GameObject* bindingArgument(const EventList& list, size_t index) const;
};

// Builds everything it can and reports every problem; throws nothing for bad content.
LoadedScene buildScene(const SceneSource& source, const BuildOptions& options = {});
// The body of a scene builder: the content, or SceneFileError listing every problem.
std::unique_ptr<SceneContent> loadScene(const SceneSource& source, LoadProgress& progress);

// The object at "/Root/Child/Grandchild", the first of that name at each step; null when there is none.
GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path);

}  // namespace eng
