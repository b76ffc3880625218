#pragma once
// Reading and writing the game's own files (scenes, prefabs, manifests, scripts, settings) safely:
// only regular files, opened without blocking, so a FIFO, a folder or a device in a file's place is
// refused at once instead of hanging the game or reading without end, and never more than a
// bound, whatever size the file claims.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

struct FileText {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Unreadable;
    std::string text;   // the whole file, when Ok
    std::string error;  // otherwise, short and without the path: "is a FIFO, not a regular file"
    bool ok() const { return status == Status::Ok; }
};

// The file's bytes, at most `maxBytes` of them; a larger file is TooLarge.
FileText readRegularFile(const std::filesystem::path& path, size_t maxBytes);

// What a file of that mode is, for messages: "a folder", "a FIFO", "a character device"...
std::string fileKindName(unsigned mode);

// An open file descriptor, closed with its owner.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& o) noexcept;
    ~FileHandle();
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens `path` for writing (created with mode 0644 when missing) without blocking, and only when it
// is a regular file; `error` says why not. `append` adds to the end, else the file is emptied.
FileHandle openRegularForWriting(const std::filesystem::path& path, bool append, std::string& error);

// Writes all of `bytes`; false (errno set) when the system took less.
bool writeAll(int fd, std::string_view bytes);

}  // namespace eng
