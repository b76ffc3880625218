#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// O_NONBLOCK makes opening a FIFO with no writer return at once; the type is checked on the open
// descriptor, so a file swapped for another between a look and the open cannot slip past.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

std::string notRegular(mode_t mode) { return "is " + fileKindName(mode) + ", not a regular file"; }

}  // namespace

std::string fileKindName(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG: return "a regular file";
        case S_IFDIR: return "a folder";
        case S_IFIFO: return "a FIFO";
        case S_IFCHR: return "a character device";
        case S_IFBLK: return "a block device";
        case S_IFSOCK: return "a socket";
        default: return "not a file";
    }
}

FileHandle& FileHandle::operator=(FileHandle&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FileText readRegularFile(const std::filesystem::path& path, size_t maxBytes) {
    FileText out;
    const FileHandle fd(::open(path.c_str(), O_RDONLY | kOpenFlags));
    if (!fd) {
        out.status = errno == ENOENT ? FileText::Status::Missing : FileText::Status::Unreadable;
        out.error = std::strerror(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return out.error = std::strerror(errno), out;
    if (!S_ISREG(st.st_mode)) return out.status = FileText::Status::NotRegular, out.error = notRegular(st.st_mode), out;
    // The size the file claims only sizes the buffer; reading stops one byte past the bound, so a
    // file that grows while it is read is still caught.
    const size_t claimed = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    if (claimed > maxBytes) {
        out.status = FileText::Status::TooLarge;
        out.error = "is " + std::to_string(claimed) + " bytes, over the limit of " + std::to_string(maxBytes);
        return out;
    }
    std::string text(std::min(claimed, maxBytes) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() > maxBytes) break;
            text.resize(std::min(maxBytes + 1, text.size() * 2));
        }
        const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return out.error = std::strerror(errno), out;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) {
        out.status = FileText::Status::TooLarge;
        out.error = "is over the limit of " + std::to_string(maxBytes) + " bytes";
        return out;
    }
    text.resize(got);
    out.status = FileText::Status::Ok;
    out.text = std::move(text);
    return out;
}

FileHandle openRegularForWriting(const std::filesystem::path& path, bool append, std::string& error) {
    FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | kOpenFlags | (append ? O_APPEND : 0), 0644));
    if (!fd) {
        // A FIFO without a reader refuses a non-blocking writer; a folder refuses any writer.
        error = errno == ENXIO ? notRegular(S_IFIFO) : errno == EISDIR ? notRegular(S_IFDIR) : std::strerror(errno);
        return {};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return error = std::strerror(errno), FileHandle();
    if (!S_ISREG(st.st_mode)) return error = notRegular(st.st_mode), FileHandle();
    // Emptied only once it is known to be a regular file; blocking again from here on, as writes
    // to a regular file never wait for a reader.
    if (!append && ::ftruncate(fd.get(), 0) != 0) return error = std::strerror(errno), FileHandle();
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace eng
