#pragma once
// Assets by name: sprites, materials (sky materials included), audio clips and meshes. They are
// shared, immutable data; components hold them through AssetRef and scene files name them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

struct Asset {
    virtual ~Asset() = default;
    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

struct Sprite : Asset {
    static constexpr const char* kKind = "sprite";
    std::string texture;          // image file under content/
    glm::vec4 color{1.0f};        // tint when there is no image
    // Texels kept at their size at each edge (left, bottom, right, top): with any, the sprite is
    // drawn nine-sliced, its corners unstretched and its edges stretched one way only.
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 1;      // texels per canvas unit: how large the border is drawn
    bool sliced() const { return border != glm::vec4(0.0f); }
};

struct Material : Asset {
    static constexpr const char* kKind = "material";
    glm::vec4 color{1.0f};
    std::string texture;          // image file under content/, empty for a plain colour
    glm::vec2 tiling{1.0f};
    bool sky = false;             // a sky material: drawn behind everything, top to horizon
    glm::vec4 horizon{1.0f};      // sky: colour at the horizon (`color` is the zenith)
    glm::vec4 light{1.0f};        // sky: the scene's sun and ambient light are tinted by it (a night dims them)
    float clouds = 0;             // sky: how much of it clouds cover, 0 to 1
    float stars = 0;              // sky: how bright its stars are, 0 for none
    bool night = false;           // sky: lamps that shine only at night are on under it
    glm::vec4 disc{0.0f};         // sky: the sun's or the moon's colour; alpha 0 for no disc
    float discSize = 3.0f;        // sky: the disc's width, degrees
    // sky: the disc's height above the horizon and its heading (from +Z towards +X), degrees. The
    // sun shines from the disc, so a night sky's moon casts the shadows.
    glm::vec2 discAngles{45.0f, 0.0f};
};

struct AudioClip : Asset {
    static constexpr const char* kKind = "audio";
    std::string file;             // sound file under content/
    float length = 0;             // seconds
};

struct MeshData;  // engine/visual/mesh_data.h

struct Mesh : Asset {
    static constexpr const char* kKind = "mesh";
    std::string primitive;        // "cube", "sphere", "cylinder", "plane", "quad", or empty
    std::string file;             // a mesh file under content/ when not a primitive
    std::shared_ptr<const MeshData> data;  // the file's, read with the manifest; null for a primitive
};

// Settings the game reads by name at run time: a JSON object kept as its text, so that the engine
// needs no knowledge of what it holds.
struct DataAsset : Asset {
    static constexpr const char* kKind = "data";
    std::string json;
};

// Every asset of the content, by kind and name.
class AssetLibrary {
public:
    void add(const char* kind, std::shared_ptr<const Asset> asset);
    std::shared_ptr<const Asset> find(std::string_view kind, std::string_view name) const;
    template <class T>
    AssetRef<T> get(std::string_view name) const {
        return std::dynamic_pointer_cast<const T>(find(T::kKind, name));
    }
    size_t size() const { return assets_.size(); }
    // Every asset of a kind, by name.
    template <class T>
    std::vector<AssetRef<T>> all() const {
        std::vector<AssetRef<T>> out;
        for (const auto& [key, asset] : assets_)
            if (key.first == T::kKind)
                if (auto a = std::dynamic_pointer_cast<const T>(asset)) out.push_back(std::move(a));
        return out;
    }

private:
    // Looked up by views, so a lookup (one per asset field of a scene load) makes no strings.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            using View = std::pair<std::string_view, std::string_view>;
            return View(a.first, a.second) < View(b.first, b.second);
        }
    };
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Asset>, KeyLess> assets_;
};

// The content's assets for components that look one up by name while running (engine service;
// the host fills it). Empty: nothing is found.
struct RuntimeAssets {
    std::shared_ptr<const AssetLibrary> library;
    template <class T>
    AssetRef<T> get(std::string_view name) const {
        return library ? library->get<T>(name) : nullptr;
    }
};

}  // namespace eng
