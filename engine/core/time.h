#pragma once

#include <cstdint>

namespace eng {

struct Time {
    static constexpr float kFixedStep = 0.02f;  // physics step, in scaled seconds
    static constexpr int kMaxStepsPerFrame = 8;  // a long frame does not make physics spiral

    float timeScale = 1.0f;
    float deltaTime = 0;          // scaled, this frame
    float unscaledDeltaTime = 0;  // this frame
    double time = 0;              // scaled game time since the engine started
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    float fixedAccumulator = 0;
};

}  // namespace eng
