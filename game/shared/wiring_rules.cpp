// What the shipped scenes must wire for a player to reach what the game offers, checked by
// `furrowline validate` on the content (never on the tests' own scenes, which are wired for their
// cases): each problem is reported on the object it concerns, by its path.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scenefile/checks.h"
#include "engine/ui/button.h"
#include "game/ads/RewaredAdsEvents.h"
#include "game/controls/BtnsController.h"
#include "game/controls/ImplementLift.h"
#include "game/frontend/MissionSelection.h"
#include "game/gameplay/UIScript.h"
#include "game/shared/scene_data.h"
#include "packages/character/walk_buttons.h"
#include "packages/vehicle/onscreen_controls.h"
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

bool within(const GameObject& o, const GameObject& root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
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

// A button a player can press does something: it binds a handler, or it is held (a pedal, a
// walking button) and read by its own component.
void checkButtonsBound(const CheckedScene& scene) {
    for (const eng::Button* b : game::componentsIn<eng::Button>(*scene.content)) {
        const GameObject& o = b->gameObject();
        if (!b->onClick.empty() || !b->onPointerDown.empty() || !b->onPointerUp.empty()) continue;
        if (o.getComponent<pkg::DriveButton>() || o.getComponent<pkg::WalkButton>()) continue;
        scene.report->problem(o, "a button that does nothing: it binds no handler and nothing reads it held");
    }
}

// A reward button sets what the advert grants and asks for it; the scene's relay passes a reward
// earned on the first network on to the dispatch.
void checkRewardButtons(const CheckedScene& scene) {
    const GameObject* first = nullptr;
    for (const eng::Button* b : game::componentsIn<eng::Button>(*scene.content)) {
        const GameObject& o = b->gameObject();
        const EventList& on = b->onClick;
        const bool rewarding = binds(scene, on, "IdSetter", "GetId") || binds(scene, on, "RewaredAdsEvents", "ShowRewaredAd") ||
                               binds(scene, on, "notenoughcoins", "rewardcoinsbtnpressed");
        if (!rewarding) continue;
        if (!first) first = &o;
        if (!binds(scene, on, "IdSetter", "GetId", nullptr, [](auto id) { return id.has_value(); }))
            scene.report->problem(o, "a reward button must set its reward id (IdSetter.GetId with the id)");
        if (!binds(scene, on, "RewaredAdsEvents", "ShowRewaredAd"))
            scene.report->problem(o, "a reward button must ask for the advert (RewaredAdsEvents.ShowRewaredAd)");
    }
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
        for (const eng::Button* b : game::componentsIn<eng::Button>(*scene.content)) {
            const GameObject& o = b->gameObject();
            if (!within(o, *modes)) continue;
            const bool chooses = binds(scene, b->onClick, "MissionSelection", "ModeSelected", &m->gameObject(),
                                       [&](auto mode) { return mode && *mode >= 0 && *mode < count; });
            if (!chooses)
                scene.report->problem(o, "a mode button must choose a mode (MissionSelection.ModeSelected with 0 to " +
                                             std::to_string(count - 1) + ")");
            if (!binds(scene, b->onClick, "MissionSelection", "freeCareerMode", &m->gameObject()))
                scene.report->problem(o, "a mode button must lead on to the time of day (MissionSelection.freeCareerMode)");
        }
    }
}

// Raise lifts the implement clear of the field, or a raised one would still work it: each
// implement the Lower and Raise buttons switch rides on a lift that follows those buttons.
void checkImplementsLifted(const CheckedScene& scene) {
    for (const BtnsController* btns : game::componentsIn<BtnsController>(*scene.content)) {
        const GameObject& buttons = btns->gameObject();
        for (size_t i = 0; i < btns->machines.size(); ++i) {
            const GameObject* machine = scene.report->reference(*btns, "machines", i);
            if (!machine) continue;
            const auto* lift = machine->getComponent<ImplementLift>();
            if (!lift || scene.report->reference(*lift, "controls") != &buttons)
                scene.report->problem(*machine, "an implement that Raise at " + buttons.path() +
                                                    " would not lift (it needs an ImplementLift following those buttons)");
        }
    }
}

// The objects whose sources the game plays by name: the click, the door, the footsteps, the
// failure panel.
constexpr const char* kPlayedByName[] = {"ClickSound", "Door_Open", "Foot_Steps", "FailPanel"};

// Whether something plays the source: it plays as it starts, a component or a control names its
// object (a held button's Sound, the success dialog), the game finds its object by name, or it is
// the gameplay controller's own (the typing click).
bool played(const std::set<const GameObject*>& named, const eng::AudioSource& source) {
    const GameObject& o = source.gameObject();
    if (source.playOnAwake || named.contains(&o) || o.getComponent<UIScript>()) return true;
    for (const char* name : kPlayedByName)
        if (o.name() == name) return true;
    return false;
}

std::set<const GameObject*> namedObjects(const CheckedScene& scene) {
    std::set<const GameObject*> named;
    for (const auto& [key, object] : scene.loaded->references) named.insert(object);
    for (const auto& [key, object] : scene.loaded->bindingTargets) named.insert(object);
    for (const auto& [key, object] : scene.loaded->bindingArguments) named.insert(object);
    return named;
}

// Every sound the content ships is listed and played somewhere; a sound nothing plays is a
// control or a moment left silent.
void checkSoundsPlayed(const eng::ContentUnderCheck& content) {
    std::set<std::string> heard;
    for (const CheckedScene& scene : content.scenes) {
        const auto named = namedObjects(scene);
        for (const eng::AudioSource* s : game::componentsIn<eng::AudioSource>(*scene.content))
            if (s->clip && played(named, *s)) heard.insert(s->clip->name);
    }
    std::set<std::string> listed;
    const auto clips = content.assets ? content.assets->all<eng::AudioClip>() : std::vector<eng::AssetRef<eng::AudioClip>>{};
    const std::string folder = content.contentDir.filename().string();
    for (const auto& clip : clips) {
        listed.insert(clip->file);
        if (!heard.contains(clip->name))
            content.problems->error(folder + "/" + clip->file, {}, "nothing plays the sound \"" + clip->name + "\"");
    }
    std::error_code error;
    for (const auto& f : std::filesystem::directory_iterator(content.contentDir / "audio", error)) {
        const std::string file = "audio/" + f.path().filename().string();
        if (!listed.contains(file)) content.problems->error(folder + "/" + file, {}, "a sound that no asset list names");
    }
}

const bool kWiringChecked = eng::registerContentCheck([](const eng::ContentUnderCheck& content) {
    for (const CheckedScene& scene : content.scenes) {
        checkPlayerTag(scene);
        checkButtonsBound(scene);
        checkRewardButtons(scene);
        checkModeButtons(scene);
        checkImplementsLifted(scene);
    }
    // Whether a sound is played anywhere is a question for every scene at once.
    if (content.whole) checkSoundsPlayed(content);
});

}  // namespace
