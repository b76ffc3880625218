#pragma once
// The scene drawn with OpenGL 3.3, as the frame's plan (frame_plan.h) lays it out: the sun's shadow
// map, then into an image of the window's size the opaque batches, each one instanced draw call,
// the tyre marks, the sky where nothing else is and the translucent batches; that image goes to the
// screen anti-aliased (FXAA), and the soft particles over it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/frame_plan.h"
#include "engine/render/textures.h"

namespace eng {

class Engine;

struct FrameStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t instances = 0;  // meshes drawn in the scene (the shadow pass's not counted again)
};

// A sphere the debug overlay marks a place with.
struct Marker {
    glm::vec3 centre;
    float radius;
    glm::vec4 color;
};

class Renderer {
public:
    explicit Renderer(TextureCache& textures);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The frame into the window's framebuffer; markers, unlit wire spheres, over the scene.
    FrameStats draw(Engine& engine, glm::ivec2 framebuffer, std::span<const Marker> markers = {});

private:
    struct GpuMesh {
        uint32_t vao = 0, vertices = 0, indices = 0;
        int32_t indexCount = 0;
    };
    // An image of the window's size to draw the scene into, with its depth.
    struct Target {
        uint32_t framebuffer = 0, color = 0, depth = 0;
        glm::ivec2 size{0};
    };
    const GpuMesh& gpuMesh(const MeshData& data);
    void sizeTarget(glm::ivec2 size);
    void drawShadowMap();
    void drawBatches(std::span<const Batch> batches, uint32_t program);
    void useMeshProgram(const glm::vec3& fogColor);
    void drawMarks();
    void drawSky(float time);
    void drawTranslucent(const glm::vec3& fogColor);
    void drawMarkers(std::span<const Marker> markers);
    void antiAlias(glm::ivec2 framebuffer);
    void drawParticles();
    void drawInstances(const GpuMesh& mesh, const std::vector<Instance>& instances);

    TextureCache& textures_;
    uint32_t meshProgram_ = 0, shadowProgram_ = 0, skyProgram_ = 0, markProgram_ = 0, particleProgram_ = 0,
             antiAliasProgram_ = 0;
    uint32_t emptyVao_ = 0, instanceBuffer_ = 0, markVao_ = 0, markBuffer_ = 0, particleVao_ = 0, particleBuffer_ = 0;
    uint32_t shadowFramebuffer_ = 0, shadowMap_ = 0, noise_ = 0;
    Target target_;
    // Uploaded once each: the primitives' data and the asset library's live as long as the game.
    std::map<const MeshData*, GpuMesh> meshes_;
    FramePlan plan_;  // kept, so its buffers are reused frame after frame
};

// The framebuffer as a picture file, JPEG when its name ends in .jpg or .jpeg, else PNG; false (with
// a warning) when it cannot be written.
inline constexpr int kJpegQuality = 85;
bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 framebuffer);

}  // namespace eng
