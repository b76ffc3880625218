#pragma once
// Level-data checks beyond what the loader itself checks: what a scene must hold for the game to
// work (tags, names, child orders, array lengths, one entry per level). Each is registered for a
// scene name, next to the code that relies on the data, and `furrowline validate` runs it on the
// built, detached scene when the scene loaded without problems:
//
//   static const bool levelsChecked = eng::registerSceneCheck("GamePlay",
//       [](const eng::SceneContent& scene, eng::CheckReport& report) {
//           const eng::GameObject* levels = eng::findByPath(scene.roots, "/Levels");
//           if (!levels) return report.problem("no /Levels object");
//           if (levels->childCount() != 25) report.problem(*levels, "needs 25 levels");
//       });
//
// A check may also throw (a Fault from child() or requireComponent()): that ends the check and is
// reported as a problem of the scene.
//
// A content check looks at the build's scenes together (how they are wired, whether an asset is
// used at all). It runs on the shipped content only: `furrowline validate` runs it after the scene
// checks, on the scenes that loaded cleanly, never on a test's own scene.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scenefile/problems.h"
#include "engine/scenefile/scene_loader.h"

namespace eng {

class CheckReport {
public:
    CheckReport(const LoadedScene& scene, ProblemList& problems) : scene_(scene), problems_(problems) {}
    // Reported where the object is written in the scene file, the message led by its path.
    void problem(const GameObject& where, std::string message);
    // A problem of the scene as a whole.
    void problem(std::string message);
    // The object a reference field of the scene names (its fields are still null before attaching).
    const GameObject* reference(const Component& holder, std::string_view field, size_t index = 0) const {
        return scene_.reference(holder, field, index);
    }
    // The target of binding `index` of a binding list, and its object argument.
    const GameObject* bindingTarget(const EventList& list, size_t index) const {
        return scene_.bindingTarget(list, index);
    }
    const GameObject* bindingArgument(const EventList& list, size_t index) const {
        return scene_.bindingArgument(list, index);
    }

private:
    const LoadedScene& scene_;
    ProblemList& problems_;
};

using SceneCheck = std::function<void(const SceneContent& scene, CheckReport& report)>;

// Returns true, so that a static initialiser can register a check.
bool registerSceneCheck(std::string scene, SceneCheck check);
// Runs the checks registered for `scene`, in registration order.
void runSceneChecks(std::string_view scene, const LoadedScene& loaded, ProblemList& problems);

struct CheckedScene {
    std::string name;
    const SceneContent* content;
    CheckReport* report;
    const LoadedScene* loaded;  // every reference and binding it resolved
};

struct ContentUnderCheck {
    std::filesystem::path contentDir;
    const AssetLibrary* assets = nullptr;
    std::vector<CheckedScene> scenes;  // those that loaded cleanly, in build order
    bool whole = false;                // every scene of the build is among them
    ProblemList* problems = nullptr;   // for problems of the content as a whole
};

using ContentCheck = std::function<void(const ContentUnderCheck& content)>;

bool registerContentCheck(ContentCheck check);
// The loaded scenes by name; `whole` when they are all of the build's scenes.
void runContentChecks(const std::filesystem::path& contentDir, const AssetLibrary* assets,
                      const std::vector<std::pair<std::string, const LoadedScene*>>& scenes, bool whole,
                      ProblemList& problems);

}  // namespace eng
