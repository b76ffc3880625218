/*
 * Matches mixer channels to the audio sources once a frame. Each sync collects the running
 * sources, updates one voice per source, then halts and drops the voices whose source did not turn
 * up. Loaded chunks are cached by file name until the destructor frees them.
 */
#include "engine/render/audio_out.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/asset_files.h"

namespace eng {

namespace {

constexpr int kChannels = 64;

uint64_t keyOf(const Object& o) {
    // With the generation in the upper half, a new source that reuses an index gets a new key and
    // does not inherit the old voice.
    return (static_cast<uint64_t>(o.handleId().generation) << 32) | o.handleId().index;
}

void findSources(GameObject& o, std::vector<AudioSource*>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && s->isActiveAndEnabled()) out.push_back(s);
    for (auto& child : o.children()) findSources(*child, out);
}

}  // namespace

AudioOut::AudioOut(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::warn("no sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

AudioOut::~AudioOut() {
    if (open_) {
        // Channels stop before the chunks they play from are freed.
        Mix_HaltChannel(-1);
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    Mix_Quit();
}

Mix_Chunk* AudioOut::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const auto path = findAssetFile(roots_, file);
    Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c) spdlog::warn("sound {} {}; it stays silent", file, path.empty() ? "is missing" : Mix_GetError());
    // A failed load is stored as null too, so the file is tried and warned about only once.
    return chunks_[file] = c;
}

void AudioOut::halt(Voice& v) {
    if (v.channel >= 0) Mix_HaltChannel(v.channel);
    v.channel = -1;
}

void AudioOut::update(AudioSource& source, float master) {
    Voice& v = voices_.try_emplace(keyOf(source), Voice{}).first->second;
    v.seen = true;
    if (!source.isPlaying()) {
        halt(v);
        // Back to position 0 and not done, so the next play starts afresh.
        v = Voice{-1, 0.0f, true, false};
        return;
    }
    // A looping source's position wraps each turn, so only a one-shot's restart shows.
    if (!source.loop && source.position() < v.position) {
        halt(v);
        v.done = false;
    }
    v.position = source.position();
    // A finished channel is free for other voices: let go of it, and do not play it again.
    if (v.channel >= 0 && !Mix_Playing(v.channel)) {
        v.channel = -1;
        v.done = true;
    }
    if (v.channel < 0 && !v.done) {
        Mix_Chunk* c = source.clip ? chunk(source.clip->file) : nullptr;
        v.done = !c;
        // When all channels are busy this gives -1 and `done` stays false, so the next frame tries
        // again.
        if (c) v.channel = Mix_PlayChannel(-1, c, source.loop ? -1 : 0);
        // The pause in sync reached only the channels in use then; one started since needs its
        // own.
        if (v.channel >= 0 && paused_) Mix_Pause(v.channel);
    }
    // Both volumes multiply: 0.5 and 0.5 of the mixer's 128 give 32.
    if (v.channel >= 0) Mix_Volume(v.channel, static_cast<int>(MIX_MAX_VOLUME * source.volume() * master));
}

void AudioOut::sync(Engine& engine) {
    if (!open_) return;
    const AudioState& state = AudioState::of(engine);
    if (state.pause != paused_) {
        paused_ = state.pause;
        paused_ ? Mix_Pause(-1) : Mix_Resume(-1);
    }
    std::vector<AudioSource*> sources;
    for (auto* roots : {&engine.roots(), &engine.persistentRoots()})
        for (auto& r : *roots) findSources(*r, sources);
    for (auto& [key, v] : voices_) v.seen = false;
    for (AudioSource* s : sources) update(*s, state.volume());
    // Sources that stopped running, or are gone, go quiet.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        halt(it->second);
        it = voices_.erase(it);
    }
}

}  // namespace eng

