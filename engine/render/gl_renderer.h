#pragma once
// The scene drawn with OpenGL 3.3: the sky material as a gradient behind everything, then one
// instanced draw call per batch of mesh and material, lit by the sun with ambient light and fog.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/scene_view.h"
#include "engine/render/textures.h"

namespace eng {

class Engine;
struct MeshData;

struct FrameStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t instances = 0;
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

    FrameStats draw(Engine& engine, glm::ivec2 framebuffer);
    // Over the scene just drawn, seen from the same camera, unlit.
    void drawMarkers(const std::vector<Marker>& markers);

private:
    struct GpuMesh {
        uint32_t vao = 0, vertices = 0, indices = 0;
        int32_t indexCount = 0;
    };
    const GpuMesh& gpuMesh(const MeshData& data);
    void drawSky(Engine& engine, const glm::mat4& inverseViewProjection);
    void drawInstances(const GpuMesh& mesh, const std::vector<Instance>& instances);

    TextureCache& textures_;
    uint32_t meshProgram_ = 0, skyProgram_ = 0, skyVao_ = 0, instanceBuffer_ = 0;
    // Uploaded once each: the primitives' data and the asset library's live as long as the game.
    std::map<const MeshData*, GpuMesh> meshes_;
    glm::mat4 viewProjection_{1.0f};                      // of the last frame drawn
};

// The framebuffer as a picture file, JPEG when its name ends in .jpg or .jpeg, else PNG; false (with
// a warning) when it cannot be written.
inline constexpr int kJpegQuality = 85;
bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 framebuffer);

}  // namespace eng
