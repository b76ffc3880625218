#pragma once
// How a frame of the scene is seen, worked out without a device: the view of the camera on top,
// the sun, and the frustum tests that choose what is drawn.

#include <array>

#include <glm/glm.hpp>

#include "engine/visual/render_data.h"

namespace eng {

struct View {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

// The running camera of the highest depth (it covers those below it). Without one: a look along
// +Z from behind and above the origin, so that a scene without a camera still shows something.
View cameraView(const RenderList& list, float aspect);

struct Sun {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.35f};
};

// The first running directional light, a default sun when there is none, under the sky's light.
// A sky with a sun or moon disc sends the light from the disc.
Sun sunOf(const RenderList& list, const Material* sky = nullptr);

// Where a sky material's disc stands: a unit vector from the eye.
glm::vec3 discDirection(const Material& sky);

// The six planes (inward normals) of a view-projection's frustum, and whether a sphere reaches
// inside them all.
using Frustum = std::array<glm::vec4, 6>;
Frustum frustumOf(const glm::mat4& viewProjection);
bool sphereVisible(const Frustum& planes, const glm::vec3& centre, float radius);

// World to view for an eye at `eye` turned by `rotation`: its +Z forward becomes the -Z that
// OpenGL looks along, with +X on the right, so the world's outward faces turn clockwise on screen.
glm::mat4 viewMatrix(const glm::vec3& eye, const glm::quat& rotation);

}  // namespace eng
