#pragma once
// Mesh files: a model's vertices with their paints and its triangles, in a small little-endian
// binary layout (docs/scene-files.md, "Mesh files"):
//   "FLMESH1\0", uint32 vertex count V, uint32 index count I (whole triangles),
//   V x {float32 position x y z, float32 normal x y z, uint8 colour r g b a},
//   I x uint16 index.
// Everything is checked before it is used: nothing is read past the end, and no index points past
// the vertices.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/visual/mesh_data.h"

namespace eng {

// Well above the largest a mesh's 16-bit indices allow a sensible model.
constexpr size_t kMaxMeshFileBytes = 8 << 20;

// The mesh the bytes hold; nothing, and `why` says what is wrong ("is truncated: ..."), when they
// hold none. File meshes carry no texture coordinates: a texture is laid over them from above, one
// width a metre before the material's tiling.
std::optional<MeshData> parseMeshFile(std::span<const std::byte> bytes, std::string& why);
// The same for a file, which must be a regular file within the size limit.
std::optional<MeshData> readMeshFile(const std::filesystem::path& path, std::string& why);

}  // namespace eng
