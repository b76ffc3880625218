// Animation controllers: parameters, track sampling, playback time and clip events.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace {

using eng::AnimationClip;
using eng::GameObject;
using Property = AnimationClip::Property;

// The fixed step turns frame counts into clip time: 30 frames are half a second.
constexpr float kFrame = 1.0f / 60.0f;

// Counts the "Ping" events that reach it.
class AnimProbe : public eng::Behaviour {
    ENG_COMPONENT(AnimProbe)
public:
    int pings = 0;
    void Ping() { ++pings; }
};

// Clip events find their handler by this string, not by the method's name.
ENG_REGISTER(AnimProbe) {
    t.handler("Ping", &AnimProbe::Ping);
}

// Makes a clip with no tracks or events; a test adds those before handing it to animate().
std::shared_ptr<AnimationClip> clip(float length, bool loop = false, bool unscaled = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = "test";
    c->length = length;
    c->loop = loop;
    c->unscaled = unscaled;
    return c;
}

// The path leads from the animator's object down to the target, and an empty one means that object
// itself.
AnimationClip::Track track(std::string path, Property property, std::vector<AnimationClip::Key> keys) {
    return {std::move(path), property, std::move(keys)};
}

class AnimTest : public ::testing::Test {
protected:
    // The order of these members matters: the engine must exist before it can create the object,
    // and the object before it takes the probe.
    eng::Engine engine;
    GameObject& object = engine.createObject("Animated");
    AnimProbe& probe = object.addComponent<AnimProbe>();

    // Sets the clip before the component is added, because adding it already starts playback: the
    // missing-target test finds its fault without running a frame.
    eng::Animator& animate(std::shared_ptr<const AnimationClip> c) {
        auto a = std::make_unique<eng::Animator>();
        a->clip = std::move(c);
        return static_cast<eng::Animator&>(object.addComponent(std::move(a)));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
};

TEST(AnimationTrack, SamplesBetweenAndBeyondItsKeys) {
    const auto move = track("", Property::Position, {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {3, {10, 20, 0}}});
    const auto active = track("", Property::Active, {{0, {1, 0, 0}}, {1, {0, 0, 0}}});
    struct Case {
        const AnimationClip::Track& track;
        float t;
        glm::vec3 expected;
    };
    // Time 2 lies halfway between the keys at 1 and 3, so y is 20 * (2 - 1) / (3 - 1) = 10. Times
    // outside the keys take the nearest one. An Active track does not blend: it holds 1 up to 0.99
    // and changes at its key.
    const Case cases[] = {
        {move, -1, {0, 0, 0}},      {move, 0.5f, {5, 0, 0}}, {move, 1, {10, 0, 0}},
        {move, 2, {10, 10, 0}},     {move, 5, {10, 20, 0}},  {active, 0.5f, {1, 0, 0}},
        {active, 0.99f, {1, 0, 0}}, {active, 1, {0, 0, 0}},  {active, 4, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const glm::vec3 v = c.track.sample(c.t);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    }
    // A track without keys samples as zero, even for a scale.
    EXPECT_EQ(track("", Property::Scale, {}).sample(1), glm::vec3(0));
}

TEST_F(AnimTest, APositionTrackInterpolatesAndTheLastFrameHolds) {
    auto c = clip(1);
    c->tracks.push_back(track("", Property::Position, {{0, {0, 0, 0}}, {1, {10, 0, 4}}}));
    auto& animator = animate(c);
    frames(30);
    EXPECT_NEAR(object.transform().localPosition().x, 5, 1e-3);
    EXPECT_NEAR(object.transform().localPosition().z, 2, 1e-3);
    EXPECT_TRUE(animator.isPlaying());
    // Runs on to 1.5 s, past the one-second clip, where time stays at 1 and the last key's pose
    // remains.
    frames(60);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(animator.time(), 1);
    EXPECT_EQ(object.transform().localPosition(), glm::vec3(10, 0, 4));
}

TEST_F(AnimTest, TracksReachDescendantsFadeImagesFillBarsAndSwitchObjects) {
    GameObject& panel = engine.createObject("Panel", &object);
    GameObject& icon = engine.createObject("Icon", &panel);
    auto& image = icon.addComponent<eng::Image>();
    GameObject& flag = engine.createObject("Flag", &object);
    auto& bar = engine.createObject("Bar", &object).addComponent<eng::Image>();
    auto c = clip(1);
    c->tracks.push_back(track("Panel/Icon", Property::Alpha, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}));
    c->tracks.push_back(track("Bar", Property::Fill, {{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    c->tracks.push_back(track("Panel", Property::Scale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}}));
    // The switch at 0.25 s falls on frame 15, between the checks after 6 and 30 frames. The other
    // tracks are halfway at frame 30: alpha 0.5, fill 0.5 and scale 2.
    c->tracks.push_back(track("Flag", Property::Active, {{0, {1, 0, 0}}, {0.25f, {0, 0, 0}}}));
    animate(c);
    frames(6);
    EXPECT_TRUE(flag.activeSelf());
    frames(24);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 1e-3);
    EXPECT_NEAR(panel.transform().localScale().y, 2, 1e-3);
    EXPECT_FALSE(flag.activeSelf());
}

TEST_F(AnimTest, ARotationTrackTurnsItsTargetByEulerAngles) {
    GameObject& arm = engine.createObject("Arm", &object);
    auto c = clip(1);
    // Halfway, x is 0 and z is 5. Crossing zero matters: with -30 taken as 330, the middle would
    // be 180.
    c->tracks.push_back(track("Arm", Property::Rotation, {{0, {-30, 0, 0}}, {1, {30, 0, 10}}}));
    animate(c);
    frames(30);
    const glm::vec3 e = arm.transform().localEulerAngles();
    EXPECT_NEAR(e.x, 0, 0.05f);
    EXPECT_NEAR(e.z, 5, 0.05f);
}

TEST_F(AnimTest, StatesPlayTheClipOfTheParameterSetLast) {
    GameObject& leg = engine.createObject("Leg", &object);
    // The x position tells which clip is moving the leg: 1 for idle, 2 for walk, 3 for run.
    auto clipAt = [](float x) {
        auto c = clip(1, true);
        c->tracks.push_back(track("Leg", Property::Position, {{0, {x, 0, 0}}, {1, {x, 1, 0}}}));
        return c;
    };
    const auto idle = clipAt(1), walk = clipAt(2), run = clipAt(3);
    auto& animator = animate(idle);
    animator.states = {"idle", "walk", "run"};
    // Matched to the states by position, so both lists need the same order.
    animator.stateClips = {idle, walk, run};
    frames(30);
    animator.setBool("walk", true);
    EXPECT_EQ(animator.clip, walk);
    EXPECT_FLOAT_EQ(animator.time(), 0) << "a new state starts its clip";
    frames(30);
    EXPECT_NEAR(leg.transform().localPosition().x, 2, 1e-5f);
    // Idle had also run half a second before the switch, so the time of 0 above shows a restart,
    // while 0.5 here shows that there was none.
    animator.setBool("walk", true);
    EXPECT_NEAR(animator.time(), 0.5f, 1e-3f) << "the same state again goes on playing";
    animator.setBool("run", true);
    animator.setBool("walk", true);
    frames(1);
    EXPECT_NEAR(leg.transform().localPosition().x, 2, 1e-5f) << "walk was set last, though run is still set";
    EXPECT_TRUE(animator.getBool("run"));
    animator.setBool("idle", false);
    animator.setBool("jump", true);
    EXPECT_EQ(animator.clip, walk) << "clearing a state or setting a name without one changes nothing";
}

TEST_F(AnimTest, AClipWithAMissingTargetIsAFaultAndDoesNotPlay) {
    auto c = clip(1);
    c->tracks.push_back(track("Nowhere", Property::Position, {{0, {1, 1, 1}}}));
    auto& animator = animate(c);
    EXPECT_EQ(engine.faultCount(), 1u);
    EXPECT_FALSE(animator.isPlaying());
}

TEST_F(AnimTest, AnEventCallsItsHandlerOnceWhenPlaybackPassesItsTime) {
    auto c = clip(2);
    c->events.push_back({0.5f, "Ping"});
    animate(c);
    // 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 is not checked, since the summed float
    // steps may land on either side of 0.5.
    frames(29);
    EXPECT_EQ(probe.pings, 0);
    frames(2);
    EXPECT_EQ(probe.pings, 1);
    // Runs past the clip's end at 2 s, so a finished clip must not fire again.
    frames(120);
    EXPECT_EQ(probe.pings, 1);
}

TEST_F(AnimTest, ALoopingClipFiresItsEventsEveryLoop) {
    auto c = clip(1, true);
    c->events.push_back({0.5f, "Ping"});
    auto& animator = animate(c);
    // Playback passes the event at 0.5, 1.5 and 2.5 s, which makes three pings, and stands 0.6 s
    // into the third loop.
    frames(156);  // 2.6 s
    EXPECT_EQ(probe.pings, 3);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_NEAR(animator.time(), 0.6f, 1e-3);
}

TEST_F(AnimTest, AScaledClipStandsStillAtScaleZeroAndAnUnscaledOneRuns) {
    struct Case {
        const char* name;
        bool unscaled;
        int pings;
        float time;
    };
    const Case cases[] = {{"scaled", false, 0, 0.0f}, {"unscaled", true, 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own engine, so the time scale of zero does not reach the fixture's.
        eng::Engine e;
        e.setTimeScale(0);
        GameObject& o = e.createObject("Animated");
        auto& p = o.addComponent<AnimProbe>();
        auto a = std::make_unique<eng::Animator>();
        auto cl = clip(2, false, c.unscaled);
        cl->events.push_back({0.5f, "Ping"});
        a->clip = cl;
        auto& animator = static_cast<eng::Animator&>(o.addComponent(std::move(a)));
        // One second of frames: the scaled clip stays at 0 and never reaches its event, the
        // unscaled one passes it and stands at 1.
        for (int i = 0; i < 60; ++i) e.frame(kFrame);
        EXPECT_EQ(p.pings, c.pings);
        EXPECT_NEAR(animator.time(), c.time, 1e-3);
    }
}

TEST_F(AnimTest, EachEnableRestartsTheClip) {
    auto c = clip(2);
    c->events.push_back({0.5f, "Ping"});
    auto& animator = animate(c);
    // Stops halfway through the clip, beyond its event. Without a restart the next 60 frames would
    // run from 1 to 2 s and add no ping.
    frames(60);
    ASSERT_EQ(probe.pings, 1);
    animator.setEnabled(false);
    EXPECT_FALSE(animator.isPlaying());
    animator.setEnabled(true);
    EXPECT_FLOAT_EQ(animator.time(), 0);
    frames(60);
    EXPECT_EQ(probe.pings, 2);
    // Switching the object off and on again is an enable too.
    object.setActive(false);
    object.setActive(true);
    frames(60);
    EXPECT_EQ(probe.pings, 3);
}

TEST_F(AnimTest, AnEventNobodyHandlesIsAFaultAndPlaybackGoesOn) {
    auto c = clip(1);
    // The unhandled event comes first, so the ping after it proves that playback went on.
    c->events.push_back({0.1f, "Nobody"});
    c->events.push_back({0.2f, "Ping"});
    animate(c);
    frames(60);
    EXPECT_EQ(engine.faultCount(), 1u);
    EXPECT_EQ(probe.pings, 1);
}

TEST_F(AnimTest, ParametersReadFalseUntilWritten) {
    // Parameters work without a clip, and the list starts empty although one has just been read.
    auto& animator = animate(nullptr);
    EXPECT_FALSE(animator.getBool("walk"));
    EXPECT_TRUE(animator.parameters().empty());
    animator.setBool("walk", true);
    animator.setTrigger("FadeOut");
    EXPECT_TRUE(animator.getBool("walk"));
    EXPECT_TRUE(animator.getBool("FadeOut"));
    animator.resetTrigger("FadeOut");
    EXPECT_FALSE(animator.getBool("FadeOut"));
    // A reset trigger reads false but stays listed, next to "walk".
    EXPECT_EQ(animator.parameters().size(), 2u);
}

}  // namespace
