// The path mover: loop modes, timed and open pauses, and resuming where it stopped.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "packages/pathmover/path_mover.h"

namespace {

using pkg::PathMover;

struct Path {
    eng::Engine engine;
    PathMover* mover = nullptr;
    eng::GameObject* car = nullptr;

    // Waypoints on the x axis, the car at the first; 1 unit per second.
    Path(std::initializer_list<float> xs, PathMover::Loop loop) {
        car = &engine.createObject("Car");
        mover = &car->addComponent<PathMover>();
        for (float x : xs) {
            eng::GameObject& w = engine.createObject("W");
            w.transform().setPosition({x, 0, 0});
            mover->waypoints.emplace_back(&w);
        }
        car->transform().setPosition({*xs.begin(), 0, 0});
        mover->speed = 1;
        mover->loopType = loop;
    }
    // Whole seconds, in frames of a tenth of a second.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.frame(0.1f);
    }
    float x() const { return car->transform().position().x; }
};

struct LoopCase {
    PathMover::Loop loop;
    float after;  // seconds on the path 0 -> 1 -> 2
    float x;
};

class PathLoops : public testing::TestWithParam<LoopCase> {};

TEST_P(PathLoops, EndOfThePath) {
    Path path({0, 1, 2}, GetParam().loop);
    path.seconds(GetParam().after);
    EXPECT_NEAR(path.x(), GetParam().x, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Modes, PathLoops,
                         testing::Values(LoopCase{PathMover::Loop::Once, 1.5f, 1.5f},
                                         LoopCase{PathMover::Loop::Once, 5, 2},  // stops at the end
                                         LoopCase{PathMover::Loop::Restart, 3,
                                                  1},  // drives back to the first
                                         LoopCase{PathMover::Loop::Restart, 4.5f, 0.5f},  // and on again
                                         LoopCase{PathMover::Loop::PingPong, 3, 1},  // turns back at the end
                                         LoopCase{PathMover::Loop::PingPong, 4.5f, 0.5f},
                                         LoopCase{PathMover::Loop::PingPong, 5.5f, 1.5f}));

TEST(PathMover, AnOpenPauseHoldsUntilResumedAndGoesOnFromThere) {
    Path path({0, 10}, PathMover::Loop::Once);
    path.seconds(2);
    path.mover->Pause(0);
    path.seconds(5);
    EXPECT_NEAR(path.x(), 2, 1e-3);
    path.mover->Resume();
    path.seconds(1);
    EXPECT_NEAR(path.x(), 3, 1e-3);
}

TEST(PathMover, ATimedPauseEndsByItselfInScaledTime) {
    Path path({0, 10}, PathMover::Loop::Once);
    path.mover->Pause(1);
    path.seconds(0.5f);
    EXPECT_TRUE(path.mover->paused);
    path.engine.setTimeScale(0);
    path.seconds(3);
    EXPECT_TRUE(path.mover->paused);
    path.engine.setTimeScale(1);
    path.seconds(0.5f);
    EXPECT_FALSE(path.mover->paused);
    EXPECT_NEAR(path.x(), 0, 1e-3);
    path.seconds(1);
    EXPECT_NEAR(path.x(), 1, 1e-3);
}

TEST(PathMover, PointsAllInOnePlaceDoNotHangTheFrame) {
    Path path({3, 3, 3}, PathMover::Loop::Restart);
    path.seconds(1);
    EXPECT_NEAR(path.x(), 3, 1e-3);
}

}  // namespace
