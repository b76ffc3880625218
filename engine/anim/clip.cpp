/*
 * Evaluates a keyframe track at a given time by binary search and linear blending.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace eng {

glm::vec3 AnimationClip::Track::sample(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    // The first key strictly later than t, so among keys of equal time the last one counts.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    if (after == keys.begin()) return keys.front().value;
    const Key& a = *(after - 1);
    if (after == keys.end() || property == Property::Active) return a.value;
    const Key& b = *after;  // a.time <= t < b.time, so the span is never empty
    return glm::mix(a.value, b.value, (t - a.time) / (b.time - a.time));
}

}  // namespace eng
