/*
 * Looks a relative name up in each root in turn; the first regular file wins.
 */
#include "engine/render/asset_files.h"

namespace eng {

namespace fs = std::filesystem;

fs::path findAssetFile(const std::vector<fs::path>& roots, const std::string& file) {
    const fs::path relative(file);
    if (file.empty() || relative.is_absolute() || relative.has_root_name()) return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    for (const auto& root : roots) {
        // With an error code, an unreadable root counts as a miss instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(root / relative, ec)) return root / relative;
    }
    return {};
}

}  // namespace eng
