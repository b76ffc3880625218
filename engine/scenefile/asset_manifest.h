#pragma once
// The asset library of the content: every content/assets/*.json manifest, each
//   {"sprites": {"Heart": {"texture": "textures/heart.png"}}, "materials": {...}, "audio": {...},
//    "meshes": {...}, "clips": {...}}
// with the fields of the structs in engine/core/assets.h. A file an asset names that is not there
// yet is a warning, not an error: the manifests come before the content.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/scenefile/problems.h"

namespace eng {

// All manifests in contentDir/assets, in name order. A missing assets folder is an empty library.
std::shared_ptr<AssetLibrary> loadAssetLibrary(const std::filesystem::path& contentDir, ProblemList& problems);
void loadAssetManifest(const std::filesystem::path& file, const std::filesystem::path& contentDir,
                       AssetLibrary& library, ProblemList& problems);

// How a content file is named in problems: relative to the content folder's parent
// ("content/scenes/Menu.json"), or as given when it lies elsewhere.
std::string contentLabel(const std::filesystem::path& contentDir, const std::filesystem::path& file);

// The manifest files of contentDir/assets, or the prefab files of contentDir/prefabs, by name.
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& dir);

}  // namespace eng
