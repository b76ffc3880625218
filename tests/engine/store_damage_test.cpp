// Damaged store files found at start: each is kept as found beside a fresh store, and the player is
// told once. (Garbage, truncation, a bad free list, other tables and an empty file are in
// store_test.cpp.)

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/store/store.h"
#include "tests/engine/store_helpers.h"

namespace {

using eng::Store;
using namespace storetest;
using ::testing::HasSubstr;

fs::path sideFile(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

struct Files {
    std::string db, wal;
};

// The files of a store while it is open: its last commit is in the log only.
Files openStoreFiles(const TempDir& dir) {
    Store s(dir.path());
    for (int n = 0; n < 300; ++n) s.setInt("level." + std::to_string(n), n);
    s.setInt("coins", 120);
    s.flush();
    return {readBytes(dir.file()), readBytes(sideFile(dir.file(), "-wal"))};
}

// A closed store of several pages.
void writeStore(const TempDir& dir) {
    Store s(dir.path());
    for (int n = 0; n < 2000; ++n) s.setInt("level." + std::to_string(n), n);
}

// Another program's file in the middle of a transaction, as a killed process leaves it: its
// uncommitted pages are in the file, their old contents in a hot -journal.
void writeHotJournal(const TempDir& d) {
    exec(d.file(),
         "PRAGMA journal_mode=DELETE; CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
         " INSERT INTO photos SELECT i, zeroblob(500) FROM n");
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(d.file().c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE photos SET data = randomblob(500)", nullptr, nullptr, nullptr);
        _exit(0);  // without committing or closing: the pages spilt into the file stay there
    }
    int status = 0;
    waitpid(child, &status, 0);
}

void overwrite(const fs::path& file, size_t offset, const std::string& bytes) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(StoreDamage, DamagedFilesAreKeptAsFoundAndThePlayerIsToldOnce) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> make;
    };
    const Case cases[] = {
        {"one page overwritten",
         [](const TempDir& d) {
             writeStore(d);
             overwrite(d.file(), 2 * 4096, std::string(4096, 'Z'));
         }},
        {"header of another format",
         [](const TempDir& d) {
             writeStore(d);
             overwrite(d.file(), 0, std::string("SQLite format 2\0", 16));
         }},
        {"header with an impossible page size",
         [](const TempDir& d) {
             writeStore(d);
             overwrite(d.file(), 16, std::string("\0\3", 2));
         }},
        {"log without its database",
         [](const TempDir& d) {
             const Files f = openStoreFiles(d);
             fs::remove(d.file());
             writeBytes(sideFile(d.file(), "-wal"), f.wal);
         }},
        {"log beside an empty database",
         [](const TempDir& d) {
             const Files f = openStoreFiles(d);
             writeBytes(d.file(), "");
             writeBytes(sideFile(d.file(), "-wal"), f.wal);
         }},
        {"a damaged page and a stale log index",
         [](const TempDir& d) {
             writeStore(d);
             overwrite(d.file(), 2 * 4096, std::string(4096, 'Z'));
             writeBytes(sideFile(d.file(), "-shm"), std::string(32768, '\x5a'));
         }},
        {"another program's file with a hot journal", writeHotJournal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        std::vector<std::pair<const char*, std::optional<std::string>>> found;
        for (const char* s : {"", "-wal", "-shm", "-journal"}) {
            const fs::path p = sideFile(dir.file(), s);
            found.emplace_back(s, fs::exists(p) ? std::optional(readBytes(p)) : std::nullopt);
        }
        LogCapture log;
        {
            Store s(dir.path());
            ASSERT_TRUE(s.movedAside());
            for (const auto& [suffix, bytes] : found) {
                const fs::path moved = sideFile(*s.movedAside(), suffix);
                EXPECT_EQ(fs::exists(moved), bytes.has_value()) << moved;
                EXPECT_TRUE(readBytes(moved) == bytes.value_or("")) << moved << " differs from what was found";
            }
            const auto warnings = log.warnings();
            EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                    [&](const std::string& w) { return w.find(s.movedAside()->string()) != w.npos; }),
                      1);
            const auto notice = s.takeNotice();
            ASSERT_TRUE(notice);
            EXPECT_THAT(*notice, HasSubstr(s.movedAside()->filename().string()));
            EXPECT_FALSE(s.takeNotice());
            EXPECT_FALSE(s.hasKey("coins"));
            EXPECT_FALSE(s.hasKey("level.0"));
            s.setInt("coins", 5);
        }
        Store next(dir.path());
        EXPECT_FALSE(next.movedAside());
        EXPECT_FALSE(next.takeNotice());
        EXPECT_EQ(next.getInt("coins"), 5);
    }
}

// The -shm file is only an index of the log, rebuilt by the first connection: a stale or foreign
// one is no damage, and the commits in the log are all there.
TEST(StoreDamage, StaleLogIndexIsRebuiltAndNothingIsLost) {
    struct Case {
        const char* name;
        std::function<std::string()> shm;
    };
    const Case cases[] = {
        {"garbage", [] { return std::string(32768, '\xff'); }},
        {"zeros", [] { return std::string(32768, '\0'); }},
        {"short", [] { return std::string("x"); }},
        {"another store's",
         [] {
             TempDir other;
             Store s(other.path());
             s.setInt("coins", 999);
             s.flush();
             return readBytes(sideFile(other.file(), "-shm"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const Files f = openStoreFiles(dir);
        writeBytes(dir.file(), f.db);
        writeBytes(sideFile(dir.file(), "-wal"), f.wal);
        writeBytes(sideFile(dir.file(), "-shm"), c.shm());
        LogCapture log;
        Store s(dir.path());
        EXPECT_FALSE(s.movedAside());
        EXPECT_FALSE(s.takeNotice());
        EXPECT_THAT(log.warnings(), ::testing::IsEmpty());
        EXPECT_EQ(s.getInt("coins"), 120);
        EXPECT_EQ(s.getInt("level.299"), 299);
        EXPECT_EQ(query(openDb(dir.file()).get(), "PRAGMA integrity_check"), "ok");
    }
}

}  // namespace
