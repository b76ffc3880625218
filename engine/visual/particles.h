#pragma once
// Soft round particles (dust, spray mist, chaff) let go from an object while it runs and drawn
// facing the camera. They move in the world, not with the object, so they stay behind a moving
// implement; each grows and fades out over its life. Only scaled time moves them, and their
// randomness is seeded, so the same frames make the same particles in every run.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

namespace eng {

template <class T>
class RunningList;  // engine/visual/render_data.h

class ParticleEmitter : public Behaviour {
    ENG_COMPONENT(ParticleEmitter)
public:
    float rate = 20.0f;              // particles a second
    float lifetime = 1.5f;           // seconds each lives
    float size = 0.6f;               // width at birth, metres
    float growth = 2.5f;             // width at the end of its life, times `size`
    glm::vec4 color{1.0f};           // alpha: how opaque the middle of a young particle is
    glm::vec3 velocity{0, 1, 0};     // at birth, along the object's axes, metres a second
    glm::vec3 spread{0.5f};          // random velocity added, up to this either way along each axis
    glm::vec3 area{0.0f};            // born anywhere in a box this size round the object (a boom)
    // Above 0, the rate is reached at this speed of the object across the ground (x and z, metres a
    // second) and falls with it to none at rest: what is thrown up by moving, as soil behind a
    // plough, stops with it.
    float fullRateSpeed = 0.0f;

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0;
        bool alive = false;
    };
    // Living ones and spent ones alike, in no order: a drawer skips those not alive.
    std::span<const Particle> particles() const { return pool_; }
    size_t alive() const;
    // The width and opacity of a particle at its age.
    float widthAt(float age) const;
    float opacityAt(float age) const;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void emit();
    float rateNow(float dt);
    float random();  // in [-1, 1)

    friend class RunningList<ParticleEmitter>;
    size_t listSlot_ = 0;
    std::vector<Particle> pool_;  // sized when it starts running, so frames never allocate
    size_t next_ = 0;             // the slot the next particle takes: the oldest
    float due_ = 0;               // particles owed to the rate, carried between frames
    glm::vec3 last_{0.0f};        // where the object was a frame ago, for its speed
    uint32_t seed_ = 1;
};

}  // namespace eng
