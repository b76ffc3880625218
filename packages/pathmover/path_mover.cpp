/*
 * Each frame has a distance to spend, speed times scaled frame time. advance() spends it towards
 * the current waypoint and, on arrival, leaves the remainder, which the loop carries on to the
 * point nextPoint() picks. The place on the path lives in currentPoint, reverse and finished,
 * which a pause does not touch.
 */
#include "packages/pathmover/path_mover.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"

namespace pkg {

// A zero or negative duration is stored as 0, which onUpdate takes as a pause without an end.
void PathMover::Pause(float duration) {
    paused = true;
    pauseLeft = duration > 0 ? duration : 0;
}

void PathMover::Resume() {
    paused = false;
    pauseLeft = 0;
}

void PathMover::onUpdate() {
    const float dt = engine().time().deltaTime;
    // The first test keeps an untimed pause from counting down. A pause of 0.05 s with frames of
    // 0.02 s ends in the third frame, and movement goes on in the fourth.
    if (paused) {
        // A timed pause ends on its own; the rest of that frame is not driven.
        if (pauseLeft <= 0 || (pauseLeft -= dt) > 0) return;
        Resume();
        return;
    }
    if (finished || waypoints.empty()) return;
    float step = speed * dt;
    // Several waypoints may be passed in one long frame; a path of points all in one place must
    // not spin for ever, so stop after one round.
    for (size_t visited = 0; !finished && visited <= waypoints.size() && advance(step); ++visited)
        nextPoint();
}

// With a step of 0.5 and the waypoint 0.2 away, it lands on the point and leaves 0.3 in step; with
// the waypoint 2 away, it moves 0.5 and leaves 0.
bool PathMover::advance(float& step) {
    const glm::vec3 target = eng::at(waypoints, currentPoint, "waypoints")->transform().position();
    eng::Transform& t = transform();
    const glm::vec3 to = target - t.position();
    const float distance = glm::length(to);
    // Almost on the waypoint there is no usable direction to look in, so the old heading stays.
    if (faceForward && distance > 1e-4f) t.lookAt(target);
    if (distance > step) {
        t.setPosition(t.position() + to * (step / distance));
        step = 0;
        return false;
    }
    t.setPosition(target);
    step -= distance;
    return true;
}

void PathMover::nextPoint() {
    const int32_t last = static_cast<int32_t>(waypoints.size()) - 1;
    switch (loopType) {
        case Loop::Once:
            if (currentPoint >= last)
                finished = true;
            else
                ++currentPoint;
            break;
        case Loop::Restart:
            currentPoint = currentPoint >= last ? 0 : currentPoint + 1;
            break;
        case Loop::PingPong:
            // A single point has no neighbour; without this exit both tests below would flip
            // reverse and the index would go to 1, past the list.
            if (last == 0) break;
            // The direction flips before the index moves, so an end point is not visited twice in
            // a row: three points give 0, 1, 2, 1, 0, 1.
            if (!reverse && currentPoint >= last) reverse = true;
            if (reverse && currentPoint <= 0) reverse = false;
            currentPoint += reverse ? -1 : 1;
            break;
    }
}

ENG_REGISTER(PathMover) {
    t.field("waypoints", &PathMover::waypoints);
    t.field("speed", &PathMover::speed);
    t.field("loopType", &PathMover::loopType);
    t.field("faceForward", &PathMover::faceForward);
    t.field("currentPoint", &PathMover::currentPoint);
    t.field("reverse", &PathMover::reverse);
    t.field("finished", &PathMover::finished);
    t.field("paused", &PathMover::paused);
    t.field("pauseLeft", &PathMover::pauseLeft);
    t.handler("Pause", &PathMover::Pause);
    t.handler("Resume", &PathMover::Resume);
}

}  // namespace pkg
