#pragma once
// An animation controller: named bool and trigger parameters, and one clip that plays from the
// start each time the controller starts running. Tracks move, scale, fade or switch the animated
// object and its descendants; events call the same-named handler of the object's components.
// A non-looping clip holds its last frame; a looping one wraps and fires its events every loop.
// States pick the clip by parameter: setting states[i] true plays stateClips[i] from its start,
// unless it is already the clip, so the parameter set last chooses what plays (a walk after a run).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/typeinfo.h"

namespace eng {

class Animator : public Behaviour {
    ENG_COMPONENT(Animator)
public:
    Animator() = default;
    // A copy keeps the clip; parameters and playback start afresh.
    Animator(const Animator& o) : Behaviour(o), clip(o.clip), states(o.states), stateClips(o.stateClips) {}

    AssetRef<AnimationClip> clip;  // a new clip takes effect at the next enable, or with a state
    std::vector<std::string> states;
    std::vector<AssetRef<AnimationClip>> stateClips;

    // Unknown names are created on write and read false.
    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    // Triggers stay set until reset: there is no state machine here to consume them.
    void setTrigger(const std::string& name) { setBool(name, true); }
    void resetTrigger(const std::string& name) { setBool(name, false); }
    const std::map<std::string, bool, std::less<>>& parameters() const { return params_; }

    bool isPlaying() const { return playing_ != nullptr; }
    float time() const { return time_; }  // seconds into the clip

    void onEnable() override { restart(); }
    void onDisable() override { stop(); }
    void onUpdate() override;

private:
    struct Bound {
        const AnimationClip::Track* track;
        Ref<GameObject> target;
    };

    void restart();
    void stop();
    Ref<GameObject> bind(const AnimationClip::Track& track) const;
    bool fireUpTo(const AnimationClip& c, float t, uint32_t pass);
    void sendEvent(const std::string& handler);
    void applyPose(uint32_t pass);

    std::map<std::string, bool, std::less<>> params_;
    AssetRef<AnimationClip> playing_;  // null when stopped or finished
    std::vector<Bound> tracks_;
    float time_ = 0.0f;
    size_t nextEvent_ = 0;  // first event of this loop not yet fired
    // Bumped on every restart and stop, so that a pass whose event handler did either ends there.
    uint32_t generation_ = 0;
};

}  // namespace eng
