#pragma once
// The built-in meshes as vertex and index data: unit-sized, centred on the origin (the plane and
// the quad lie flat and face +Y and -Z), with normals and texture coordinates.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
    size_t triangles() const { return indices.size() / 3; }
    // How far its farthest vertex lies from the origin; negative when it has none.
    float radius() const;
};

// "cube", "sphere", "cylinder", "plane" (10 x 10, as level floors are laid out) or "quad";
// nullopt for any other name.
std::optional<MeshData> primitiveMesh(std::string_view name);

}  // namespace eng
