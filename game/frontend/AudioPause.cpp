/*
 * Reads the volume from the store on each update, so a change made elsewhere is heard without any
 * notification.
 */
#include "game/frontend/AudioPause.h"

#include "engine/core/engine.h"

namespace {
void restoreSilenced(eng::Store& store, const char* key) {
    const float v = store.getFloat(key);
    // Zero or a negative value becomes 1, while 0.3 is written back unchanged.
    store.setFloat(key, v <= 0.0f ? 1.0f : v);
}
}  // namespace

void AudioPause::onEnable() {
    audio_source = &gameObject().requireComponent<eng::AudioSource>();
    // Only the keys this source follows are restored.
    if (is_music) restoreSilenced(engine().store(), "Music");
    if (is_sound) restoreSilenced(engine().store(), "Sound");
}

void AudioPause::onUpdate() {
    if (is_music) audio_source->setVolume(engine().store().getFloat("Music"));
    if (is_sound) audio_source->setVolume(engine().store().getFloat("Sound"));
}

ENG_REGISTER(AudioPause) {
    t.field("is_music", &AudioPause::is_music);
    t.field("is_sound", &AudioPause::is_sound);
    t.field("audio_source", &AudioPause::audio_source);
    t.field("volume", &AudioPause::volume);
}
