// The content's model files: each named by an asset, each facing outward (its normals agree with
// its triangles' winding), small enough to draw often and to keep in the repository.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/scenefile/mesh_file.h"

namespace {

namespace fs = std::filesystem;
// The content root is a macro that the build has to define as a string.
const fs::path kContent = FL_CONTENT_DIR;
// Both limits are inclusive; the second comes to 102400 bytes.
constexpr size_t kMaxTriangles = 2000;
constexpr uintmax_t kMaxBytes = 100 * 1024;

// Every mesh asset that names a file, by name, across the manifests.
std::map<std::string, fs::path> meshFiles() {
    std::map<std::string, fs::path> out;
    for (const auto& entry : fs::directory_iterator(kContent / "assets")) {
        // Every entry of the folder is parsed as JSON, so a stray file of another kind throws and
        // fails the test.
        const auto manifest = nlohmann::json::parse(std::ifstream(entry.path()));
        // This check must come first: on a const json, operator[] with a missing key is undefined.
        if (!manifest.contains("meshes")) continue;
        for (const auto& [name, mesh] : manifest["meshes"].items())
            if (mesh.contains("file")) out[name] = kContent / mesh["file"].get<std::string>();
    }
    return out;
}

TEST(ContentMeshes, EveryFileFacesOutwardAndStaysSmall) {
    const auto files = meshFiles();
    // With no files found the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        std::string why;
        const auto mesh = eng::readMeshFile(file, why);
        // Stops here on an unreadable file, because the mesh is dereferenced from now on.
        ASSERT_TRUE(mesh) << why;
        EXPECT_LE(mesh->triangles(), kMaxTriangles);
        EXPECT_LE(fs::file_size(file), kMaxBytes);
        size_t inward = 0;
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const glm::vec3 a = mesh->vertices[mesh->indices[t]].position, b = mesh->vertices[mesh->indices[t + 1]].position,
                            c = mesh->vertices[mesh->indices[t + 2]].position;
            // For a (0,0,0), b (1,0,0), c (0,1,0) this is (0,0,1): counter-clockwise corners face
            // the viewer. Only the sign of the dot product matters, so nothing is normalised. A
            // triangle without area gives zero and counts as inward at all three corners.
            const glm::vec3 face = glm::cross(b - a, c - a);
            for (size_t k = 0; k < 3; ++k)
                if (glm::dot(face, mesh->vertices[mesh->indices[t + k]].normal) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0u) << "corners whose normal points against their triangle's front";
    }
}

TEST(ContentMeshes, EveryFileInTheMeshFolderIsNamedByAnAsset) {
    // Paths are compared as text, so both sides are normalised first; otherwise "meshes/./a" and
    // "meshes/a" would differ.
    std::set<fs::path> named;
    for (const auto& [name, file] : meshFiles()) named.insert(file.lexically_normal());
    for (const auto& entry : fs::directory_iterator(kContent / "meshes"))
        EXPECT_TRUE(named.count(entry.path().lexically_normal())) << entry.path() << " is named by no asset";
}

}  // namespace
