// What the shipped scenes must wire for a player to reach what the game offers, checked by
// `furrowline validate` on the content (never on the tests' own scenes, which are wired for their
// cases): each problem is reported on the object it concerns, by its path.

#include <string>

#include "engine/scenefile/checks.h"
#include "game/shared/scene_data.h"
#include "packages/vehicle/vehicle_controller.h"

namespace {

using eng::CheckedScene;
using eng::GameObject;

// Parking, the fences and the markers react to "Player": only the vehicle may carry it, or the
// farmer on foot would win, fail or clear them.
void checkPlayerTag(const CheckedScene& scene) {
    game::walkScene(*scene.content, [&](const GameObject& o) {
        if (o.compareTag("Player") && !o.getComponent<pkg::VehicleController>())
            scene.report->problem(o, "tagged \"Player\" but not a vehicle (only the player's vehicle carries it)");
        return false;
    });
}

const bool kWiringChecked = eng::registerContentCheck([](const eng::ContentUnderCheck& content) {
    for (const CheckedScene& scene : content.scenes) checkPlayerTag(scene);
});

}  // namespace
