#include "engine/visual/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/visual/render_data.h"

namespace eng {

namespace {
constexpr size_t kMostParticles = 1024;  // per emitter: a rate and lifetime asking more recycle the oldest
constexpr float kFadeIn = 0.15f;         // of a life, so a particle does not pop into view
}  // namespace

size_t ParticleEmitter::alive() const {
    return static_cast<size_t>(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

float ParticleEmitter::widthAt(float age) const {
    const float t = lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
    return size * (1.0f + (growth - 1.0f) * t);
}

float ParticleEmitter::opacityAt(float age) const {
    const float t = lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
    return color.a * std::min(t / kFadeIn, 1.0f) * (1.0f - t);
}

void ParticleEmitter::onEnable() {
    // As many as can live at once; a rate or lifetime that is no number asks for one.
    const float wanted = std::ceil(rate * lifetime) + 1.0f;
    const float kept = wanted >= 1.0f ? std::min(wanted, static_cast<float>(kMostParticles)) : 1.0f;
    pool_.assign(static_cast<size_t>(kept), Particle{});
    next_ = 0;
    due_ = 0;
    seed_ = 0x9e3779b9u;  // every start the same, so a run can be played again
    last_ = transform().position();
    RenderList::of(engine()).emitters.enter(*this, listSlot_);
}

void ParticleEmitter::onDisable() {
    RenderList::of(engine()).emitters.leave(listSlot_);
    pool_.assign(pool_.size(), Particle{});
}

void ParticleEmitter::onUpdate() {
    const float dt = engine().time().deltaTime;
    for (Particle& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        p.position += p.velocity * dt;
        p.alive = p.age < lifetime;
    }
    // Never more in a frame than the pool holds: the rest would only replace each other.
    due_ = std::min(due_ + rateNow(dt) * dt, static_cast<float>(pool_.size()));
    for (; due_ >= 1.0f; due_ -= 1.0f) emit();
}

float ParticleEmitter::rateNow(float dt) {
    const glm::vec3 now = transform().position();
    const glm::vec2 across(now.x - last_.x, now.z - last_.z);  // a lift or a drop moves nothing over the ground
    const float speed = dt > 0 ? glm::length(across) / dt : 0.0f;
    last_ = now;
    const float full = std::max(rate, 0.0f);
    return fullRateSpeed > 0 ? full * std::min(speed / fullRateSpeed, 1.0f) : full;
}

void ParticleEmitter::emit() {
    const glm::quat rotation = transform().rotation();
    const glm::vec3 start = area * 0.5f * glm::vec3(random(), random(), random());
    const glm::vec3 push = velocity + spread * glm::vec3(random(), random(), random());
    pool_[next_] = {transform().position() + rotation * start, rotation * push, 0.0f, true};
    next_ = (next_ + 1) % pool_.size();
}

float ParticleEmitter::random() {
    // xorshift32: small, fast and the same on every machine.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

ENG_REGISTER(ParticleEmitter) {
    t.field("rate", &ParticleEmitter::rate);
    t.field("lifetime", &ParticleEmitter::lifetime);
    t.field("size", &ParticleEmitter::size);
    t.field("growth", &ParticleEmitter::growth);
    t.field("color", &ParticleEmitter::color);
    t.field("velocity", &ParticleEmitter::velocity);
    t.field("spread", &ParticleEmitter::spread);
    t.field("area", &ParticleEmitter::area);
    t.field("fullRateSpeed", &ParticleEmitter::fullRateSpeed);
}

}  // namespace eng
