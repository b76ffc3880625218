#pragma once
// The audio model: the listener's state per engine and the sound sources. Headless runs keep the
// state and make no sound; the windowed build plays what this model says is playing.

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"

namespace eng {

// What the listener hears, one per engine: AudioState::of(engine).pause = true.
class AudioState {
public:
    static AudioState& of(Engine& engine);

    bool pause = false;  // every source holds its place while set

    float volume() const { return volume_; }
    // Master volume, kept within 0 to 1.
    void setVolume(float v);

private:
    float volume_ = 1.0f;
};

// Marks the object whose position the sound is heard from.
class AudioListener : public Behaviour {
    ENG_COMPONENT(AudioListener)
};

class AudioSource : public Behaviour {
    ENG_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy keeps the settings; it has not played and plays on awake again.
    AudioSource(const AudioSource& o);

    AssetRef<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;  // plays each time the source starts running

    float volume() const { return volume_; }
    void setVolume(float v);  // kept within 0 to 1

    // From the start of the clip. Only a running source with a clip plays.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip; real time, standing still while the listener is paused.
    float position() const { return position_; }

    void onEnable() override;
    void onDisable() override { stop(); }
    void onUpdate() override;

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    float position_ = 0.0f;
};

// Plays `clip` once from a new root object of its own at `position` (named after the clip, with
// "OneShot" after it): a sound that must be heard while the source that holds it is still hidden.
// The object goes when the clip's length has passed in scaled time.
AudioSource& playClipAtPoint(Engine& engine, const AssetRef<AudioClip>& clip, const glm::vec3& position);

}  // namespace eng
