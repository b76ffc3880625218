/*
 * Tracks which sources are playing and how far into their clips they are, without producing sound.
 * play and stop set a source's state, and onUpdate advances its position in unscaled time until
 * the clip's length is reached, where it wraps or stops. The listener's pause, shared through
 * AudioState, freezes that advance.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"

namespace eng {

namespace {
float unitRange(float v) {
    // NaN needs its own case because std::clamp would hand it back unchanged.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

AudioState& AudioState::of(Engine& engine) {
    return engine.service<AudioState>();
}

void AudioState::setVolume(float v) {
    volume_ = unitRange(v);
}

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o), clip(o.clip), loop(o.loop), playOnAwake(o.playOnAwake), volume_(o.volume_) {}

void AudioSource::setVolume(float v) {
    volume_ = unitRange(v);
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    position_ = 0.0f;
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0.0f;
}

// Every time the source starts running, as players expect music to come back after a pause
// switched its source off and on.
void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onUpdate() {
    if (!playing_ || AudioState::of(engine()).pause) return;
    if (!clip) return stop();  // the clip was taken away while playing
    position_ += engine().time().unscaledDeltaTime;
    // A looping source wraps and keeps the overshoot: 5.5 seconds into a 2 second clip becomes
    // 1.5.
    if (position_ < clip->length) return;
    if (!loop)
        stop();
    else
        position_ = clip->length > 0 ? std::fmod(position_, clip->length) : 0.0f;
}

AudioSource& playClipAtPoint(Engine& engine, const AssetRef<AudioClip>& clip, const glm::vec3& position) {
    if (!clip) throw Fault("a one-shot sound needs a clip");
    GameObject& o = engine.createObject(clip->name + "OneShot");
    o.transform().setPosition(position);
    auto& source = o.addComponent<AudioSource>();
    source.clip = clip;
    // The new source was enabled while its clip was still null, so playOnAwake started nothing and
    // play must be called here.
    source.play();
    engine.destroy(o, clip->length);
    return source;
}

ENG_REGISTER(AudioListener) {}

ENG_REGISTER(AudioSource) {
    t.field("clip", &AudioSource::clip);
    t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.handler("Play", &AudioSource::play);
    t.handler("Stop", &AudioSource::stop);
}

}  // namespace eng
