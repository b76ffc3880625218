/*
 * Settles on one candidate folder, then tests it once: a named folder or variable that fails the
 * test throws and does not fall through to the next source.
 */
#include "app/content_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace app {

namespace fs = std::filesystem;

fs::path executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("cannot find the furrowline executable: /proc/self/exe: " + ec.message());
    return self.parent_path();
}

fs::path contentDir(const fs::path& named) {
    fs::path dir = named;
    const char* from = "--content";
    if (dir.empty()) {
        const char* env = std::getenv("FURROWLINE_CONTENT");
        from = "FURROWLINE_CONTENT";
        // A variable set to nothing counts as unset.
        if (env && *env) {
            dir = env;
        } else {
            // For PREFIX/games/furrowline, executableDir() is PREFIX/games, and its parent leads
            // to PREFIX/share.
            dir = executableDir().parent_path() / "share" / "furrowline" / "content";
            from = "the folder beside the executable";
        }
    }
    std::error_code ec;
    if (!fs::is_directory(dir / "scenes", ec))
        throw std::runtime_error("no game content at " + dir.string() + " (" + from +
                                 "); name the content folder with --content DIR or FURROWLINE_CONTENT");
    return dir;
}

}  // namespace app
