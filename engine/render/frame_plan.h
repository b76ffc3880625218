#pragma once
// Everything a frame of the scene draws, worked out without a device: the view and the sun, the
// batches the camera sees (one instanced draw call per mesh and material, however many copies:
// a field of plants is one), the shadow casters of the sun's map, the nearest lamps, the living
// particles and the tyre marks. The renderer executes it and the headless draw counts come from
// it, so the two agree. A plan kept from frame to frame keeps its buffers: steady frames allocate
// nothing once it has grown to the scene.

#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/scene_view.h"
#include "engine/visual/mesh_data.h"

namespace eng {

struct Instance {
    glm::mat4 model;
    glm::vec4 color;   // the material's colour times the renderer's tint
    glm::vec2 offset;  // of the main texture
};

struct Batch {
    const MeshData* data;
    const Material* material;  // null: plain white
    std::vector<Instance> instances;
};

// Batches by mesh data and material, in the order each pair is first met.
class BatchList {
public:
    void clear();
    void add(const MeshData& data, const Material* material, const Instance& instance);
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    size_t triangles() const;

private:
    std::vector<Batch> batches_;  // the first used_ are this frame's; the rest keep their buffers
    size_t used_ = 0;
    size_t last_ = 0;  // neighbours in the scene often share a batch
};

// A point light (a sphere) or a spot light (a cone along `direction`).
struct Lamp {
    glm::vec3 position{0.0f};
    float range = 0;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float cosOuter = -2;  // cosine of the cone's half width; below -1 for a point light
    glm::vec3 color{0.0f};
    float cosInner = -1;  // where the cone's edge has faded in
};

struct ParticleQuad {
    glm::vec3 centre;
    float width;
    glm::vec4 color;
};

struct MarkQuad {
    glm::vec3 centre;
    float width;
    glm::vec2 along;  // unit, in world x and z
    float length;
    float unused = 0;
    glm::vec4 color;  // multiplies the ground
};

// The sun's shadow map: a square of ground round the view, seen along the sun's light.
struct Shadow {
    static constexpr int kTexels = 1024;
    static constexpr float kReach = 45;  // metres from the square's middle to its sides
    bool on = false;                     // off while the sun is below the horizon
    glm::mat4 viewProjection{1.0f};
};

constexpr size_t kMostLamps = 4;
constexpr size_t kMostParticles = 8192;
constexpr size_t kMostMarks = 16384;

struct FramePlan {
    View view;
    Sun sun;
    const Material* sky = nullptr;
    bool night = false;  // lamps that shine only at night are on
    BatchList scene;
    // Drawn after the sky, over what is behind them, without hiding it: whatever a renderer's
    // colour (material and tint) makes less than opaque, such as glass.
    BatchList translucent;
    Shadow shadow;
    BatchList casters;  // into the shadow map
    std::array<Lamp, kMostLamps> lamps{};
    size_t lampCount = 0;
    std::vector<ParticleQuad> particles;
    std::vector<MarkQuad> marks;

    // Every draw the renderer makes for it: the batches opaque and translucent, the casters, the
    // marks, the sky, the particles and the anti-aliasing pass; the triangles of all of them.
    size_t drawCalls() const;
    size_t triangles() const;
};

void planFrame(const RenderList& list, const Material* sky, float aspect, FramePlan& plan);

}  // namespace eng
