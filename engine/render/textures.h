#pragma once
// OpenGL textures made from the image files assets name, looked up in the asset folders in turn
// and loaded once. A file that cannot be had gives no texture and one warning.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

class TextureCache {
public:
    explicit TextureCache(std::vector<std::filesystem::path> roots);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Texture {
        uint32_t id = 0;  // 0: there is none
        int width = 0, height = 0;
    };
    // The texture of an image file, loaded the first time.
    const Texture& texture(const std::string& file);
    uint32_t get(const std::string& file) { return texture(file).id; }

private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace eng
