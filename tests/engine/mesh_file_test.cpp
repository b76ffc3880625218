// Mesh files: the fixture's pyramid read whole, every way a file can be broken refused with what is
// wrong, and the manifests reading them so that a broken one is a validation error naming it.

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/case_names.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/mesh_file.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const fs::path kFixtures = FL_FIXTURES_DIR;

// A file that cannot be opened gives an empty vector rather than an error; the size check in the
// broken-file test would catch that.
std::vector<std::byte> fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// Stores v with its lowest byte first: 17 becomes 11 00 00 00 in hex. at() throws if the four
// bytes do not fit, so a wrong offset cannot write past the end.
void putU32(std::vector<std::byte>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::byte>(v >> (8 * i));
}

std::vector<std::string> texts(const std::vector<eng::Problem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.text());
    return out;
}

TEST(MeshFile, ThePyramidIsReadWithItsPaintsAndFacesOutward) {
    std::string why;
    const auto mesh = eng::readMeshFile(kFixtures / "meshes" / "pyramid.mesh", why);
    ASSERT_TRUE(mesh) << why;
    // Four corners for the base and three for each of the four sides make 16, so the sides do not
    // share corners and can keep their own colours and normals. The triangles are two for the base
    // and four for the sides.
    ASSERT_EQ(mesh->vertices.size(), 16u);
    ASSERT_EQ(mesh->triangles(), 6u);
    EXPECT_EQ(mesh->vertices[0].color, glm::u8vec4(128, 128, 128, 255));  // the base
    EXPECT_EQ(mesh->vertices[4].color, glm::u8vec4(255, 0, 0, 255));      // the first side
    EXPECT_EQ(mesh->vertices[4].position, glm::vec3(0.5f, 0, -0.5f));
    // The radius is the greatest distance from the origin: a base corner such as (0.5, 0, -0.5) is
    // only about 0.71 away.
    EXPECT_NEAR(mesh->radius, 1.0f, 1e-6f);  // the apex
    // From below, inside, each face turns its front outward: away from a point in the middle.
    const glm::vec3 inside(0, 0.3f, 0);
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto& a = mesh->vertices.at(mesh->indices[t]);
        const auto& b = mesh->vertices.at(mesh->indices[t + 1]);
        const auto& c = mesh->vertices.at(mesh->indices[t + 2]);
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The point lies between the base at 0 and the apex at 1, so in this convex shape a corner
        // minus that point leads outward. The cross product follows the order of the indices, so a
        // face wound the wrong way gives a negative value.
        EXPECT_GT(glm::dot(face, a.position - inside), 0.0f) << "triangle " << t / 3;
        // The stored normal is checked apart from the winding, since either could be turned round
        // alone.
        EXPECT_GT(glm::dot(face, a.normal), 0.0f) << "triangle " << t / 3;
    }
}

// Each case spoils the good file one way.
struct Broken {
    // Describes the case, and is also the source of the test's name.
    const char* what;
    std::function<void(std::vector<std::byte>&)> spoil;
    // The complete message expected, not a part of it.
    const char* why;
};

// The good file is a 16-byte header, 16 vertices of 28 bytes and 18 indices of 2 bytes: 16 + 448 +
// 36 = 500. The vertex count is at byte 8 and the index count at byte 12. With 0xfffffffc indices
// the need is 464 + 8589934584 = 8589935048, which in 32 bits would wrap to 456 and seem to fit.
// The last index is at bytes 498 and 499, low byte first: it was 15, so 0xff in its high byte
// makes 65295. Bad counts are reported ahead of the length they would imply.
const Broken kBroken[] = {
    {"empty", [](auto& b) { b.clear(); }, "is truncated: 0 bytes, shorter than its 16-byte header"},
    {"cut in its header", [](auto& b) { b.resize(10); }, "is truncated: 10 bytes, shorter than its 16-byte header"},
    {"cut in a vertex", [](auto& b) { b.resize(100); }, "is truncated: 100 bytes where its counts need 500"},
    {"last byte missing", [](auto& b) { b.pop_back(); }, "is truncated: 499 bytes where its counts need 500"},
    {"counts larger than the file", [](auto& b) { putU32(b, 12, 0xfffffffc); },
     "is truncated: 500 bytes where its counts need 8589935048"},
    {"bytes after the end", [](auto& b) { b.push_back(std::byte{0}); }, "has 1 bytes after its last index"},
    {"bad magic", [](auto& b) { b[6] = std::byte{'2'}; }, "is not a mesh file: it does not start with \"FLMESH1\""},
    {"a picture", [](auto& b) { std::memcpy(b.data(), "\x89PNG\r\n\x1a\n", 8); },
     "is not a mesh file: it does not start with \"FLMESH1\""},
    {"index past the vertices", [](auto& b) { b[500 - 2] = std::byte{16}; },
     "has index 17 (16) past its last vertex (16 vertices)"},
    {"index far past", [](auto& b) { b[500 - 1] = std::byte{0xff}; },
     "has index 17 (65295) past its last vertex (16 vertices)"},
    {"no whole triangles", [](auto& b) { putU32(b, 12, 17); }, "has 17 indices, which make no whole triangles"},
    {"no triangles", [](auto& b) { putU32(b, 12, 0); }, "has 0 indices, which make no whole triangles"},
    {"too many vertices", [](auto& b) { putU32(b, 8, 65536); },
     "has 65536 vertices, more than 16-bit indices reach (65535)"},
    {"not a number", [](auto& b) { putU32(b, 16 + 28 * 3 + 4, 0x7fc00000); }, "has vertex 3 not a finite number"},
};

class BrokenMeshFile : public testing::TestWithParam<Broken> {};

TEST_P(BrokenMeshFile, IsRefusedWithWhatIsWrong) {
    auto bytes = fileBytes(kFixtures / "meshes" / "pyramid.mesh");
    // The offsets in kBroken are written for this size, so a changed fixture stops here and not in
    // a confusing message later.
    ASSERT_EQ(bytes.size(), 500u);
    GetParam().spoil(bytes);
    std::string why;
    EXPECT_FALSE(eng::parseMeshFile(bytes, why));
    EXPECT_EQ(why, GetParam().why);
}

// gtest wants names that are unique and free of spaces, so caseName makes them from the
// descriptions.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenMeshFile, testing::ValuesIn(kBroken), [](const auto& p) {
    return testing_names::caseName(p.param.what);
});

// A content folder with a manifest naming mesh files, good, broken and missing.
class MeshManifest : public testing::Test {
protected:
    // Set up by an initialiser because content below is built from it; members are initialised in
    // the order they are declared.
    fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "fl-meshfile-XXXXXX").string();
        // An ASSERT cannot be used in a function that returns a value, so this throws, and gtest
        // reports it as a failure.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return fs::path(pattern);
    }();
    fs::path content = root / "content";
    void SetUp() override {
        fs::create_directories(content / "assets");
        // A folder under a mesh file's name, for the "Folder" entry. This call also makes
        // content/meshes, which the copy below needs.
        fs::create_directories(content / "meshes" / "folder.mesh");
        fs::copy_file(kFixtures / "meshes" / "pyramid.mesh", content / "meshes" / "good.mesh");
        auto cut = fileBytes(kFixtures / "meshes" / "pyramid.mesh");
        // Keeps 300 of the 500 bytes. The header survives whole, so its counts still ask for 500.
        std::ofstream(content / "meshes" / "cut.mesh", std::ios::binary)
            .write(reinterpret_cast<const char*>(cut.data()), 300);
        // No later.mesh is written anywhere, and "Both" names a file that is good in itself, so
        // that its only problem is having two sources.
        std::ofstream(content / "assets" / "m.json") << R"({"meshes": {
            "Good": {"file": "meshes/good.mesh"},
            "Cut": {"file": "meshes/cut.mesh"},
            "Folder": {"file": "meshes/folder.mesh"},
            "Later": {"file": "meshes/later.mesh"},
            "Both": {"primitive": "cube", "file": "meshes/good.mesh"},
            "Box": {"primitive": "cube"}}})";
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(MeshManifest, BrokenFilesAreErrorsNamingThemAndMissingOnesWarnings) {
    eng::ProblemList problems;
    const auto library = eng::loadAssetLibrary(content, problems);
    const std::string m = "content/assets/m.json: ";
    // ElementsAre checks the order too: problems come in the order of the manifest's entries, with
    // Both last although it is first by name.
    EXPECT_THAT(texts(problems.errors()),
                ElementsAre(m + "/meshes/Cut/file: the mesh file \"meshes/cut.mesh\" is truncated: 300 bytes where its "
                                "counts need 500",
                            m + "/meshes/Folder/file: the mesh file \"meshes/folder.mesh\" is a folder, not a regular file",
                            m + "/meshes/Both: a mesh has a \"primitive\" or a \"file\", not both"));
    // A missing file is only a warning, so a manifest can name a mesh that has yet to be added,
    // while a file that is there and broken is an error.
    EXPECT_THAT(texts(problems.warnings()),
                ElementsAre(m + "/meshes/Later/file: the file \"meshes/later.mesh\" is not in the content folder yet"));

    // The renderer and the headless counts draw what meshDataOf gives: the file's, or the primitive's.
    const auto good = library->get<eng::Mesh>("Good");
    ASSERT_TRUE(good && good->data);
    // The very same pointer, so the file's data is handed out without a copy.
    EXPECT_EQ(eng::meshDataOf(*good), good->data.get());
    EXPECT_EQ(eng::meshDataOf(*good)->triangles(), 6u);
    EXPECT_EQ(eng::meshDataOf(*library->get<eng::Mesh>("Box"))->triangles(), 12u);
    // Later is still in the library but has no data, so callers of meshDataOf must be ready for
    // null.
    EXPECT_EQ(eng::meshDataOf(*library->get<eng::Mesh>("Later")), nullptr);
}

}  // namespace
