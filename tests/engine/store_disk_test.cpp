// A data folder on a small tmpfs: full, or remounted read-only, while the game runs. Mounting needs
// root; elsewhere these tests skip.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/store/store.h"
#include "tests/engine/store_helpers.h"

namespace {

using eng::Store;
using namespace storetest;

class SmallDisk {
public:
    SmallDisk() {
        if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=512k") == 0)
            mounted_ = true;
        else
            error_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    const TempDir& dir() const { return dir_; }
    fs::path file() const { return dir_.file(); }
    // Fills what space is left, but for `leave` bytes.
    void fill(size_t leave = 0) {
        std::ofstream out(dir_.path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (free() >= leave + block.size() && out.write(block.data(), block.size())) out.flush();
    }
    size_t free() const { return fs::space(dir_.path()).available; }
    void unfill() { fs::remove(dir_.path() / "filler"); }
    bool setReadOnly(bool ro) {
        return mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | (ro ? MS_RDONLY : 0), "size=512k") == 0;
    }

private:
    TempDir dir_;
    bool mounted_ = false;
    std::string error_;
};

#define NEED_MOUNT(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << (disk).error()

// What another program reading the file sees: the last commit, whole.
void expectCommitted(const fs::path& file, int coins, int frames) {
    Db db = openDb(file);
    EXPECT_EQ(query(db.get(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(query(db.get(), "SELECT value FROM entries WHERE key = 'coins'"), std::to_string(coins));
    EXPECT_EQ(query(db.get(), "SELECT count(*) FROM entries WHERE key LIKE 'seen.%'"), std::to_string(frames));
}

// A frame of play that changes a value and adds a key, then the end-of-frame flush.
void playFrame(Store& s, int n) {
    s.setInt("coins", n);
    s.setInt("seen." + std::to_string(n), n);
    s.flush();
}

// A frame of play that adds a longer key: the file must grow.
void growFrame(Store& s, int n) {
    s.setInt("coins", n);
    s.setInt("seen." + std::to_string(n) + std::string(200, '.'), n);
    s.flush();
}

TEST(StoreDisk, FullFolderKeepsTheGameGoingAndCommitsWhenSpaceReturns) {
    SmallDisk disk;
    NEED_MOUNT(disk);
    LogCapture log;
    Store s(disk.dir().path());
    playFrame(s, 1);
    disk.fill();
    // The log's own room is given back first; then nothing fits.
    int n = 2;
    for (; n < 1000 && !s.dirty(); ++n) growFrame(s, n);
    ASSERT_TRUE(s.dirty()) << "a full disk took 200 kilobytes";
    const int saved = n - 2;
    for (; n <= 1100; ++n) growFrame(s, n);
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.getInt("coins"), 1100);  // the game reads what it wrote
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_TRUE(s.takeNotice());
    EXPECT_FALSE(s.takeNotice());
    expectCommitted(disk.file(), saved, saved);

    disk.unfill();
    growFrame(s, 1101);
    EXPECT_FALSE(s.dirty());
    expectCommitted(disk.file(), 1101, 1101);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// With little room left, the log of commits would fill the disk and every later commit fail: a
// commit that finds the disk full folds the log into the file, empties it and tries again, so
// every frame is still saved.
TEST(StoreDisk, NearlyFullDiskStillSavesEveryFrame) {
    SmallDisk disk;
    NEED_MOUNT(disk);
    LogCapture log;
    Store s(disk.dir().path());
    s.setInt("unlocklevel", 1);
    s.flush();
    disk.fill(150 << 10);
    for (int n = 1; n <= 2000; ++n) {
        s.setInt("coins", n * 10);
        s.setInt("unlocklevel", n / 100);
        s.flush();
        ASSERT_FALSE(s.dirty()) << "frame " << n << " was not saved";
    }
    EXPECT_THAT(log.warnings(), ::testing::IsEmpty());
    EXPECT_FALSE(s.takeNotice());
    Db db = openDb(disk.file());
    EXPECT_EQ(query(db.get(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(query(db.get(), "SELECT value FROM entries WHERE key = 'coins'"), "20000");
    EXPECT_EQ(query(db.get(), "SELECT value FROM entries WHERE key = 'unlocklevel'"), "20");
}

// Linux refuses to make a mount read-only while a file on it is open for writing, so a folder that
// turns read-only under a running game is the file size limit of StoreCommitFailure; here the
// folder is read-only from the start, under a name SQLite's URIs would misread unescaped.
TEST(StoreDisk, StoreOnAReadOnlyFolderStillReadsTheSavedProgress) {
    SmallDisk disk;
    NEED_MOUNT(disk);
    const fs::path folder = disk.dir().path() / "a b?c#d%41 é";
    {
        Store s(folder);
        playFrame(s, 7);
    }
    ASSERT_TRUE(disk.setReadOnly(true));
    LogCapture log;
    {
        Store s(folder);
        EXPECT_FALSE(s.movedAside());
        EXPECT_EQ(s.getInt("coins"), 7);
        playFrame(s, 8);
        EXPECT_EQ(s.getInt("coins"), 8);
        EXPECT_TRUE(s.takeNotice());
    }
    EXPECT_FALSE(log.warnings().empty());
    ASSERT_TRUE(disk.setReadOnly(false));
    expectCommitted(folder / "settings.db", 7, 1);
}

}  // namespace

namespace {

class WorkingDir {
public:
    explicit WorkingDir(const fs::path& p) : old_(fs::current_path()) { fs::current_path(p); }
    ~WorkingDir() { fs::current_path(old_); }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    fs::path old_;
};

// A folder named on the command line is that folder, whatever its name: SQLite's URI names
// ("file:...?...") included, relative to the working folder.
TEST(StoreFolder, OddFolderNamesAreFoldersLikeAnyOther) {
    const char* names[] = {"with spaces", "quotes \"double\" and 'single'", "unicode é ü 農場 🚜",
                           "-leading-dash", "file:x?mode=memory", "file:other.db?vfs=unix-none", "100%25 #1"};
    TempDir dir;
    WorkingDir cwd(dir.path());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        {
            Store s(name);
            s.setInt("coins", 5);
        }
        EXPECT_TRUE(fs::is_regular_file(dir.path() / name / "settings.db"));
        EXPECT_EQ(Store(name).getInt("coins"), 5);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              std::ssize(names));
}

}  // namespace
