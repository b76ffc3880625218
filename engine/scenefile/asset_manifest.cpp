/*
 * Turns JSON manifests into typed assets and collects them in an AssetLibrary. loadAssetLibrary()
 * goes through the manifests in name order, loadAssetManifest() checks each section's name, and
 * readSection() reads, validates and adds the section's entries. Sprites, materials, sounds and
 * meshes share one table-driven reader, readFields(), while clips and data assets have readers of
 * their own. Problems are gathered in a list rather than thrown, so one bad entry does not keep
 * the others from being read.
 */
#include "engine/scenefile/asset_manifest.h"

#include <algorithm>
#include <variant>

#include "engine/scenefile/clips.h"
#include "engine/scenefile/json_reader.h"
#include "engine/scenefile/mesh_file.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// Ties a JSON key to the member of A it fills. The variant holds a pointer to member, so a single
// table can list fields of different types, and visiting it gives back the exact type. A new field
// of one of these types needs just a table row.
template <class A>
struct AssetField {
    const char* name;
    std::variant<std::string A::*, float A::*, bool A::*, glm::vec2 A::*, glm::vec4 A::*> member;
    bool isFile = false;  // a path under content/
};

// The kind readPlain() is asked for when filling a member of type M. Vec4 is what remains after
// the four tests, so a type added to the variant above needs its own test here, or it would be
// read as a Vec4.
template <class M>
constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
    if constexpr (std::is_same_v<M, float>) return FieldKind::Float;
    if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
    if constexpr (std::is_same_v<M, glm::vec2>) return FieldKind::Vec2;
    return FieldKind::Vec4;
}

const AssetField<Sprite> kSpriteFields[] = {{"texture", &Sprite::texture, true},
                                            {"color", &Sprite::color},
                                            {"border", &Sprite::border},
                                            {"pixelsPerUnit", &Sprite::pixelsPerUnit}};
const AssetField<Material> kMaterialFields[] = {{"color", &Material::color},
                                                {"texture", &Material::texture, true},
                                                {"tiling", &Material::tiling},
                                                {"sky", &Material::sky},
                                                {"horizon", &Material::horizon},
                                                {"light", &Material::light},
                                                {"clouds", &Material::clouds},
                                                {"stars", &Material::stars},
                                                {"night", &Material::night},
                                                {"disc", &Material::disc},
                                                {"discSize", &Material::discSize},
                                                {"discAngles", &Material::discAngles}};
const AssetField<AudioClip> kAudioFields[] = {{"file", &AudioClip::file, true}, {"length", &AudioClip::length}};
const AssetField<Mesh> kMeshFields[] = {{"primitive", &Mesh::primitive}, {"file", &Mesh::file, true}};

// A referenced file must stay inside the content folder; whether it is there yet is only a warning.
bool insideContent(const fs::path& p) {
    // This goes by the text of the path, without touching the disk: "textures/heart.png" passes,
    // while "../heart.png" and even "textures/../heart.png" are refused, since one ".." part is
    // enough.
    return !p.is_absolute() && std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

void checkFile(const std::string& file, const fs::path& contentDir, const Where& w, const FileProblems& problems) {
    if (file.empty()) return;
    const fs::path p(file);
    if (!insideContent(p)) return problems.error(w, "the file " + inQuotes(file) + " must be a path inside the content folder");
    std::error_code ec;
    // With an error code, exists() answers false instead of throwing when the path cannot be
    // examined, which then counts as not there.
    if (!fs::exists(contentDir / p, ec)) problems.warning(w, "the file " + inQuotes(file) + " is not in the content folder yet");
}

// Builds an asset by walking the JSON's keys and looking each up in the field table, so a misspelt
// key is reported instead of being ignored. A key that is absent, or whose value cannot be read,
// leaves the member at its default. Null comes back only when j is not an object; after field
// errors the asset is still returned, with the errors in the problem list.
template <class A>
std::shared_ptr<A> readFields(std::string name, const Json& j, const Where& w, std::span<const AssetField<A>> fields,
                              const fs::path& contentDir, const FileProblems& problems) {
    if (!expectObject(j, w, problems, "an asset")) return nullptr;
    auto asset = std::make_shared<A>();
    asset->name = std::move(name);
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = std::find_if(fields.begin(), fields.end(), [&](auto& af) { return it.key() == af.name; });
        if (f == fields.end()) {
            problems.error(w / it.key(), "unknown field " + inQuotes(it.key()) + " on " + A::kKind);
            continue;
        }
        // The lambda is compiled once for each member type in the variant. M is the type of the
        // member itself, and it picks both the kind to read and the alternative to take out of the
        // result, so the two have to agree.
        std::visit(
            [&](auto member) {
                using M = std::remove_reference_t<decltype(asset.get()->*member)>;
                std::string why;
                auto v = readPlain(kindOf<M>(), *it, why);
                if (!v) return problems.error(w / it.key(), why);
                asset.get()->*member = std::get<M>(*v);
                if constexpr (std::is_same_v<M, std::string>)
                    if (f->isFile) checkFile(asset.get()->*member, contentDir, w / it.key(), problems);
            },
            f->member);
    }
    return asset;
}

bool validSprite(const Sprite& s, const Where& w, const FileProblems& problems) {
    // The upper bound is written as a negated "all less than" so that a NaN, for which comparisons
    // are false, is refused as well. The pixelsPerUnit test below is negated for the same reason.
    if (glm::any(glm::lessThan(s.border, glm::vec4(0.0f))) || !glm::all(glm::lessThan(s.border, glm::vec4(1e6f)))) {
        problems.error(w / "border", "a border is four texel counts, none negative");
        return false;
    }
    if (!(s.pixelsPerUnit > 0 && s.pixelsPerUnit < 1e6f)) {
        problems.error(w / "pixelsPerUnit", "pixelsPerUnit must be above 0");
        return false;
    }
    return true;
}

bool validMesh(const Mesh& m, const Where& w, const FileProblems& problems) {
    static const char* const kPrimitives[] = {"cube", "sphere", "cylinder", "plane", "quad"};
    if (!m.primitive.empty() && std::none_of(std::begin(kPrimitives), std::end(kPrimitives),
                                             [&](const char* p) { return m.primitive == p; })) {
        problems.error(w / "primitive", "unknown primitive " + inQuotes(m.primitive) +
                                            " (cube, sphere, cylinder, plane or quad)");
        return false;
    }
    // Equal emptiness means both are given or neither is, and both cases are errors. With "cube"
    // and no file the two sides differ and the mesh passes.
    if (m.primitive.empty() == m.file.empty()) {
        problems.error(w, m.file.empty() ? "a mesh needs a \"primitive\" or a \"file\""
                                         : "a mesh has a \"primitive\" or a \"file\", not both");
        return false;
    }
    return true;
}

// A mesh file is read with its manifest, so a broken one is found by validation, not in play. One
// that is not there yet has been warned of; it draws nothing.
void readMeshData(Mesh& m, const fs::path& contentDir, const Where& w, const FileProblems& problems) {
    std::error_code ec;
    // checkFile() reports a path outside the content folder but leaves it in the mesh, so the path
    // is tested again before anything is opened.
    if (m.file.empty() || !insideContent(m.file) || !fs::exists(contentDir / m.file, ec)) return;
    std::string why;
    auto data = readMeshFile(contentDir / m.file, why);
    if (!data) return problems.error(w / "file", "the mesh file " + inQuotes(m.file) + " " + why);
    m.data = std::make_shared<const MeshData>(std::move(*data));
}

// Its reader checks what it holds; here it only has to be an object.
std::shared_ptr<DataAsset> readData(std::string name, const Json& j, const Where& w, const FileProblems& problems) {
    if (!expectObject(j, w, problems, "a data asset")) return nullptr;
    auto asset = std::make_shared<DataAsset>();
    asset->name = std::move(name);
    asset->json = j.dump();
    return asset;
}

// Takes the null that a failed reader returns and drops it, as the reader has already reported
// why. The first asset of a kind and name stays and a later one is an error; the same name under
// two kinds is allowed.
void add(AssetLibrary& library, const char* kind, std::shared_ptr<const Asset> asset, const Where& w,
         const FileProblems& problems) {
    if (!asset) return;
    if (library.find(kind, asset->name))
        return problems.error(w, std::string("duplicate ") + kind + " " + inQuotes(asset->name) +
                                     ": another manifest already has one of that name");
    library.add(kind, std::move(asset));
}

// Reads the entries of one section, j being an object of assets by name. The last branch takes
// whatever is not named above it as a mesh, which holds because loadAssetManifest() lets no
// unknown section through. A new section therefore needs its name in kSections and a branch here
// before the last one.
void readSection(const std::string& section, const Json& j, const Where& w, const fs::path& contentDir,
                 AssetLibrary& library, const FileProblems& problems) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& name = it.key();
        const Json& v = *it;
        if (section == "sprites") {
            auto sprite = readFields<Sprite>(name, v, w / name, kSpriteFields, contentDir, problems);
            if (sprite && validSprite(*sprite, w / name, problems))
                add(library, Sprite::kKind, std::move(sprite), w / name, problems);
        }
        else if (section == "materials")
            add(library, Material::kKind, readFields<Material>(name, v, w / name, kMaterialFields, contentDir, problems), w / name, problems);
        else if (section == "audio")
            add(library, AudioClip::kKind, readFields<AudioClip>(name, v, w / name, kAudioFields, contentDir, problems), w / name, problems);
        else if (section == "clips")
            add(library, AnimationClip::kKind, readClip(name, v, w / name, problems), w / name, problems);
        else if (section == "data")
            add(library, DataAsset::kKind, readData(name, v, w / name, problems), w / name, problems);
        else if (auto mesh = readFields<Mesh>(name, v, w / name, kMeshFields, contentDir, problems);
                 mesh && validMesh(*mesh, w / name, problems)) {
            // The data is filled in while the mesh is still mutable, because the library holds its
            // assets as const. A file that cannot be parsed is reported, and the mesh is still
            // added, without data.
            readMeshData(*mesh, contentDir, w / name, problems);
            add(library, Mesh::kKind, std::move(mesh), w / name, problems);
        }
    }
}
}  // namespace

std::string contentLabel(const fs::path& contentDir, const fs::path& file) {
    fs::path base = fs::absolute(contentDir).lexically_normal();
    // A trailing slash leaves an empty file name, and parent_path() would then strip just the
    // slash. With "/game/content/" the base becomes "/game/content", its parent "/game", and
    // "/game/content/assets/ui.json" is labelled "content/assets/ui.json". For "/tmp/a.json" the
    // relative path starts with "..", so the path is returned as given.
    if (base.filename().empty()) base = base.parent_path();
    const fs::path rel = fs::absolute(file).lexically_normal().lexically_relative(base.parent_path());
    return rel.empty() || *rel.begin() == ".." ? file.string() : rel.string();
}

std::vector<fs::path> jsonFilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that does not exist sets ec and the loop never starts, so the result is empty
    // rather than an exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        // Whatever its kind: reading one that is no regular file reports it by name.
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified. Sorting keeps the order of problems stable, and with it
    // which of two manifests defining the same asset comes first and wins.
    std::sort(files.begin(), files.end());
    return files;
}

void loadAssetManifest(const fs::path& file, const fs::path& contentDir, AssetLibrary& library, ProblemList& problems) {
    const FileProblems fp{contentLabel(contentDir, file), &problems};
    auto j = readJsonFile(file, fp);
    if (!j) return;
    const Where root;
    if (!expectObject(*j, root, fp, "a manifest")) return;
    for (auto it = j->begin(); it != j->end(); ++it) {
        static const char* const kSections[] = {"sprites", "materials", "audio", "meshes", "clips", "data"};
        const std::string& section = it.key();
        // An unknown section is reported and skipped, and the sections after it are still read.
        if (std::none_of(std::begin(kSections), std::end(kSections), [&](const char* s) { return section == s; })) {
            fp.error(root / section, "unknown asset kind " + inQuotes(section) +
                                         " (sprites, materials, audio, meshes, clips or data)");
            continue;
        }
        if (expectObject(*it, root / section, fp, "assets by name"))
            readSection(section, *it, root / section, contentDir, library, fp);
    }
}

std::shared_ptr<AssetLibrary> loadAssetLibrary(const fs::path& contentDir, ProblemList& problems) {
    auto library = std::make_shared<AssetLibrary>();
    for (const auto& file : jsonFilesIn(contentDir / "assets")) loadAssetManifest(file, contentDir, *library, problems);
    return library;
}

}  // namespace eng
