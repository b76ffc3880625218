/*
 * Claims a data folder for one process through a non-waiting flock on a file inside it. The winner
 * then writes its process id there, which a later contender reads only to word its error; the lock
 * alone decides. Failures other than a held lock are logged and leave file_ unset.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include <spdlog/spdlog.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The holder's process id, as it wrote it; empty when it cannot be read.
std::string holder(const fs::path& file) {
    const FileText text = readRegularFile(file, 64);
    int pid = 0;
    const char* end = text.text.data() + text.text.size();
    const auto [at, ec] = std::from_chars(text.text.data(), end, pid);
    // Parsing stops at the first non-digit, so "4321\n" yields "4321"; a contender may also read
    // the file just after truncation and get nothing.
    return text.ok() && ec == std::errc() && pid > 0 ? std::to_string(pid) : std::string();
}

}  // namespace

FolderLock::FolderLock(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path path = dir / kFileName;
    // A child program inheriting the descriptor would keep the lock alive, hence O_CLOEXEC;
    // O_NONBLOCK stops a FIFO from hanging the read-only open.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    FileHandle fd(::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644));
    if (!fd) fd = FileHandle(::open(path.c_str(), O_RDONLY | kFlags));  // a read-only folder's own
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        spdlog::warn("cannot lock the data folder {}: {}", dir.string(),
                     fd ? "its lock file is " + fileKindName(st.st_mode) : std::string(std::strerror(errno)));
        return;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            spdlog::warn("cannot lock the data folder {}: {}", dir.string(), std::strerror(errno));
            return;
        }
        const std::string pid = holder(path);
        throw Fatal("the data folder " + dir.string() + " is in use by another Furrowline" +
                    (pid.empty() ? "" : " (process " + pid + ")"));
    }
    // Ours now: whoever held it before (a killed game) left its number behind.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating before the lock is held would erase the holder's id.
    if (::ftruncate(fd.get(), 0) != 0 || !writeAll(fd.get(), pid)) spdlog::debug("cannot write {}", path.string());
    file_ = std::move(fd);
}

}  // namespace eng
