/*
 * Plays one animation clip on an object and its descendants. setBool or onEnable leads to restart,
 * which resolves the clip's tracks to target objects; onUpdate then advances the time, fires the
 * events that have come due and applies the sampled pose. Events and pose changes can run code
 * that stops or restarts this same animator, so stop bumps generation_, and a pass that finds the
 * number changed ends without touching the new playback.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng {

namespace {
// An image takes precedence: when an object carries both, the text's alpha is left as it was.
void setAlpha(GameObject& o, float alpha) {
    if (auto* image = o.getComponent<Image>())
        image->color.a = alpha;
    else if (auto* text = o.getComponent<Text>())
        text->color.a = alpha;
}
}  // namespace

bool Animator::getBool(std::string_view name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

void Animator::setBool(std::string_view name, bool value) {
    params_[std::string(name)] = value;
    if (!value) return;
    // The position in states is the index into stateClips, which may be shorter: with two states
    // and one clip, the second name gives i = 1 and changes no clip. The parameter has been stored
    // by then. While the animator is not running, just clip changes, and onEnable plays it later.
    const auto state = std::find(states.begin(), states.end(), name);
    const auto i = static_cast<size_t>(state - states.begin());
    if (state == states.end() || i >= stateClips.size() || stateClips[i] == clip) return;
    clip = stateClips[i];
    if (isActiveAndEnabled()) restart();
}

void Animator::stop() {
    ++generation_;
    playing_ = nullptr;
    tracks_.clear();
    time_ = 0.0f;
    nextEvent_ = 0;
}

void Animator::restart() {
    stop();
    if (!clip) return;
    // Bind every track first: a clip whose targets are missing does not play at all.
    std::vector<Bound> bound;
    for (const auto& track : clip->tracks)
        if (!track.keys.empty()) bound.push_back({&track, bind(track)});
    // A throw from bind leaves the animator stopped, as stop has already cleared it. playing_
    // keeps the clip alive while tracks_ points into it, even if clip is reassigned.
    tracks_ = std::move(bound);
    playing_ = clip;
}

Ref<GameObject> Animator::bind(const AnimationClip::Track& track) const {
    GameObject* o = &gameObject();
    // For "arm/hand" the first round looks up "arm" and moves from to 4, the second looks up
    // "hand" and moves it to 9, past the end. An empty path skips the loop and binds the
    // animator's own object.
    for (size_t from = 0; o && from < track.path.size();) {
        const size_t slash = std::min(track.path.find('/', from), track.path.size());
        o = o->findChild(std::string_view(track.path).substr(from, slash - from));
        from = slash + 1;
    }
    if (!o)
        throw Fault("clip " + clip->name + ": no object \"" + track.path + "\" below " + gameObject().path());
    if (track.property == AnimationClip::Property::Alpha && !o->getComponent<Image>() &&
        !o->getComponent<Text>())
        throw Fault("clip " + clip->name + ": " + o->path() + " has no image or text to fade");
    if (track.property == AnimationClip::Property::Fill && !o->getComponent<Image>())
        throw Fault("clip " + clip->name + ": " + o->path() + " has no image to fill");
    return o;
}

void Animator::onUpdate() {
    if (!playing_) return;
    const AssetRef<AnimationClip> keep = playing_;  // handlers may stop us mid-pass
    const AnimationClip& c = *keep;
    const uint32_t pass = generation_;
    const Time& t = engine().time();
    time_ += c.unscaled ? t.unscaledDeltaTime : t.deltaTime;
    if (c.loop && c.length > 0) {
        // With a length of 1 and time_ at 2.3, two whole rounds fire their events and time_ ends
        // near 0.3. A length of 0 must stay out of this loop, since subtracting it would not bring
        // time_ down.
        for (; time_ >= c.length; time_ -= c.length, nextEvent_ = 0)
            if (!fireUpTo(c, c.length, pass)) return;
    }
    const bool finished = !c.loop && time_ >= c.length;
    if (finished) time_ = c.length;
    if (!fireUpTo(c, time_, pass)) return;
    applyPose(pass);
    // The last frame stays as it was applied; the object is free again from here on.
    if (finished && pass == generation_) playing_ = nullptr;
}

bool Animator::fireUpTo(const AnimationClip& c, float t, uint32_t pass) {
    while (nextEvent_ < c.events.size() && c.events[nextEvent_].time <= t) {
        // nextEvent_ moves on before the handler runs, so a restart inside the handler can set it
        // back to 0 without that being overwritten.
        const std::string& handler = c.events[nextEvent_++].handler;
        engine().guard(this, handler.c_str(), [&] { sendEvent(handler); });
        if (pass != generation_) return false;
    }
    return true;
}

void Animator::sendEvent(const std::string& handler) {
    const GameObject& o = gameObject();
    bool found = false;
    // By index: a handler may add components as it runs.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        const HandlerInfo* h = c.type().handler(handler);
        if (!h || h->arg != ArgKind::None) continue;
        found = true;
        h->call(c, Value{});
    }
    if (!found) throw Fault("animation event " + handler + ": nothing on " + o.path() + " handles it");
}

void Animator::applyPose(uint32_t pass) {
    // Switching an object on or off runs callbacks that may stop or restart this animator.
    for (size_t i = 0; i < tracks_.size() && pass == generation_; ++i) {
        GameObject* target = tracks_[i].target.get();
        if (!target) continue;  // removed while the clip plays
        const AnimationClip::Track& track = *tracks_[i].track;
        const glm::vec3 v = track.sample(time_);
        switch (track.property) {
            case AnimationClip::Property::Position:
                target->transform().setLocalPosition(v);
                break;
            case AnimationClip::Property::Scale:
                target->transform().setLocalScale(v);
                break;
            case AnimationClip::Property::Rotation:
                target->transform().setLocalEulerAngles(v);
                break;
            case AnimationClip::Property::Alpha:
                setAlpha(*target, v.x);
                break;
            case AnimationClip::Property::Active:
                target->setActive(v.x != 0.0f);
                break;
            case AnimationClip::Property::Fill:
                target->requireComponent<Image>().setFillAmount(v.x);
                break;
        }
    }
}

ENG_REGISTER(Animator) {
    t.field("clip", &Animator::clip);
    t.field("states", &Animator::states);
    t.field("stateClips", &Animator::stateClips);
    t.handler("SetTrigger", &Animator::setTrigger);
    t.handler("ResetTrigger", &Animator::resetTrigger);
}

}  // namespace eng
