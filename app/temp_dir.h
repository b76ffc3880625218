#pragma once
// A run's own store folder, made fresh under the system's temporary folder and removed with
// everything in it when the run is over; for runs whose progress is no player's.

#include <filesystem>
#include <string>

namespace app {

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& prefix = "furrowline");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

}  // namespace app
