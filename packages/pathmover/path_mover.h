#pragma once
// Moves its object along a path of waypoints at a steady speed, in scaled time. At the path's end
// it stops, starts again from the first waypoint, or turns back, by its loop mode. A pause lasts
// a number of scaled seconds, or with 0 until resumed; resuming goes on from where it stopped.

#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/ui/range.h"

namespace pkg {

class PathMover : public eng::Behaviour {
    ENG_COMPONENT(PathMover)
public:
    enum class Loop : int32_t { Once, Restart, PingPong };

    std::vector<eng::Ref<eng::GameObject>> waypoints;
    float speed = 5;  // units per scaled second
    Loop loopType = Loop::Restart;
    bool faceForward = true;   // turn towards the waypoint it drives to
    int32_t currentPoint = 0;  // the waypoint it drives to
    bool reverse = false;      // ping-pong: on the way back
    bool finished = false;     // Once: the last waypoint is reached
    bool paused = false;
    float pauseLeft = 0;  // scaled seconds of a timed pause; 0 while paused until resumed

    void Pause(float duration);
    void Resume();

    void onUpdate() override;

private:
    // Moves up to `step` towards the current waypoint; true when it got there.
    bool advance(float& step);
    void nextPoint();
};

}  // namespace pkg

template <>
struct eng::FieldTraits<pkg::PathMover::Loop>
    : eng::EnumFieldTraits<pkg::PathMover::Loop, pkg::PathMover::Loop::PingPong> {};
