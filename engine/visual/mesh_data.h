#pragma once
// The vertices and triangles a mesh asset draws: a built-in primitive made here, or a mesh file's,
// read with the asset manifests. The renderer and the headless draw counts both take them from
// meshDataOf, so both see the same triangles.
//
// Built-in primitives are unit-sized, centred on the origin (the plane and the quad lie flat and
// face +Y and -Z), white, with normals and texture coordinates.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace eng {

struct Mesh;

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::u8vec4 color{255};  // multiplies the material's colour; a model's paints
};

struct MeshData {
    std::vector<Vertex> vertices;
    // Triangles whose (b - a) x (c - a) points outward, as +X right, +Y up and +Z forward make it.
    std::vector<uint32_t> indices;
    float radius = -1;  // how far its farthest vertex lies from the origin; negative when it has none

    size_t triangles() const { return indices.size() / 3; }
    void measure();  // sets the radius from the vertices
};

// "cube", "sphere", "cylinder", "plane" (10 x 10, as level floors are laid out) or "quad";
// nullopt for any other name.
std::optional<MeshData> primitiveMesh(std::string_view name);

// What a mesh asset draws: its file's data, else its primitive's; null when it has neither (a
// file not there yet), which nothing draws.
const MeshData* meshDataOf(const Mesh& mesh);

}  // namespace eng
