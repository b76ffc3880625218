#pragma once
// Tyre tracks: a wheel with TyreTracks leaves dark marks on any SoftGround it rolls over (a field,
// a muddy yard). The marks lie in the ground's own ring of a fixed size, the oldest giving way to
// the newest, so driving never allocates, and a ground's marks go when it stops running (a level
// left or restarted).

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

namespace eng {

template <class T>
class RunningList;  // engine/visual/render_data.h

// A flat rectangle of ground centred on its object, lying in the object's x and z (its scale aside).
class SoftGround : public Behaviour {
    ENG_COMPONENT(SoftGround)
public:
    glm::vec2 size{10.0f};                       // along the object's x and z, metres
    glm::vec4 color{0.68f, 0.6f, 0.52f, 1.0f};  // what a mark multiplies the ground's colour by
    int32_t capacity = 2048;                     // marks kept

    struct Mark {
        glm::vec3 centre{0.0f};  // on the ground
        glm::vec2 along{0, 1};   // the way the wheel went, a unit vector in world x and z
        float width = 0;
        float length = 0;
    };
    std::span<const Mark> marks() const { return {marks_.data(), count_}; }

    // Where a point straight above or below `world` meets the ground, if it lies within the
    // rectangle and no further than `reach` from it.
    bool groundUnder(const glm::vec3& world, float reach, glm::vec3& onGround) const;
    void stamp(const Mark& mark);

    void onEnable() override;
    void onDisable() override;

private:
    friend class RunningList<SoftGround>;
    size_t listSlot_ = 0;
    std::vector<Mark> marks_;  // sized when it starts running
    size_t count_ = 0, next_ = 0;
};

// On a wheel's object: a mark every `spacing` metres it rolls on soft ground. With a Wheel on the
// same object, only while that wheel touches the ground.
class TyreTracks : public Behaviour {
    ENG_COMPONENT(TyreTracks)
public:
    float width = 0.4f;    // metres
    float spacing = 0.4f;  // metres between marks
    float reach = 1.5f;    // how far below the object the ground may be, metres (about its radius)

    void onEnable() override;
    void onUpdate() override;

private:
    bool marking_ = false;  // the last frame left a mark or started a run of them
    glm::vec3 last_{0.0f};  // on the ground, where the last mark ended
    const SoftGround* ground_ = nullptr;  // the one `last_` lies on
};

}  // namespace eng
