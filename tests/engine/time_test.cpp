// Time: the game-time scale against delayed calls, the three routine waits and physics steps;
// routine stop rules; asynchronous scene loads.

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

using eng::Engine;
using eng::GameObject;

// Counts what ran: a delayed call, and one routine of each wait kind looping forever.
class Clock : public eng::Behaviour {
    ENG_COMPONENT(Clock)
public:
    int rung = 0, frames = 0, scaled = 0, unscaled = 0;
    void Ring() { ++rung; }
    void startAll() {
        // Ring is looked up by the name given in ENG_REGISTER below, so the two strings must
        // match.
        invoke("Ring", 0.5f);
        startRoutine(loop(eng::nextFrame(), frames));
        startRoutine(loop(eng::waitSeconds(0.5f), scaled));
        startRoutine(loop(eng::waitUnscaled(0.5f), unscaled));
    }

private:
    // The wait is copied into the coroutine and awaited afresh on each pass, while counter refers
    // to a field of this component. The loop never returns, so the routine ends only when the
    // engine stops it.
    eng::Routine loop(eng::Wait w, int& counter) {
        for (;;) {
            co_await w;
            ++counter;
        }
    }
};

}  // namespace

ENG_REGISTER(Clock) { t.handler("Ring", &Clock::Ring); }

namespace {

void run(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.frame(1 / 60.f);
}

// At scale 0 delayed calls, scaled waits and physics stand still, while per-frame and unscaled
// waits go on. At 0.5 one real second is half a second of game time: the 0.5 s call and one 0.5 s
// wait fall due on the very last frame, and physics makes 25 steps instead of 50.
TEST(TimeScale, WhatStandsStillAtZero) {
    struct Case {
        float scale;
        int rung, frames, scaled, unscaled;
        uint64_t steps;
    };
    // 60 frames of 1/60 s: one second of real time.
    for (const Case& c : {Case{1, 1, 60, 2, 2, 50}, Case{0, 0, 60, 0, 2, 0}, Case{0.5f, 1, 60, 1, 2, 25}}) {
        // Declared before the engine, which is handed only a raw pointer, so that it is destroyed
        // after it.
        auto physics = std::make_unique<eng::NullPhysicsWorld>();
        Engine e({.physics = physics.get()});
        auto& clock = e.createObject("Clock").addComponent<Clock>();
        e.setTimeScale(c.scale);
        clock.startAll();
        run(e, 60);
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(clock.rung, c.rung);
        EXPECT_EQ(clock.frames, c.frames);
        EXPECT_EQ(clock.scaled, c.scaled);
        EXPECT_EQ(clock.unscaled, c.unscaled);
        EXPECT_EQ(physics->steps, c.steps);
        EXPECT_NEAR(e.time().time, c.scale, 1e-6);
        EXPECT_NEAR(e.time().unscaledTime, 1.0, 1e-6);
    }
}

// At 60 frames a second, 4 seconds are 240 frames: nothing after 239, the call on the 240th.
// Rounding in the summed frame times must not shift it by a frame.
TEST(TimeScale, ADelayedCallIsDueAfterExactlyItsDelay) {
    Engine e;
    auto& clock = e.createObject("Clock").addComponent<Clock>();
    clock.invoke("Ring", 4);
    run(e, 239);
    EXPECT_EQ(clock.rung, 0);
    run(e, 1);
    EXPECT_EQ(clock.rung, 1);
}

// Disabling the component leaves its routines running, so frames reaches 2 + 2 = 4; deactivating
// the object ends them for good. The 60 further frames pass the 0.5 s mark, so an unscaled wait
// still alive would have counted.
TEST(Routines, StopWhenTheObjectGoesInactiveNotWhenDisabled) {
    Engine e;
    GameObject& o = e.createObject("Clock");
    auto& clock = o.addComponent<Clock>();
    clock.startAll();
    run(e, 2);
    clock.setEnabled(false);
    run(e, 2);
    EXPECT_EQ(clock.frames, 4);
    o.setActive(false);
    run(e, 60);
    EXPECT_EQ(clock.frames, 4);
    EXPECT_EQ(clock.unscaled, 0);
    EXPECT_EQ(e.liveRoutines(), 0u);
    // Delayed calls still run while inactive.
    EXPECT_EQ(clock.rung, 1);
}

TEST(Routines, DeactivatingTheOwnerFromInsideTheRoutineEndsIt) {
    struct Self : eng::Behaviour {};
    Engine e;
    GameObject& o = e.createObject("Clock");
    auto& clock = o.addComponent<Clock>();
    int after = 0;
    // Takes the object and counter as parameters rather than captures, since a coroutine does not
    // keep its lambda's captures alive. After setActive(false) the body runs on to its next
    // co_await, so count still reaches 1.
    auto body = [](GameObject& obj, int& count) -> eng::Routine {
        co_await eng::nextFrame();
        obj.setActive(false);
        ++count;
        co_await eng::nextFrame();
        ++count;  // never: the routine stopped with its object
    };
    clock.startRoutine(body(o, after));
    run(e, 3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(e.liveRoutines(), 0u);
}

TEST(Routines, AFaultInARoutineEndsOnlyThatRoutine) {
    Engine e;
    auto& clock = e.createObject("Clock").addComponent<Clock>();
    clock.startAll();
    auto bad = []() -> eng::Routine {
        co_await eng::nextFrame();
        throw eng::Fault("no such child");
    };
    clock.startRoutine(bad());
    run(e, 3);
    // The fault is counted and removes only the throwing routine; the three loops of startAll get
    // all 3 frames and stay live.
    EXPECT_EQ(e.faultCount(), 1u);
    EXPECT_EQ(clock.frames, 3);
    EXPECT_EQ(e.liveRoutines(), 3u);
}

// The asynchronous load: progress 0.3, 0.6, 0.9 in deterministic runs, held at 0.9 until
// activation is allowed, then the scene is replaced at the end of a later frame.
TEST(AsyncLoad, ProgressHoldsAtNineTenthsUntilAllowedThenSwitchesInALaterFrame) {
    Engine e;
    e.scenes().add("Next", 1, [](eng::LoadProgress& p) {
        auto c = std::make_unique<eng::SceneContent>();
        c->roots.push_back(std::make_unique<GameObject>("InNext"));
        p.set(1);
        return c;
    });
    e.createObject("InFirst");
    auto op = e.loadSceneAsync("Next");
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        e.frame(1 / 60.f);
        seen.push_back(op->progress());
    }
    // The loader reports 1 when it runs, yet the visible progress climbs 0.3 a frame and stops at
    // 0.9 while activation is off.
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(e.find("InFirst"), nullptr);
    op->allowSceneActivation = true;
    e.frame(1 / 60.f);  // seen allowed at the end of this frame
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(e.sceneName(), "");
    e.frame(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(e.sceneName(), "Next");
    EXPECT_EQ(e.sceneBuildIndex(), 1);
    EXPECT_EQ(e.find("InFirst"), nullptr);
    EXPECT_NE(e.find("InNext"), nullptr);
}

TEST(AsyncLoad, SurvivorsAndTheStoreOutliveTheSwitch) {
    Engine e;
    e.scenes().add("Empty", 0, [](eng::LoadProgress&) { return std::make_unique<eng::SceneContent>(); });
    GameObject& keep = e.createObject("Keep");
    e.dontDestroyOnLoad(keep);
    e.createObject("Drop");
    e.store().setInt("coins", 5);
    // The dontDestroyOnLoad mark is what separates Keep from Drop. The store is reached through
    // the engine and is not part of the scene, so coins stays.
    e.loadScene("Empty");
    e.frame(1 / 60.f);
    EXPECT_NE(e.find("Keep"), nullptr);
    EXPECT_EQ(e.find("Drop"), nullptr);
    EXPECT_EQ(e.store().getInt("coins"), 5);
}

}  // namespace
