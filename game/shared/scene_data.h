#pragma once
// Walking a built scene that is not attached yet, for the level-data checks of `furrowline validate`.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace game {

// Every object of the scene, depth first in scene order, until `visit` returns true.
void walkScene(const eng::SceneContent& scene, const std::function<bool(const eng::GameObject&)>& visit);

template <class T>
std::vector<const T*> componentsIn(const eng::SceneContent& scene) {
    std::vector<const T*> found;
    walkScene(scene, [&](const eng::GameObject& o) {
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<const T*>(c.get())) found.push_back(t);
        return false;
    });
    return found;
}

// The first object of that name, active or not; null when there is none.
const eng::GameObject* namedIn(const eng::SceneContent& scene, std::string_view name);

}  // namespace game
