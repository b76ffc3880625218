#pragma once
// Sound through SDL_mixer: each frame the mixer is brought in line with the audio model (the
// sources that play, their volume and loop, the listener's master volume and pause). A clip whose
// file is missing stays silent, with one warning.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"

struct Mix_Chunk;

namespace eng {

class Engine;
class AudioSource;

class AudioOut {
public:
    explicit AudioOut(std::vector<std::filesystem::path> roots);
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    void sync(Engine& engine);
    bool open() const { return open_; }

private:
    struct Voice {
        int channel = -1;
        float position = 0;  // the source's, last frame: a smaller one means it started again
        bool seen = true;
        bool done = false;   // played out, or cannot play: silent until the source starts again
    };
    Mix_Chunk* chunk(const std::string& file);
    void update(AudioSource& source, float master);
    void halt(Voice& v);

    std::vector<std::filesystem::path> roots_;
    bool open_ = false;
    bool paused_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<uint64_t, Voice> voices_;  // by the source's handle
};

}  // namespace eng
