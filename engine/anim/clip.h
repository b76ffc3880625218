#pragma once
// Animation clips as the scene file describes them: property tracks on the animated object or its
// descendants, and named events that call handlers of the animated object's components.

#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace eng {

struct AnimationClip : Asset {
    static constexpr const char* kKind = "clip";
    enum class Property : uint8_t { Position, Scale, Rotation, Alpha, Active, Fill };  // Rotation: local Euler degrees
    struct Key {
        float time;
        glm::vec3 value;  // Alpha and Fill (an image's fill amount) read x; Active is on while x is not 0
    };
    struct Track {
        std::string path;  // child path below the animated object, empty for the object itself
        Property property;
        std::vector<Key> keys;  // ordered by time

        // The value at time t: linear between keys (Active steps), the first key's before it, the
        // last key's after it. A track without keys reads zero.
        glm::vec3 sample(float t) const;
    };
    struct Event {
        float time;
        std::string handler;  // a no-argument handler of a component on the animated object
    };
    std::vector<Track> tracks;
    std::vector<Event> events;  // ordered by time
    float length = 0;
    bool loop = false;
    bool unscaled = false;  // plays in real time, also while the game-time scale is 0
};

}  // namespace eng
