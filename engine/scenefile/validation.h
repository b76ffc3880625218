#pragma once
// What `furrowline validate` does: load the content's assets and the build's scenes, with every
// check of the loader and the registered scene checks, and gather all the problems.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scenefile/problems.h"

namespace eng {

struct ValidationResult {
    size_t scenes = 0;  // scenes looked at
    ProblemList problems;
};

// The named build scenes, or all of them when none is named. A scene whose file is missing is a
// problem; its checks run only once it loads cleanly, so they never report what the loader did.
ValidationResult validateContent(const std::filesystem::path& contentDir, const std::vector<std::string>& scenes);

}  // namespace eng
