#include "engine/render/scene_view.h"

#include <algorithm>
#include <array>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/gameobject.h"

namespace eng {

namespace {

// World to view: the camera's +Z forward becomes the -Z that OpenGL looks along.
glm::mat4 viewMatrix(const glm::vec3& eye, const glm::quat& rotation) {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation);
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(world);
}

// The six planes (inward normals) of a view-projection's frustum.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> p{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

bool sphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w >= -radius; });
}

float largestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

View cameraView(const RenderList& list, float aspect) {
    const Camera* top = nullptr;
    for (const Camera* c : list.cameras.items())
        if (!top || c->depth > top->depth ||
            (c->depth == top->depth && c->gameObject().sceneOrder() > top->gameObject().sceneOrder()))
            top = c;
    View v;
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float fov = 60.0f, nearClip = 0.3f;
    if (top) {
        v.eye = top->transform().position();
        rotation = top->transform().rotation();
        fov = top->fieldOfView;
        nearClip = top->nearClip;
        v.farClip = top->farClip;
    } else {
        v.eye = {0.0f, 4.0f, -10.0f};
        rotation = quatFromEuler({15.0f, 0.0f, 0.0f});
    }
    v.view = viewMatrix(v.eye, rotation);
    v.projection = glm::perspective(glm::radians(fov), aspect, nearClip, v.farClip);
    return v;
}

Sun sunOf(const RenderList& list, const Material* sky) {
    Sun sun;
    sun.direction = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    for (const Light* l : list.lights.items()) {
        if (!l->directional) continue;
        sun.direction = l->transform().forward();
        sun.color = glm::vec3(l->color) * l->intensity;
        sun.ambient = glm::vec3(l->ambient);
        break;
    }
    if (sky) {
        sun.color *= glm::vec3(sky->light);
        sun.ambient *= glm::vec3(sky->light);
    }
    return sun;
}

std::vector<Batch> visibleBatches(const RenderList& list, const glm::mat4& viewProjection) {
    const auto planes = frustumPlanes(viewProjection);
    std::vector<Batch> batches;
    std::map<std::pair<const Mesh*, const Material*>, size_t> index;
    for (const MeshRenderer* r : list.meshes.items()) {
        const MeshData* data = r->mesh ? meshDataOf(*r->mesh) : nullptr;
        if (!data || data->radius < 0) continue;
        const glm::mat4 model = r->transform().worldMatrix();
        if (!sphereVisible(planes, glm::vec3(model[3]), data->radius * largestScale(model))) continue;
        const Material* material = r->material.get();
        auto [it, added] = index.try_emplace({r->mesh.get(), material}, batches.size());
        if (added) batches.push_back({r->mesh.get(), data, material, {}});
        const glm::vec4 base = material ? material->color : glm::vec4(1.0f);
        batches[it->second].instances.push_back({model, base * r->color, r->textureOffset});
    }
    return batches;
}

}  // namespace eng
