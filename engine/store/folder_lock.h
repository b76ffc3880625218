#pragma once
// One game to a data folder: two games committing to one store would each overwrite the other's
// progress without a word. The first holds an exclusive lock on the folder's lock file for as long
// as it runs; the operating system lets go of it however the process ends, a kill included.

#include <filesystem>

#include "engine/core/fault.h"
#include "engine/core/files.h"

namespace eng {

class FolderLock {
public:
    static constexpr const char* kFileName = "furrowline.lock";

    // Takes the folder's lock (making the folder when needed), or throws Fatal naming the process
    // that holds it. A folder where no lock file can be made (read-only) is taken unlocked: the
    // store cannot write there either.
    explicit FolderLock(const std::filesystem::path& dir);

private:
    FileHandle file_;
};

}  // namespace eng
