/*
 * Builds the vertices and triangles of the built-in primitives and picks what a mesh asset draws.
 * Flat shapes are put together from subdivided rectangles, while the sphere and cylinder are swept
 * round the Y axis by angle. Each finished primitive is measured before it is returned. A lookup
 * takes the mesh's own data first, then a table of primitives that is filled on first need and
 * shared afterwards.
 */
#include "engine/visual/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/assets.h"

namespace eng {

void MeshData::measure() {
    radius = -1;
    for (const Vertex& v : vertices) radius = std::max(radius, glm::length(v.position));
}

namespace {

// A flat rectangle: `origin` is a corner, `u` and `v` its edges; the normal is u x v.
void addFace(MeshData& m, glm::vec3 origin, glm::vec3 u, glm::vec3 v, int cells = 1) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    // Indices count from here, so a face can be appended to a mesh that already holds others.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // One more vertex than cells each way: the plane's 10 cells take 11 x 11 vertices and give 200
    // triangles.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const glm::vec2 t(static_cast<float>(i) / cells, static_cast<float>(j) / cells);
            m.vertices.push_back({origin + u * t.x + v * t.y, n, t});
        }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            const uint32_t a = base + j * row + i;
            // With one cell and base 0 this gives 0, 1, 3 and 0, 3, 2, both wound to face along u
            // x v.
            m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
        }
}

MeshData cube() {
    MeshData m;
    const float h = 0.5f;
    // Faces share no vertices, 24 in all, because each corner needs a different normal and texture
    // coordinate per face.
    addFace(m, {-h, -h, h}, {2 * h, 0, 0}, {0, 2 * h, 0});    // +Z
    addFace(m, {h, -h, -h}, {-2 * h, 0, 0}, {0, 2 * h, 0});   // -Z
    addFace(m, {h, -h, h}, {0, 0, -2 * h}, {0, 2 * h, 0});    // +X
    addFace(m, {-h, -h, -h}, {0, 0, 2 * h}, {0, 2 * h, 0});   // -X
    addFace(m, {-h, h, h}, {2 * h, 0, 0}, {0, 0, -2 * h});    // +Y
    addFace(m, {-h, -h, -h}, {2 * h, 0, 0}, {0, 0, 2 * h});   // -Y
    return m;
}

MeshData sphere(int rings = 16, int segments = 24) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = glm::pi<float>() * static_cast<float>(r) / rings;
        // The last column repeats the first one's positions, so the texture can end at 1 there
        // instead of running back to 0.
        for (int s = 0; s <= segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
            const glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            m.vertices.push_back({n * 0.5f, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s;
            // Rows run from the top pole down, so a + row lies below a. In the first and last rows
            // one triangle of each pair shrinks to practically nothing at the pole.
            m.indices.insert(m.indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    return m;
}

// Height 2 and diameter 1, as a standing post or a wheel turned on its side.
MeshData cylinder(int segments = 24) {
    MeshData m;
    // Adds segments + 1 rim vertices. Side and caps need their own, since side normals point
    // outward and cap normals along Y.
    const auto ring = [&](float y, bool side, glm::vec3 capNormal) {
        for (int s = 0; s <= segments; ++s) {
            const float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
            const glm::vec3 d(std::sin(theta), 0, std::cos(theta));
            m.vertices.push_back({d * 0.5f + glm::vec3(0, y, 0), side ? d : capNormal,
                                  side ? glm::vec2(static_cast<float>(s) / segments, y > 0 ? 1.0f : 0.0f)
                                       : glm::vec2(d.x, d.z) * 0.5f + 0.5f});
        }
    };
    const auto row = static_cast<uint32_t>(segments + 1);
    ring(-1, true, {});
    ring(1, true, {});
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        m.indices.insert(m.indices.end(), {s, s + 1, s + row + 1, s, s + row + 1, s + row});
    for (float y : {1.0f, -1.0f}) {
        // Taken before the push, so the rim starts at centre + 1: with 24 segments the side fills
        // 0 to 49, and the top cap's centre is 50.
        const auto centre = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({{0, y, 0}, {0, y, 0}, {0.5f, 0.5f}});
        ring(y, false, {0, y, 0});
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = centre + 1 + s;
            // The angle runs from +Z towards +X, which faces up, so the bottom cap takes its rim
            // in reverse.
            if (y > 0)
                m.indices.insert(m.indices.end(), {centre, a, a + 1});
            else
                m.indices.insert(m.indices.end(), {centre, a + 1, a});
        }
    }
    return m;
}

}  // namespace

std::optional<MeshData> primitiveMesh(std::string_view name) {
    MeshData m;
    if (name == "cube") m = cube();
    else if (name == "sphere") m = sphere();
    else if (name == "cylinder") m = cylinder();
    else if (name == "plane") addFace(m, {-5, 0, 5}, {10, 0, 0}, {0, 0, -10}, 10);
    else if (name == "quad") {
        // Seen from -Z with +X to the right, so its picture is not mirrored: turned round.
        addFace(m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
        for (auto& v : m.vertices) v.normal = -v.normal;
        // The triangles become 0, 3, 1 and 0, 2, 3, so their winding agrees with the negated
        // normals.
        std::swap(m.indices[1], m.indices[2]);
        std::swap(m.indices[4], m.indices[5]);
    } else
        return std::nullopt;
    m.measure();
    return m;
}

const MeshData* meshDataOf(const Mesh& mesh) {
    if (mesh.data) return mesh.data.get();
    // Made once and never changed, so every caller may keep the pointer.
    static const auto primitives = [] {
        std::map<std::string, MeshData, std::less<>> all;
        // A name added here must also be handled by primitiveMesh, as its result is dereferenced
        // directly.
        for (const char* name : {"cube", "sphere", "cylinder", "plane", "quad"}) all.emplace(name, *primitiveMesh(name));
        return all;
    }();
    const auto it = primitives.find(mesh.primitive);
    return it == primitives.end() ? nullptr : &it->second;
}

}  // namespace eng
