// Sound output against SDL's dummy audio device: the mixer follows the audio model's sources,
// their volume, the listener's pause and master volume; a missing file stays silent.

#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/audio_out.h"

namespace {

namespace fs = std::filesystem;

// Two seconds of silence: long enough never to end within a test.
void writeWav(const fs::path& file) {
    const uint32_t rate = 22050, samples = rate * 2, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

int playing() { return Mix_Playing(-1); }
int paused() { return Mix_Paused(-1); }
// The volume of the one channel playing.
int channelVolume() {
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) return Mix_Volume(c, -1);
    return -1;
}

class AudioOutTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("fl-audio-" + std::to_string(::getpid()));
    eng::Engine engine;
    std::unique_ptr<eng::AudioOut> out;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(dir);
        writeWav(dir / "tune.wav");
        out = std::make_unique<eng::AudioOut>(std::vector<fs::path>{dir});
        ASSERT_TRUE(out->open());
    }
    void TearDown() override {
        out.reset();
        fs::remove_all(dir);
    }
    eng::AudioSource& source(const char* name, const char* file, bool loop, bool onAwake) {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->file = file;
        clip->length = 2;
        auto& s = engine.createObject(name).addComponent<eng::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.playOnAwake = onAwake;
        s.play();
        return s;
    }
    void frame() {
        engine.frame(1.0f / 60);
        out->sync(engine);
    }
};

TEST_F(AudioOutTest, TheMixerFollowsTheSourcesThatPlay) {
    auto& music = source("Music", "tune.wav", true, true);
    auto& click = source("Click", "tune.wav", false, false);
    click.stop();
    frame();
    EXPECT_EQ(playing(), 1);
    click.play();
    frame();
    EXPECT_EQ(playing(), 2);
    music.gameObject().setActive(false);  // a source that stops running goes quiet
    frame();
    EXPECT_EQ(playing(), 1);
    click.stop();
    frame();
    EXPECT_EQ(playing(), 0);
    music.gameObject().setActive(true);  // plays on awake again
    frame();
    EXPECT_EQ(playing(), 1);
    engine.destroy(music.gameObject());
    frame();
    frame();
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioOutTest, VolumesAndTheListenersPause) {
    auto& music = source("Music", "tune.wav", true, true);
    music.setVolume(0.5f);
    eng::AudioState& listener = eng::AudioState::of(engine);
    listener.setVolume(0.5f);
    frame();
    EXPECT_EQ(channelVolume(), MIX_MAX_VOLUME / 4);
    listener.pause = true;
    frame();
    EXPECT_EQ(paused(), 1);
    // A source started while paused waits with the rest.
    source("Click", "tune.wav", false, true);
    frame();
    EXPECT_EQ(paused(), 2);
    listener.pause = false;
    frame();
    EXPECT_EQ(paused(), 0);
    EXPECT_EQ(playing(), 2);
}

TEST_F(AudioOutTest, AMissingFileIsSilentWithOneWarning) {
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    spdlog::default_logger()->sinks().push_back(log);
    auto& lost = source("Lost", "nowhere.wav", true, true);
    source("Escape", "../tune.wav", true, true);  // names stay inside the asset folders
    for (int i = 0; i < 3; ++i) frame();
    lost.play();
    frame();
    spdlog::default_logger()->sinks().pop_back();
    EXPECT_EQ(playing(), 0);
    EXPECT_TRUE(lost.isPlaying());  // the model goes on as headless runs do
    const auto lines = log->last_formatted();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("nowhere.wav") != l.npos; }), 1);
}

}  // namespace
