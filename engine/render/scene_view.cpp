/*
 * Works out the camera's view, the sun and the culling tests from a RenderList, keeping no state
 * between calls. cameraView() builds its view through viewMatrix(); a projection times view matrix
 * goes into frustumOf(), whose normalised planes sphereVisible() needs in order to compare
 * distances with a radius.
 */
#include "engine/render/scene_view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/gameobject.h"

namespace eng {

glm::mat4 viewMatrix(const glm::vec3& eye, const glm::quat& rotation) {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation);
    // The flip comes after the inverse, in view space: with no rotation and the eye at the origin,
    // a point ahead at (0, 0, 5) becomes (0, 0, -5).
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(world);
}

Frustum frustumOf(const glm::mat4& m) {
    // glm stores columns, so the transpose puts the matrix's rows within reach. A point is inside
    // the first plane when w + x >= 0, inside the second when w - x >= 0.
    const glm::mat4 t = glm::transpose(m);
    Frustum p{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

bool sphereVisible(const Frustum& planes, const glm::vec3& centre, float radius) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w >= -radius; });
}

View cameraView(const RenderList& list, float aspect) {
    const Camera* top = nullptr;
    for (const Camera* c : list.cameras.items())
        if (!top || c->depth > top->depth ||
            (c->depth == top->depth && c->gameObject().sceneOrder() > top->gameObject().sceneOrder()))
            top = c;
    View v;
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float fov = 60.0f;
    if (top) {
        v.eye = top->transform().position();
        rotation = top->transform().rotation();
        fov = top->fieldOfView;
        v.nearClip = top->nearClip;
        v.farClip = top->farClip;
    } else {
        v.eye = {0.0f, 4.0f, -10.0f};
        rotation = quatFromEuler({15.0f, 0.0f, 0.0f});
    }
    v.forward = rotation * glm::vec3(0, 0, 1);
    v.view = viewMatrix(v.eye, rotation);
    v.projection = glm::perspective(glm::radians(fov), aspect, v.nearClip, v.farClip);
    return v;
}

glm::vec3 discDirection(const Material& sky) {
    const float up = glm::radians(sky.discAngles.x), heading = glm::radians(sky.discAngles.y);
    return {std::cos(up) * std::sin(heading), std::sin(up), std::cos(up) * std::cos(heading)};
}

Sun sunOf(const RenderList& list, const Material* sky) {
    Sun sun;
    sun.direction = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    for (const Light* l : list.lights.items()) {
        if (l->kind != LightKind::Directional) continue;
        sun.direction = l->transform().forward();
        sun.color = glm::vec3(l->color) * l->intensity;
        sun.ambient = glm::vec3(l->ambient);
        break;
    }
    if (sky) {
        sun.color *= glm::vec3(sky->light);
        sun.ambient *= glm::vec3(sky->light);
        // The disc's direction points from the eye to it and the light travels the other way,
        // hence the minus. With alpha 0 the direction chosen above stays.
        if (sky->disc.a > 0) sun.direction = -discDirection(*sky);
    }
    return sun;
}

}  // namespace eng
