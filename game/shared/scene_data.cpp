/*
 * Searches a built scene by recursion: the walk starts at each root in turn, and a true result
 * from the visitor travels back up through every level to end it.
 */
#include "game/shared/scene_data.h"

namespace game {

namespace {
bool walkObject(const eng::GameObject& o, const std::function<bool(const eng::GameObject&)>& visit) {
    if (visit(o)) return true;
    for (const auto& c : o.children())
        if (walkObject(*c, visit)) return true;
    return false;
}
}  // namespace

void walkScene(const eng::SceneContent& scene, const std::function<bool(const eng::GameObject&)>& visit) {
    for (const auto& r : scene.roots)
        if (walkObject(*r, visit)) return;
}

const eng::GameObject* namedIn(const eng::SceneContent& scene, std::string_view name) {
    const eng::GameObject* found = nullptr;
    // The comma expression stores the match and yields true, so later duplicates are not visited.
    walkScene(scene, [&](const eng::GameObject& o) { return o.name() == name ? (found = &o, true) : false; });
    return found;
}

}  // namespace game
