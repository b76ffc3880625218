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

    // The texture of an image file; 0 when there is none.
    uint32_t get(const std::string& file);

private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, uint32_t, std::less<>> textures_;
};

}  // namespace eng
