/*
 * Decodes a mesh's bytes into vertices and triangle indices, or gives one message saying why they
 * hold none. parseMeshFile() first checks the header and then compares the size its counts call
 * for with the size it was given; the Reader does no bounds checks and depends on that comparison.
 * Only then are the arrays sized and filled, stopping at the first bad vertex or index.
 * readMeshFile() puts a size-limited file read in front of it.
 */
#include "engine/scenefile/mesh_file.h"

#include "engine/core/files.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr std::array<char, 8> kMagic{'F', 'L', 'M', 'E', 'S', 'H', '1', '\0'};
// The magic's 8 bytes and two counts of 4 make 16; position 12, normal 12 and colour 4 make 28.
constexpr size_t kHeaderBytes = 16, kVertexBytes = 28, kIndexBytes = 2;
constexpr uint32_t kMostVertices = 65535;

// Little-endian fields read byte by byte, so the layout holds on any machine.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}
    uint8_t u8() { return std::to_integer<uint8_t>(bytes_[at_++]); }
    uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
    uint32_t u32() {
        uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) v |= static_cast<uint32_t>(u8()) << shift;
        return v;
    }
    float f32() { return std::bit_cast<float>(u32()); }
    glm::vec3 vec3() {
        // One declarator after another, so the three are read in the file's order.
        const float x = f32(), y = f32(), z = f32();
        return {x, y, z};
    }

private:
    std::span<const std::byte> bytes_;
    size_t at_ = 0;
};

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Lets a check fill `why` and return nothing in one statement.
std::optional<MeshData> fail(std::string& why, std::string text) {
    why = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<MeshData> parseMeshFile(std::span<const std::byte> bytes, std::string& why) {
    if (bytes.size() < kHeaderBytes)
        return fail(why, "is truncated: " + std::to_string(bytes.size()) + " bytes, shorter than its 16-byte header");
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        return fail(why, "is not a mesh file: it does not start with \"FLMESH1\"");
    Reader in(bytes.subspan(kMagic.size()));
    const uint32_t vertexCount = in.u32(), indexCount = in.u32();
    if (vertexCount > kMostVertices)
        return fail(why, "has " + std::to_string(vertexCount) + " vertices, more than 16-bit indices reach (65535)");
    if (indexCount == 0 || indexCount % 3 != 0)
        return fail(why, "has " + std::to_string(indexCount) + " indices, which make no whole triangles");
    // In 64 bits, as a large index count times two would wrap in 32. Three vertices and three
    // indices want 16 + 84 + 6 = 106 bytes. Matching this exactly also bounds the two resizes
    // below by the bytes present.
    const uint64_t wanted = kHeaderBytes + uint64_t{vertexCount} * kVertexBytes + uint64_t{indexCount} * kIndexBytes;
    if (bytes.size() < wanted)
        return fail(why, "is truncated: " + std::to_string(bytes.size()) + " bytes where its counts need " +
                             std::to_string(wanted));
    if (bytes.size() > wanted)
        return fail(why, "has " + std::to_string(bytes.size() - wanted) + " bytes after its last index");

    MeshData mesh;
    mesh.vertices.resize(vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        Vertex& v = mesh.vertices[i];
        v.position = in.vec3();
        v.normal = in.vec3();
        for (int c = 0; c < 4; ++c) v.color[c] = in.u8();
        if (!finite(v.position) || !finite(v.normal))
            return fail(why, "has vertex " + std::to_string(i) + " not a finite number");
        v.uv = {v.position.x, v.position.z};
    }
    mesh.indices.resize(indexCount);
    for (uint32_t i = 0; i < indexCount; ++i) {
        mesh.indices[i] = in.u16();
        // With no vertices even index 0 fails here, so an empty mesh is not returned.
        if (mesh.indices[i] >= vertexCount)
            return fail(why, "has index " + std::to_string(i) + " (" + std::to_string(mesh.indices[i]) +
                                 ") past its last vertex (" + std::to_string(vertexCount) + " vertices)");
    }
    mesh.measure();
    return mesh;
}

std::optional<MeshData> readMeshFile(const std::filesystem::path& path, std::string& why) {
    // Only a regular file, opened without waiting, so a pipe or a device never holds the load.
    const FileText file = readRegularFile(path, kMaxMeshFileBytes);
    if (!file.ok()) return fail(why, file.status == FileText::Status::Unreadable ? "cannot be read: " + file.error : file.error);
    // The span views file.text, which outlives the parse; the mesh holds its own copies.
    return parseMeshFile(std::as_bytes(std::span(file.text)), why);
}

}  // namespace eng
