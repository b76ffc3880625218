/*
 * Keeps assets in one map by kind and name.
 */
#include "engine/core/assets.h"

namespace eng {

void AssetLibrary::add(const char* kind, std::shared_ptr<const Asset> asset) {
    auto key = std::make_pair(std::string(kind), asset->name);
    // A later asset of the same kind and name replaces the earlier one.
    assets_[std::move(key)] = std::move(asset);
}

std::shared_ptr<const Asset> AssetLibrary::find(std::string_view kind, std::string_view name) const {
    auto it = assets_.find(std::make_pair(kind, name));
    return it == assets_.end() ? nullptr : it->second;
}

}  // namespace eng
