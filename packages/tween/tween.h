#pragma once
// UI tweens: a scale tween and a position tween. Each plays from its start every time it is
// enabled (after `delay`), runs for `duration` seconds, scaled or real, and holds its last value.
// Disable one to stop it; remove the component to be rid of it.

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

namespace pkg {

// What both tweens share: the clock and the eased fraction.
class Tween : public eng::Behaviour {
public:
    float duration = 0.5f;  // seconds; 0 jumps to the end value
    float delay = 0;        // seconds before it starts moving
    bool ignoreTimeScale = false;
    float elapsed = 0;  // seconds since it was enabled

    void onEnable() override;
    void onUpdate() override;

protected:
    // Puts the value at fraction t (0 to 1) of the way.
    virtual void apply(float t) = 0;
    float fraction() const;
};

// Local scale from `from` to `to`.
class ScaleTween : public Tween {
    ENG_COMPONENT(ScaleTween)
public:
    glm::vec3 from{0};
    glm::vec3 to{1};

protected:
    void apply(float t) override;
};

// Local position from `from` to `to`.
class PositionTween : public Tween {
    ENG_COMPONENT(PositionTween)
public:
    glm::vec3 from{0};
    glm::vec3 to{0};

protected:
    void apply(float t) override;
};

}  // namespace pkg
