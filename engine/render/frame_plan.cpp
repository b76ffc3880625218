/*
 * Decides what one frame draws. planFrame sets the view, sun, night flag and shadow first, because
 * the culling of meshes, lamps and effects reads them, then fills the plan's batches and lists
 * from the RenderList. The same FramePlan can be filled again each frame: its lists are cleared,
 * not rebuilt, and drawCalls and triangles count what the last planning left in it.
 */
#include "engine/render/frame_plan.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/gameobject.h"
#include "engine/visual/particles.h"
#include "engine/visual/tracks.h"

namespace eng {

namespace {

// The first three columns are the object's scaled axes. With scales 1, 3 and 2 the result is 3, so
// a bounding radius of 0.5 grows to 1.5 and still covers the mesh.
float largestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Seen along the sun's light, centred ahead of the eye, whose square moves in whole texels so
// that shadow edges do not crawl as the camera moves.
Shadow shadowOf(const View& view, const Sun& sun) {
    Shadow s;
    const glm::vec3 f = sun.direction;
    // The direction is the way the light travels, so a sun below the horizon or almost level with
    // it casts no shadow.
    s.on = f.y < -0.02f;
    if (!s.on) return s;
    // With the light nearly vertical, a cross product with the Y axis would be close to zero and
    // could not be normalized, so Z stands in.
    const glm::vec3 up = std::abs(f.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::normalize(glm::cross(up, f));
    const glm::quat turn = glm::quat_cast(glm::mat3(right, glm::cross(f, right), f));
    // The light's view has its eye fixed at the origin. Were it to move with the camera, the texel
    // grid would move too and the rounding below would achieve nothing.
    const glm::mat4 look = viewMatrix(glm::vec3(0.0f), turn);
    glm::vec3 ahead(view.forward.x, 0.0f, view.forward.z);
    // Only the level part of the view direction counts. Looking straight down leaves almost
    // nothing to normalize, so the square then stays about the eye.
    if (glm::length(ahead) > 1e-3f) ahead = glm::normalize(ahead) * (Shadow::kReach * 0.6f);
    glm::vec3 middle = glm::vec3(look * glm::vec4(view.eye + ahead, 1.0f));
    const float texel = 2 * Shadow::kReach / Shadow::kTexels;
    // With a texel of 0.05, a middle of 1.23 is 24.6 texels, rounds to 25 and becomes 1.25. Depth
    // needs no rounding, as it does not shift the grid.
    middle.x = std::round(middle.x / texel) * texel;
    middle.y = std::round(middle.y / texel) * texel;
    const float depth = 150.0f;  // what may cast a shadow into the square, either side of its middle
    // Near and far are distances along -Z, hence the negated middle: at z -20 they are -130 and
    // 170. A negative near plane is valid in an orthographic projection.
    const glm::mat4 box = glm::ortho(middle.x - Shadow::kReach, middle.x + Shadow::kReach, middle.y - Shadow::kReach,
                                     middle.y + Shadow::kReach, -middle.z - depth, -middle.z + depth);
    s.viewProjection = box * look;
    return s;
}

void planMeshes(const RenderList& list, const Frustum& seen, const Frustum* shadowed, FramePlan& plan) {
    for (const MeshRenderer* r : list.meshes.items()) {
        const MeshData* data = r->mesh ? meshDataOf(*r->mesh) : nullptr;
        if (!data || data->radius < 0) continue;
        const glm::mat4 model = r->transform().worldMatrix();
        // The sphere is centred on the object's origin, so the mesh's radius has to be measured
        // from its own origin.
        const glm::vec3 centre(model[3]);
        const float radius = data->radius * largestScale(model);
        const bool inView = sphereVisible(seen, centre, radius);
        // Tested apart from the view, since an object out of sight can still throw its shadow into
        // it.
        const bool casts = shadowed && r->castShadows && sphereVisible(*shadowed, centre, radius);
        if (!inView && !casts) continue;
        const Material* material = r->material.get();
        const glm::vec4 base = material ? material->color : glm::vec4(1.0f);
        const Instance instance{model, base * r->color, r->textureOffset};
        // The alpha tested is the product of material and renderer, so either one can make the
        // object translucent.
        if (inView) (instance.color.a < 1.0f ? plan.translucent : plan.scene).add(*data, material, instance);
        if (casts) plan.casters.add(*data, nullptr, instance);  // depth only: one batch a mesh
    }
}

// The nearest lamps that shine and can light what is seen.
void planLamps(const RenderList& list, const Frustum& seen, FramePlan& plan) {
    std::array<float, kMostLamps> distance{};
    plan.lampCount = 0;
    for (const Light* l : list.lights.items()) {
        if (l->kind == LightKind::Directional || l->intensity <= 0 || l->range <= 0) continue;
        if (l->onlyAtNight && !plan.night) continue;
        const glm::vec3 at = l->transform().position();
        if (!sphereVisible(seen, at, l->range)) continue;
        // Squared distance is enough for ordering. The distance array runs parallel to plan.lamps,
        // nearest first.
        const float d = glm::dot(at - plan.view.eye, at - plan.view.eye);
        size_t slot = plan.lampCount;
        while (slot > 0 && distance[slot - 1] > d) --slot;
        // The list is full and this lamp is farther than all those kept.
        if (slot >= kMostLamps) continue;
        // With squares 4, 9 and 25 kept and room for more, a lamp at 16 takes slot 2 and 25 moves
        // to slot 3. In a full list the farthest lamp is overwritten instead.
        const size_t last = std::min(plan.lampCount, kMostLamps - 1);
        for (size_t i = last; i > slot; --i) plan.lamps[i] = plan.lamps[i - 1], distance[i] = distance[i - 1];
        plan.lampCount = std::min(plan.lampCount + 1, kMostLamps);
        // The angle is the full cone: 60 degrees gives a half of 30, an outer cosine of 0.866 and,
        // at three quarters of it, an inner one of 0.924. The clamp keeps the half below 90
        // degrees.
        const float half = glm::radians(std::clamp(l->angle, 1.0f, 179.0f)) * 0.5f;
        const bool spot = l->kind == LightKind::Spot;
        // No cosine is below -1, so the values for other lamps put every direction inside the
        // cone.
        plan.lamps[slot] = {at, l->range, l->transform().forward(), spot ? std::cos(half) : -2.0f,
                            glm::vec3(l->color) * l->intensity, spot ? std::cos(half * 0.75f) : -1.0f};
        distance[slot] = d;
    }
}

void planEffects(const RenderList& list, const Frustum& seen, FramePlan& plan) {
    plan.particles.clear();
    for (const ParticleEmitter* e : list.emitters.items())
        for (const ParticleEmitter::Particle& p : e->particles()) {
            // Past the limit, particles are dropped in list order, not by distance.
            if (!p.alive || plan.particles.size() == kMostParticles) continue;
            const float width = e->widthAt(p.age);
            if (sphereVisible(seen, p.position, width))
                plan.particles.push_back({p.position, width, glm::vec4(glm::vec3(e->color), e->opacityAt(p.age))});
        }
    plan.marks.clear();
    for (const SoftGround* g : list.softGrounds.items())
        for (const SoftGround::Mark& m : g->marks())
            if (plan.marks.size() < kMostMarks && sphereVisible(seen, m.centre, m.length + m.width))
                plan.marks.push_back({m.centre, m.width, m.along, m.length, 0.0f, g->color});
}

}  // namespace

void BatchList::clear() {
    // Batches keep their place and their instance storage for the next fill. Those past used_ are
    // already empty, which add relies on when it takes one over.
    for (size_t i = 0; i < used_; ++i) batches_[i].instances.clear();
    used_ = last_ = 0;
}

void BatchList::add(const MeshData& data, const Material* material, const Instance& instance) {
    const auto same = [&](size_t i) { return batches_[i].data == &data && batches_[i].material == material; };
    // Meshes often come in runs, so the last batch is tried before the linear search. Batches
    // match by address, so mesh data and materials have to outlive the plan's use.
    if (last_ >= used_ || !same(last_)) {
        last_ = 0;
        while (last_ < used_ && !same(last_)) ++last_;
        if (last_ == used_) {
            if (used_ == batches_.size()) batches_.push_back({});
            batches_[used_].data = &data;
            batches_[used_].material = material;
            ++used_;
        }
    }
    batches_[last_].instances.push_back(instance);
}

size_t BatchList::triangles() const {
    size_t n = 0;
    for (const Batch& b : batches()) n += b.data->triangles() * b.instances.size();
    return n;
}

size_t FramePlan::drawCalls() const {
    // The closing 1 is the anti-aliasing pass.
    return scene.batches().size() + translucent.batches().size() + (shadow.on ? casters.batches().size() : 0) +
           (marks.empty() ? 0 : 1) + (sky ? 1 : 0) + (particles.empty() ? 0 : 1) + 1;
}

size_t FramePlan::triangles() const {
    // Quads are two triangles; the sky and the anti-aliasing pass one each, over the screen.
    return scene.triangles() + translucent.triangles() + (shadow.on ? casters.triangles() : 0) +
           2 * (marks.size() + particles.size()) + (sky ? 1 : 0) + 1;
}

void planFrame(const RenderList& list, const Material* sky, float aspect, FramePlan& plan) {
    plan.view = cameraView(list, aspect);
    plan.sun = sunOf(list, sky);
    plan.sky = sky;
    plan.night = sky && sky->night;
    plan.shadow = shadowOf(plan.view, plan.sun);
    const Frustum seen = frustumOf(plan.view.projection * plan.view.view);
    // Without a shadow this matrix is not meaningful, and the frustum made from it is not handed
    // on.
    const Frustum shadowed = frustumOf(plan.shadow.viewProjection);
    plan.scene.clear();
    plan.translucent.clear();
    plan.casters.clear();
    planMeshes(list, seen, plan.shadow.on ? &shadowed : nullptr, plan);
    // With the shadow off, planMeshes got a null frustum and added no casters, so this cannot
    // switch it back on.
    plan.shadow.on = !plan.casters.batches().empty();  // nothing to cast: no map to draw or read
    planLamps(list, seen, plan);
    planEffects(list, seen, plan);
}

}  // namespace eng
