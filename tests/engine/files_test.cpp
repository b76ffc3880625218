// The game's own files are read only when they are regular files, within a bound, and without
// waiting: whatever stands in a file's place (a FIFO nobody writes to, a folder, /dev/zero) is
// refused at once with what it is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/files.h"

namespace {

namespace fs = std::filesystem;
using eng::FileText;
using ::testing::HasSubstr;

// Each case gets a Folder of its own, so nothing left by one case can stand in the way of the
// next.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "furrowline-files-XXXXXX").string();
        // mkdtemp writes the final name over the six X's, so it needs a writable buffer that ends
        // in them; path then takes a copy.
        path = mkdtemp(pattern.data());
    }
    // remove_all deletes links themselves and does not follow them, so the cases that link to
    // /dev/zero or /proc leave those targets alone.
    ~Folder() { fs::remove_all(path); }
};

// The stream is a temporary, so the file is flushed and closed before this returns. Empty text
// still creates the file, and an existing one is truncated.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(Files, OnlyRegularFilesWithinTheBoundAreRead) {
    struct Case {
        const char* name;
        // Called with a path where nothing exists yet; it may leave the place empty, as "nothing
        // there" does.
        std::function<void(const fs::path&)> make;  // what stands at the path
        FileText::Status status;
        const char* says;  // in the message, or the text read
    };
    // The bound is inclusive: 64 bytes are read and 65 are refused with their size. The /proc file
    // reports size 0, so a check of the reported size alone would let it through; its bound has to
    // hold on the bytes actually read.
    const Case cases[] = {
        {"a regular file", [](const fs::path& p) { writeText(p, "hello"); }, FileText::Status::Ok, "hello"},
        {"an empty file", [](const fs::path& p) { writeText(p, ""); }, FileText::Status::Ok, ""},
        {"exactly the bound", [](const fs::path& p) { writeText(p, std::string(64, 'x')); }, FileText::Status::Ok,
         "xxxx"},
        {"one byte past the bound", [](const fs::path& p) { writeText(p, std::string(65, 'x')); },
         FileText::Status::TooLarge, "is 65 bytes, over the limit of 64"},
        {"nothing there", [](const fs::path&) {}, FileText::Status::Missing, "No such file"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
         FileText::Status::Missing, "No such file"},
        {"a link to a regular file",
         [](const fs::path& p) {
             // The target lies beside the link, in the same Folder, and goes away with it.
             writeText(p.string() + ".real", "linked");
             fs::create_symlink(p.string() + ".real", p);
         },
         FileText::Status::Ok, "linked"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, FileText::Status::NotRegular,
         "is a folder, not a regular file"},
        {"a FIFO nobody writes to", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         FileText::Status::NotRegular, "is a FIFO, not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         FileText::Status::NotRegular, "is a character device, not a regular file"},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         FileText::Status::NotRegular, "is a character device, not a regular file"},
        {"a file of the system whose size reads 0 (/proc)",
         [](const fs::path& p) { fs::create_symlink("/proc/self/maps", p); }, FileText::Status::TooLarge,
         "over the limit of 64 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder dir;
        const fs::path file = dir.path / "f";
        c.make(file);
        // An ordinary blocking open of a FIFO waits for a writer, and /dev/zero has no end, so a
        // reader without these refusals would hang here instead of failing.
        const FileText got = eng::readRegularFile(file, 64);
        EXPECT_EQ(got.status, c.status) << got.error;
        EXPECT_THAT(got.ok() ? got.text : got.error, HasSubstr(c.says));
    }
}

TEST(Files, WritingGoesOnlyToRegularFiles) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* refused;  // null: written
    };
    const Case cases[] = {
        {"a new file", [](const fs::path&) {}, nullptr},
        {"an existing file", [](const fs::path& p) { writeText(p, "old "); }, nullptr},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a regular file"},
        {"a FIFO nobody reads", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         "is a FIFO, not a regular file"},
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "is a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        // Both modes run on a freshly made file, so the second does not see what the first wrote.
        for (const bool append : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (append ? ", appending" : ", replacing"));
            Folder dir;
            const fs::path file = dir.path / "f";
            c.make(file);
            // Must be asked before opening, because opening creates the file when it is new.
            const bool existed = fs::exists(file);
            std::string error;
            const eng::FileHandle fd = eng::openRegularForWriting(file, append, error);
            if (c.refused) {
                EXPECT_FALSE(fd);
                // The message is compared whole, and openRegularForWriting gives it without the
                // path.
                EXPECT_EQ(error, c.refused);
                continue;
            }
            ASSERT_TRUE(fd) << error;
            EXPECT_TRUE(eng::writeAll(fd.get(), "new"));
            // Read back while fd is still open, so writeAll may not leave bytes waiting in a
            // buffer. Over "old ", appending gives "old new" and replacing gives "new"; a new file
            // holds "new" either way.
            EXPECT_EQ(eng::readRegularFile(file, 64).text, append && existed ? "old new" : "new");
        }
    }
}

}  // namespace
