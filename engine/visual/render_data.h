#pragma once
// What the renderer draws from: mesh renderers, cameras and lights. Data only; the windowed build
// reads it, headless runs keep it.

#include <glm/glm.hpp>

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"

namespace eng {

// A mesh drawn with a material. Disabled: not drawn.
class MeshRenderer : public Behaviour {
    ENG_COMPONENT(MeshRenderer)
public:
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
    glm::vec2 textureOffset{0.0f};  // shifts the material's main texture, in texture widths
    glm::vec4 color{1.0f};          // tint over the material's colour
};

class Camera : public Behaviour {
    ENG_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f;  // cameras draw in rising depth order, the highest on top
};

class Light : public Behaviour {
    ENG_COMPONENT(Light)
public:
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{0.2f, 0.2f, 0.2f, 1.0f};  // added to everything the light does not reach
    bool directional = true;                    // else a point light at the object
};

}  // namespace eng
