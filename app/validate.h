#pragma once
// `furrowline validate [SCENE...] [--content DIR]`: loads the build's scenes (all of them unless
// named) with the content's assets, runs every check of the loader and every registered scene
// check, and prints every problem.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Prints warnings and problems to `out`, then a summary line. Returns the exit code: 1 when there
// are problems, 0 otherwise (warnings alone do not fail).
int runValidate(const std::vector<std::string>& scenes, const std::filesystem::path& contentDir, std::ostream& out);

}  // namespace app
