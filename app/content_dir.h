#pragma once
// Where the game's content (scenes, prefabs, assets) is: the folder a player or a test names
// (--content, then $FURROWLINE_CONTENT), else share/furrowline/content beside the executable's
// own folder. That one rule serves an installed game (PREFIX/games/furrowline with
// PREFIX/share/furrowline/content) and the build tree, which CMake lays out the same way with a
// link to the source tree's content.

#include <filesystem>

namespace app {

// The folder the running executable is in.
std::filesystem::path executableDir();

// `named` when given, else $FURROWLINE_CONTENT when set, else the folder beside the executable.
// Throws with a line that says where it looked when that folder holds no scenes.
std::filesystem::path contentDir(const std::filesystem::path& named = {});

}  // namespace app
