#pragma once
// The scene drawn with OpenGL 3.3: the sky material as a gradient behind everything, then one
// instanced draw call per batch of mesh and material, lit by the sun with ambient light and fog.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/textures.h"

namespace eng {

class Engine;
struct Mesh;

struct FrameStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t instances = 0;
};

class Renderer {
public:
    explicit Renderer(TextureCache& textures);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    FrameStats draw(Engine& engine, glm::ivec2 framebuffer);

private:
    struct GpuMesh {
        uint32_t vao = 0, vertices = 0, indices = 0;
        int32_t indexCount = 0;
        float radius = -1;  // negative: cannot be drawn
    };
    const GpuMesh& gpuMesh(const Mesh& mesh);
    void drawSky(Engine& engine, const glm::mat4& inverseViewProjection);

    TextureCache& textures_;
    uint32_t meshProgram_ = 0, skyProgram_ = 0, skyVao_ = 0, instanceBuffer_ = 0;
    std::map<std::string, GpuMesh, std::less<>> meshes_;  // by primitive
};

// The framebuffer as a PNG file; false (with a warning) when it cannot be written.
bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 framebuffer);

}  // namespace eng
