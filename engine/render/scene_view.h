#pragma once
// What a frame of the scene draws, worked out without a device: the view of the camera on top,
// the sun, and the running mesh renderers that the view can see, grouped by mesh and material so
// that one group is one instanced draw call.

#include <vector>

#include <glm/glm.hpp>

#include "engine/visual/mesh_data.h"
#include "engine/visual/render_data.h"

namespace eng {

struct View {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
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
Sun sunOf(const RenderList& list, const Material* sky = nullptr);

struct Instance {
    glm::mat4 model;
    glm::vec4 color;   // the material's colour times the renderer's tint
    glm::vec2 offset;  // of the main texture
};

struct Batch {
    const Mesh* mesh;
    const MeshData* data;      // meshDataOf(*mesh)
    const Material* material;  // null: plain white
    std::vector<Instance> instances;
};

// Renderers whose bounds are inside the view's frustum, one batch per mesh and material, in the
// order each pair is first met. A mesh with nothing to draw (meshDataOf is null) is left out.
std::vector<Batch> visibleBatches(const RenderList& list, const glm::mat4& viewProjection);

}  // namespace eng
