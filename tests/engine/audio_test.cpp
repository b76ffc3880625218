// The audio model: sources play for their clip's length in real time, hold while the listener is
// paused, and keep their volumes within range.

#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/engine.h"

namespace {

using eng::AudioSource;
using eng::AudioState;

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so a pause or volume set in one test can't reach
// the next.
class AudioTest : public ::testing::Test {
protected:
    eng::Engine engine;
    // The times in the tests are chosen around this length of 1 s, and the name comes back in the
    // one-shot's object name, "beepOneShot".
    std::shared_ptr<eng::AudioClip> oneSecond = [] {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = "beep";
        c->length = 1.0f;
        return c;
    }();

    // The fields are filled in before the component joins its object, because playOnAwake has to
    // be set by the time the source starts running. The object takes ownership, so the reference
    // lasts no longer than the component.
    AudioSource& source(bool playOnAwake = false) {
        auto s = std::make_unique<AudioSource>();
        s->clip = oneSecond;
        s->playOnAwake = playOnAwake;
        return static_cast<AudioSource&>(engine.createObject("Source").addComponent(std::move(s)));
    }
    // 1.1 s is 66 frames. The count is rounded, not truncated, so a float product just under a
    // whole number doesn't lose a frame.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) engine.frame(kFrame);
    }
};

TEST_F(AudioTest, ASourcePlaysForItsClipLengthInRealTime) {
    struct Case {
        const char* name;
        bool loop;
        float timeScale, after;
        bool playing;
    };
    const Case cases[] = {
        {"within the clip", false, 1, 0.9f, true},
        {"past the clip", false, 1, 1.1f, false},
        {"past the clip at scale 0", false, 0, 1.1f, false},
        {"looping, past the clip", true, 1, 2.5f, true},
    };
    // Sources of earlier cases stay in the engine; each case checks its own. At time scale 0 the
    // clip still has to end within 1.1 s, which shows that playback doesn't follow scaled time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.setTimeScale(c.timeScale);
        AudioSource& s = source();
        s.loop = c.loop;
        s.play();
        seconds(c.after);
        EXPECT_EQ(s.isPlaying(), c.playing);
    }
}

TEST_F(AudioTest, ALoopWrapsToTheStartOfTheClip) {
    AudioSource& s = source();
    s.loop = true;
    s.play();
    seconds(2.25f);
    EXPECT_NEAR(s.position(), 0.25f, 1e-3);
}

TEST_F(AudioTest, APausedListenerHoldsEverySourceWhereItIs) {
    AudioSource& s = source();
    s.play();
    seconds(0.5f);
    AudioState::of(engine).pause = true;
    seconds(2);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.position(), 0.5f, 1e-3);
    AudioState::of(engine).pause = false;
    // Had the 2 s pause counted, the clip would be over. It resumes at 0.5 s, reaches 0.9 s with
    // this call and passes its end with the next 0.2 s.
    seconds(0.4f);
    EXPECT_TRUE(s.isPlaying());
    seconds(0.2f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceRunsAndDisablingStops) {
    AudioSource& s = source(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);  // music switched off and on again comes back
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, OnlyARunningSourceWithAClipPlays) {
    AudioSource& disabled = source();
    disabled.setEnabled(false);
    disabled.play();
    EXPECT_FALSE(disabled.isPlaying());
    AudioSource& silent = source();
    silent.clip = nullptr;
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
}

TEST_F(AudioTest, VolumesStayWithinZeroAndOne) {
    struct Case {
        float input, expected;
    };
    // Out-of-range input is clamped, not refused: set() still returns true. NaN compares false
    // with every number, so a clamp built on comparisons alone could let it through; here it has
    // to become 0.
    const Case cases[] = {{0.5f, 0.5f}, {2, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    AudioSource& s = source();
    const eng::FieldInfo* volume = AudioSource::staticType().field("volume");
    ASSERT_NE(volume, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        ASSERT_TRUE(volume->set(s, 0, eng::Value(c.input)));
        EXPECT_FLOAT_EQ(s.volume(), c.expected);
        AudioState::of(engine).setVolume(c.input);
        EXPECT_FLOAT_EQ(AudioState::of(engine).volume(), c.expected);
    }
}

TEST_F(AudioTest, EachEngineHasItsOwnListener) {
    eng::Engine other;
    AudioState::of(engine).pause = true;
    EXPECT_TRUE(AudioState::of(engine).pause);
    EXPECT_FALSE(AudioState::of(other).pause);
}

TEST_F(AudioTest, AOneShotPlaysFromItsOwnObjectAndGoesWithItsClip) {
    AudioSource& s = playClipAtPoint(engine, oneSecond, {1, 2, 3});
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.gameObject().name(), "beepOneShot");
    EXPECT_EQ(s.gameObject().parent(), nullptr);
    EXPECT_EQ(s.transform().position(), glm::vec3(1, 2, 3));
    seconds(0.9f);
    ASSERT_NE(engine.find("beepOneShot"), nullptr);
    EXPECT_TRUE(engine.find("beepOneShot")->getComponent<AudioSource>()->isPlaying());
    // 1.1 s in total, past the clip's end. The object is looked up by name because `s` would
    // dangle once it is destroyed.
    seconds(0.2f);
    EXPECT_EQ(engine.find("beepOneShot"), nullptr);
}

TEST_F(AudioTest, AOneShotNeedsAClip) {
    EXPECT_THROW(playClipAtPoint(engine, nullptr, {}), eng::Fault);
}

}  // namespace
