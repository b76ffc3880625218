/*
 * Runs a clock that restarts on enable, turns it into a fraction from 0 to 1 and hands that to the
 * subclass's apply(), which writes the blend of from and to into the transform. The fraction grows
 * linearly with time.
 */
#include "packages/tween/tween.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pkg {

void Tween::onEnable() {
    elapsed = 0;
    // Shows the start value at once, so the object already sits at it during the delay.
    apply(0);
}

void Tween::onUpdate() {
    const eng::Time& time = engine().time();
    elapsed += ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    apply(fraction());
}

// With delay 0.2 and duration 0.5, an elapsed time of 0.45 gives 0.5, and from 0.7 on it stays 1.
// A zero duration goes from 0 straight to 1 after the delay, without dividing.
float Tween::fraction() const {
    const float t = elapsed - delay;
    if (t <= 0) return 0;
    return duration > 0 ? std::min(t / duration, 1.0f) : 1.0f;
}

void ScaleTween::apply(float t) {
    transform().setLocalScale(glm::mix(from, to, t));
}

void PositionTween::apply(float t) {
    transform().setLocalPosition(glm::mix(from, to, t));
}

namespace {
// Both register the same shared fields, each under its own type.
template <class T>
void describeTween(eng::TypeBuilder<T>& t) {
    t.template field<float>("duration", &T::duration);
    t.template field<float>("delay", &T::delay);
    t.template field<bool>("ignoreTimeScale", &T::ignoreTimeScale);
    t.template field<glm::vec3>("from", &T::from);
    t.template field<glm::vec3>("to", &T::to);
    t.template field<float>("elapsed", &T::elapsed);
}
}  // namespace

ENG_REGISTER(ScaleTween) {
    describeTween(t);
}
ENG_REGISTER(PositionTween) {
    describeTween(t);
}

}  // namespace pkg
