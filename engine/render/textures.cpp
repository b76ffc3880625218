/*
 * Decodes image files with stb_image into mipmapped, repeating RGBA8 textures and hands out
 * references into a map keyed by the name asked for. Loading and destruction both call GL, so its
 * context must be current for each.
 */
#include "engine/render/textures.h"

#include <spdlog/spdlog.h>
#include <stb_image.h>

#include "engine/render/asset_files.h"
#include "engine/render/gl.h"

namespace eng {

namespace fs = std::filesystem;

TextureCache::TextureCache(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

TextureCache::~TextureCache() {
    for (auto& [file, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const TextureCache::Texture& TextureCache::texture(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    // Entered before loading, so a file that fails keeps id 0 and later calls return at the lookup
    // above without trying again. A std::map never moves its entries, so references given out stay
    // good.
    Texture& t = textures_[file];
    const fs::path path = findAssetFile(roots_, file);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = path.empty() ? nullptr : stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        spdlog::warn("texture {} {}; drawn without it", file, path.empty() ? "is missing" : stbi_failure_reason());
        return t;
    }
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    stbi_image_free(pixels);
    return t;
}

}  // namespace eng
