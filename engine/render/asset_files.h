#pragma once
// Where the file an asset names is: the first asset folder that has it. Names are paths relative
// to an asset folder; an absolute path or one that climbs out with ".." finds nothing.

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Empty when no folder has the file or the name is not allowed.
std::filesystem::path findAssetFile(const std::vector<std::filesystem::path>& roots, const std::string& file);

}  // namespace eng
