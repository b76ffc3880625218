#include "engine/visual/tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/wheel.h"
#include "engine/visual/render_data.h"

namespace eng {

namespace {
constexpr int32_t kMostMarks = 1 << 16;
constexpr float kLift = 0.02f;  // above the ground, so a mark is never inside it
constexpr float kLongestRoll = 3.0f;  // metres in a frame: over 100 km/h at 30 frames a second
}  // namespace

bool SoftGround::groundUnder(const glm::vec3& world, float reach, glm::vec3& onGround) const {
    // In metres whatever the object's scale: a ground's plane is usually scaled to its size.
    const glm::quat turn = transform().rotation();
    const glm::vec3 origin = transform().position(), up = turn * glm::vec3(0, 1, 0);
    const float height = glm::dot(world - origin, up);
    if (std::abs(height) > reach) return false;
    const glm::vec3 local = glm::inverse(turn) * (world - origin);
    if (std::abs(local.x) > size.x * 0.5f || std::abs(local.z) > size.y * 0.5f) return false;
    onGround = world - up * (height - kLift);
    return true;
}

void SoftGround::stamp(const Mark& mark) {
    if (marks_.empty()) return;
    marks_[next_] = mark;
    next_ = (next_ + 1) % marks_.size();
    count_ = std::min(count_ + 1, marks_.size());
}

void SoftGround::onEnable() {
    marks_.assign(static_cast<size_t>(std::clamp(capacity, 0, kMostMarks)), Mark{});
    count_ = next_ = 0;
    RenderList::of(engine()).softGrounds.enter(*this, listSlot_);
}

void SoftGround::onDisable() { RenderList::of(engine()).softGrounds.leave(listSlot_); }

void TyreTracks::onEnable() { marking_ = false; }

void TyreTracks::onUpdate() {
    const Wheel* wheel = gameObject().getComponent<Wheel>();
    const glm::vec3 at = transform().position();
    SoftGround* ground = nullptr;
    glm::vec3 onGround(0.0f);
    if (!wheel || wheel->isGrounded())
        for (SoftGround* g : RenderList::of(engine()).softGrounds.items())
            if (g->groundUnder(at, reach, onGround)) {
                ground = g;
                break;
            }
    // A run of marks starts where the wheel first meets soft ground, and breaks where it leaves
    // it, or jumps (put back at a checkpoint) further than any frame's roll.
    const bool jumped = glm::distance(onGround, last_) > std::max(4 * spacing, kLongestRoll);
    if (!ground || ground != ground_ || !marking_ || jumped) {
        marking_ = ground != nullptr;
        ground_ = ground;
        last_ = onGround;
        return;
    }
    const glm::vec2 step(onGround.x - last_.x, onGround.z - last_.z);
    const float length = glm::length(step);
    if (length < spacing) return;
    // Overlapping a little, so a curve shows no gaps.
    ground->stamp({(onGround + last_) * 0.5f, step / length, width, length + width * 0.25f});
    last_ = onGround;
}

ENG_REGISTER(SoftGround) {
    t.field("size", &SoftGround::size);
    t.field("color", &SoftGround::color);
    t.field("capacity", &SoftGround::capacity);
}

ENG_REGISTER(TyreTracks) {
    t.field("width", &TyreTracks::width);
    t.field("spacing", &TyreTracks::spacing);
    t.field("reach", &TyreTracks::reach);
}

}  // namespace eng
