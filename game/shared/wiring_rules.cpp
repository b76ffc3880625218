// What the shipped scenes must wire for a player to reach what the game offers, checked by
// `furrowline validate` on the content (never on the tests' own scenes, which are wired for their
// cases): each problem is reported on the object it concerns, by its path.

#include <optional>
#include <string>

#include "engine/scenefile/checks.h"
#include "engine/ui/button.h"
#include "game/ads/RewaredAdsEvents.h"
#include "game/frontend/MissionSelection.h"
#include "game/shared/scene_data.h"
#include "packages/vehicle/vehicle_controller.h"

namespace {

using eng::Binding;
using eng::CheckedScene;
using eng::EventList;
using eng::GameObject;

bool calls(const Binding& b, std::string_view type, std::string_view handler) {
    return b.type && b.handler && b.type->name == type && b.handler->name == handler;
}

std::optional<int32_t> intArgument(const Binding& b) {
    if (const auto* i = std::get_if<int32_t>(&b.argument)) return *i;
    return std::nullopt;
}

// A binding of the list to Type.handler whose target is `on` (any target when null) and whose
// argument passes `argOk`.
bool binds(const CheckedScene& scene, const EventList& list, std::string_view type, std::string_view handler,
           const GameObject* on = nullptr, const std::function<bool(std::optional<int32_t>)>& argOk = {}) {
    for (size_t i = 0; i < list.bindings.size(); ++i) {
        const Binding& b = list.bindings[i];
        if (!calls(b, type, handler) || (on && scene.report->bindingTarget(list, i) != on)) continue;
        if (!argOk || argOk(intArgument(b))) return true;
    }
    return false;
}

// Active as the scene file has it, with all its parents.
bool activeInFile(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

void eachButton(const GameObject& root, const std::function<void(const GameObject&, const eng::Button&)>& visit) {
    if (const auto* b = root.getComponent<eng::Button>()) visit(root, *b);
    for (const auto& c : root.children()) eachButton(*c, visit);
}

void eachButton(const CheckedScene& scene, const std::function<void(const GameObject&, const eng::Button&)>& visit) {
    for (const auto& r : scene.content->roots) eachButton(*r, visit);
}

// Parking, the fences and the markers react to "Player": only the vehicle may carry it, or the
// farmer on foot would win, fail or clear them.
void checkPlayerTag(const CheckedScene& scene) {
    game::walkScene(*scene.content, [&](const GameObject& o) {
        if (o.compareTag("Player") && !o.getComponent<pkg::VehicleController>())
            scene.report->problem(o, "tagged \"Player\" but not a vehicle (only the player's vehicle carries it)");
        return false;
    });
}

// A reward button sets what the advert grants and asks for it; the scene's relay passes a reward
// earned on the first network on to the dispatch.
void checkRewardButtons(const CheckedScene& scene) {
    const GameObject* first = nullptr;
    eachButton(scene, [&](const GameObject& o, const eng::Button& b) {
        const EventList& on = b.onClick;
        const bool rewarding = binds(scene, on, "IdSetter", "GetId") || binds(scene, on, "RewaredAdsEvents", "ShowRewaredAd") ||
                               binds(scene, on, "notenoughcoins", "rewardcoinsbtnpressed");
        if (!rewarding) return;
        if (!first) first = &o;
        if (!binds(scene, on, "IdSetter", "GetId", nullptr, [](auto id) { return id.has_value(); }))
            scene.report->problem(o, "a reward button must set its reward id (IdSetter.GetId with the id)");
        if (!binds(scene, on, "RewaredAdsEvents", "ShowRewaredAd"))
            scene.report->problem(o, "a reward button must ask for the advert (RewaredAdsEvents.ShowRewaredAd)");
    });
    bool relayed = false;
    for (const RewaredAdsEvents* relay : game::componentsIn<RewaredAdsEvents>(*scene.content)) {
        if (relay->onRewardedAdsDisplayed.empty())
            scene.report->problem(relay->gameObject(), "a reward relay that passes rewards on to nothing");
        relayed = relayed || (activeInFile(relay->gameObject()) &&
                              binds(scene, relay->onRewardedAdsDisplayed, "RewardManager", "OnEndRewardedAds"));
    }
    if (first && !relayed)
        scene.report->problem(*first, "a reward button, but no active reward relay (RewaredAdsEvents) passes rewards "
                                      "on to RewardManager.OnEndRewardedAds");
}

// Play loads a level only with a mode panel active, and the levels lie past the time of day: a
// mode button does both.
void checkModeButtons(const CheckedScene& scene) {
    for (const MissionSelection* m : game::componentsIn<MissionSelection>(*scene.content)) {
        const GameObject* modes = scene.report->reference(*m, "ModeSelection");
        if (!modes) continue;
        const auto count = static_cast<int32_t>(m->panels.size());
        eachButton(*modes, [&](const GameObject& o, const eng::Button& b) {
            const bool chooses = binds(scene, b.onClick, "MissionSelection", "ModeSelected", &m->gameObject(),
                                       [&](auto mode) { return mode && *mode >= 0 && *mode < count; });
            if (!chooses)
                scene.report->problem(o, "a mode button must choose a mode (MissionSelection.ModeSelected with 0 to " +
                                             std::to_string(count - 1) + ")");
            if (!binds(scene, b.onClick, "MissionSelection", "freeCareerMode", &m->gameObject()))
                scene.report->problem(o, "a mode button must lead on to the time of day (MissionSelection.freeCareerMode)");
        });
    }
}

const bool kWiringChecked = eng::registerContentCheck([](const eng::ContentUnderCheck& content) {
    for (const CheckedScene& scene : content.scenes) {
        checkPlayerTag(scene);
        checkRewardButtons(scene);
        checkModeButtons(scene);
    }
});

}  // namespace
