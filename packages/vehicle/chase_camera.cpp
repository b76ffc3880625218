#include "packages/vehicle/chase_camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/collider.h"
#include "packages/common/follow_behind.h"

namespace pkg {

namespace {

ChaseCamera::TargetRule& targetRule() {
    static ChaseCamera::TargetRule rule;
    return rule;
}

eng::RunningList<ChaseCamera>& running(eng::Engine& engine) { return engine.service<eng::RunningList<ChaseCamera>>(); }

constexpr float kLookHeight = 1.2f;   // the camera looks at this height above the vehicle's origin
constexpr float kAboveGround = 0.6f;  // it keeps at least this far above the ground
constexpr float kMostRise = 6;        // metres it rises over what is in the way, at most
constexpr uint64_t kRegather = 30;    // frames between looks at what the vehicle tows

bool isPartOf(const eng::GameObject& o, const eng::GameObject& vehicle) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (p == &vehicle) return true;
    return false;
}

// The first solid thing along the ray that is not part of the vehicle.
std::optional<eng::RaycastHit> firstOther(const eng::PhysicsWorld& world, const eng::GameObject& vehicle,
                                          glm::vec3 from, const glm::vec3& to) {
    for (int tries = 0; tries < 4; ++tries) {
        const glm::vec3 d = to - from;
        const float length = glm::length(d);
        if (length < 1e-3f) return std::nullopt;
        auto hit = world.raycast(from, d, length);
        if (!hit || !isPartOf(hit->collider->gameObject(), vehicle)) return hit;
        from = hit->point + d / length * 0.05f;  // past the vehicle's own part
    }
    return std::nullopt;
}

}  // namespace

void ChaseCamera::setTargetRule(TargetRule rule) { targetRule() = std::move(rule); }

bool ChaseCamera::follows(eng::Engine& engine, const eng::GameObject& vehicle) {
    for (const ChaseCamera* c : running(engine).items())
        if (c->target.get() == &vehicle) return true;
    return false;
}

const eng::GameObject* ChaseCamera::followed(eng::Engine& engine) {
    for (const ChaseCamera* c : running(engine).items())
        if (const eng::GameObject* t = c->target.get()) return t;
    return nullptr;
}

void ChaseCamera::onEnable() {
    if (eng::GameObject* picked = targetRule() ? targetRule()(engine()) : nullptr) target = picked;
    snap_ = true;
    towedFrame_ = 0;
    running(engine()).enter(*this, listSlot_);
}

void ChaseCamera::onDisable() { running(engine()).leave(listSlot_); }

// The dynamic bodies that hang under the vehicle (a trailer, its load); the list keeps its room, so
// gathering again allocates nothing.
void ChaseCamera::gatherTowed(const eng::GameObject& o) {
    for (const auto& ch : o.children()) {
        if (!ch->activeInHierarchy()) continue;
        auto* rb = ch->getComponent<eng::Rigidbody>();
        if (rb && !rb->isKinematic()) towedBodies_.push_back(rb);
        gatherTowed(*ch);
    }
}

float ChaseCamera::towed(const eng::GameObject& t, const glm::vec3& heading) {
    const uint64_t frame = engine().time().frameCount;
    if (towedFrame_ == 0 || frame - towedFrame_ >= kRegather) {
        towedFrame_ = std::max<uint64_t>(frame, 1);
        towedBodies_.clear();
        gatherTowed(t);
    }
    float reach = 0;
    for (const auto& rb : towedBodies_)
        if (const eng::Rigidbody* b = rb.get(); b && b->isActiveAndEnabled())
            reach = std::max(reach, -glm::dot(b->transform().position() - t.transform().position(), heading));
    return std::min(reach, 10.0f);
}

float ChaseCamera::groundBelow(const eng::GameObject& t, const glm::vec3& at) const {
    const glm::vec3 top(at.x, std::max(at.y, t.transform().position().y) + kMostRise + 10, at.z);
    const auto hit = firstOther(engine().physics(), t, top, top - glm::vec3(0, 100, 0));
    return hit ? hit->point.y : -1e9f;
}

glm::vec3 ChaseCamera::clear(const eng::GameObject& t, const glm::vec3& from, glm::vec3 want, float nearest) const {
    const eng::PhysicsWorld& world = engine().physics();
    for (float rise = 0; rise <= kMostRise; rise += 1.5f) {
        const glm::vec3 up = want + glm::vec3(0, rise, 0);
        if (!firstOther(world, t, from, up)) return up;
    }
    // Still in the way: in front of it, but never nearer than the minimum.
    const auto hit = firstOther(world, t, from, want);
    if (!hit) return want;
    glm::vec3 flat = want - from;
    flat.y = 0;
    const float most = glm::length(flat);
    const float keep = std::max(nearest, hit->distance - 0.3f);
    return most > keep ? from + (want - from) * (keep / most) : want;
}

void ChaseCamera::onUpdate() {
    const eng::GameObject* t = target.get();
    if (!t) return;
    const eng::Transform& tt = t->transform();
    const glm::vec3 at = tt.position();
    if (glm::length(at - last_) > jump) snap_ = true;
    last_ = at;

    const glm::vec3 heading = groundHeading(tt);
    const float reach = towed(*t, heading);
    // Never nearer than the minimum, and never among what the vehicle tows.
    const float nearest = minDistance + reach;
    const float distance = std::max(thirdPersonDistance + reach * 0.8f, nearest);
    const glm::vec3 place = at - heading * distance + glm::vec3(0, thirdPersonHeight + reach * 0.25f, 0);

    eng::Transform& cam = transform();
    const float share = snap_ ? 1.0f : easeShare(followRate, engine().time().unscaledDeltaTime);
    snap_ = false;
    glm::vec3 p = glm::mix(cam.position(), place, share);

    // Never nearer than the minimum, along the ground (reversing drives at the camera).
    glm::vec3 away = p - at;
    away.y = 0;
    if (glm::length(away) < nearest)
        p = glm::vec3(at.x, p.y, at.z) + (glm::length(away) > 1e-3f ? glm::normalize(away) : -heading) * nearest;

    const glm::vec3 look = at + glm::vec3(0, kLookHeight, 0);
    p = clear(*t, look, p, nearest);
    p.y = std::max(p.y, groundBelow(*t, p) + kAboveGround);
    cam.setPosition(p);
    cam.lookAt(look);
}

ENG_REGISTER(ChaseCamera) {
    t.field("thirdPersonDistance", &ChaseCamera::thirdPersonDistance);
    t.field("thirdPersonHeight", &ChaseCamera::thirdPersonHeight);
    t.field("followRate", &ChaseCamera::followRate);
    t.field("minDistance", &ChaseCamera::minDistance);
    t.field("jump", &ChaseCamera::jump);
    t.field("target", &ChaseCamera::target);
}

}  // namespace pkg
