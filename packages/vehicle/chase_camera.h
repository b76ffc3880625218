#pragma once
// The vehicle package's chase camera: each time the rig is enabled it asks the game which vehicle
// to follow (or keeps the one its scene names), and it follows that vehicle from behind at a
// third-person distance and height, further back over what the vehicle tows.
//
// It eases after the vehicle's position and heading (not its pitch or roll, so bumps do not shake
// it) in real time, so it still settles while a dialog has stopped the game's time. It never comes
// nearer the vehicle than its minimum distance (counted beyond what the vehicle tows), never sinks
// into the ground, rises over what stands between it and the vehicle before it closes in, and
// starts right behind the vehicle when enabled or when the vehicle jumps (put back at a checkpoint).

#include <functional>
#include <vector>

#include "engine/core/typeinfo.h"
#include "engine/visual/render_data.h"

namespace eng {
class Rigidbody;
}

namespace pkg {

class ChaseCamera : public eng::Behaviour {
    ENG_COMPONENT(ChaseCamera)
public:
    // The game's rule for the vehicle to follow; null when there is none. The package knows no game.
    using TargetRule = std::function<eng::GameObject*(eng::Engine&)>;
    static void setTargetRule(TargetRule rule);
    // Whether a running chase camera of this engine follows `vehicle`.
    static bool follows(eng::Engine& engine, const eng::GameObject& vehicle);
    // The vehicle a running chase camera follows; null when none does.
    static const eng::GameObject* followed(eng::Engine& engine);

    float thirdPersonDistance = 6;
    float thirdPersonHeight = 2.5f;
    float followRate = 4;      // 1/s: how quickly it closes the gap to its place behind
    float minDistance = 4.5f;  // metres from the vehicle, along the ground, at the least
    float jump = 3;            // metres in one frame: the vehicle was put somewhere, not driven
    eng::Ref<eng::GameObject> target;  // the rule's pick when enabled, else the scene's

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    friend class eng::RunningList<ChaseCamera>;
    // How far behind the vehicle's origin what it tows reaches, metres.
    float towed(const eng::GameObject& t, const glm::vec3& heading);
    void gatherTowed(const eng::GameObject& o);
    // The place `want` moved up, or in towards `from` but no nearer than `nearest`, until nothing
    // of the world but the vehicle lies between.
    glm::vec3 clear(const eng::GameObject& t, const glm::vec3& from, glm::vec3 want, float nearest) const;
    float groundBelow(const eng::GameObject& t, const glm::vec3& at) const;

    size_t listSlot_ = 0;
    bool snap_ = true;
    glm::vec3 last_{0};  // the vehicle's position a frame ago
    std::vector<eng::Ref<eng::Rigidbody>> towedBodies_;
    uint64_t towedFrame_ = 0;  // when towedBodies_ was gathered
};

}  // namespace pkg
