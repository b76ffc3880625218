// Store files the game did not make as they are: another program's database, a table of another
// shape, keys that are no text. A file the game cannot safely write to is kept as found beside a
// fresh store and the player is told once; a row alone that is bad is skipped.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "engine/store/store.h"
#include "tests/engine/store_helpers.h"

namespace {

using eng::Store;
using namespace storetest;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each of these would refuse the game's writes for ever, change them, or mix the game's table into
// another program's file.
TEST(StoreForeign, FilesOfAnotherShapeAreKeptAsFoundAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        const char* sql;
        const char* finding;
    };
    const Case cases[] = {
        {"other column types",
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;",
         "its table has another shape"},
        {"an extra NOT NULL column",
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL,"
         " owner TEXT NOT NULL) WITHOUT ROWID;",
         "its table has another shape"},
        {"a CHECK",
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL"
         " CHECK(value < 100)) WITHOUT ROWID;",
         "its table has another shape"},
        {"keys that may be NULL, and one that is",
         "CREATE TABLE entries(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value NOT NULL);"
         "INSERT INTO entries VALUES (NULL, 1, 5), ('coins', 1, 40);",
         "its table has another shape"},
        {"a rowid table", "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL);",
         "its table has another shape"},
        {"a trigger",
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
         "CREATE TRIGGER no_writes BEFORE UPDATE ON entries BEGIN SELECT RAISE(ABORT, 'read only'); END;",
         "it holds trigger no_writes"},
        {"an index", "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
                     "CREATE INDEX by_value ON entries(value);",
         "it holds index by_value"},
        {"another program's tables beside the game's",
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
         "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB);",
         "it holds table photos"},
        {"another program's database", "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB);"
                                       "CREATE VIEW recent AS SELECT id FROM photos;",
         "it holds table photos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        exec(dir.file(), c.sql);
        exec(dir.file(), "PRAGMA journal_mode=DELETE");
        const std::string original = readBytes(dir.file());
        LogCapture log;
        {
            Store s(dir.path());
            ASSERT_TRUE(s.movedAside());
            EXPECT_TRUE(readBytes(*s.movedAside()) == original) << "the file was altered";
            EXPECT_THAT(log.warnings(), Contains(AllOf(HasSubstr(dir.file().string()), HasSubstr(c.finding))));
            ASSERT_TRUE(s.takeNotice());
            EXPECT_FALSE(s.takeNotice());
            for (int n = 0; n < 3; ++n) {
                s.setInt("coins", 150 + n);
                s.flush();
                EXPECT_FALSE(s.dirty());
            }
        }
        EXPECT_EQ(log.warnings().size(), 2u);  // what was found, and where it went
        Store next(dir.path());
        EXPECT_FALSE(next.movedAside());
        EXPECT_FALSE(next.takeNotice());
        EXPECT_EQ(next.getInt("coins"), 152);
    }
}

// A key stored as a blob, or as text with a NUL inside, is no key the game wrote: it never stands
// in for the game's own "coins".
TEST(StoreForeign, KeysThatAreNoPlainTextAreSkippedOrKeptApart) {
    TempDir dir;
    {
        Store s(dir.path());
        s.setInt("coins", 5000);
    }
    exec(dir.file(),
         "INSERT INTO entries VALUES (x'636f696e7300', 1, 7), (x'', 1, 8), (CAST(x'636f696e7300' AS TEXT), 1, 9)");
    LogCapture log;
    Store s(dir.path());
    EXPECT_FALSE(s.movedAside());
    EXPECT_EQ(s.getInt("coins"), 5000);
    EXPECT_EQ(s.getInt(std::string("coins\0", 6)), 9);
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("ignored 2 unreadable entries")));
    s.setInt("coins", 5001);
    s.flush();
    EXPECT_EQ(Store(dir.path()).getInt("coins"), 5001);
}

// Another program holding the store's write lock: frames never wait for it, the changes stay
// pending with one warning, and they are saved once it lets go.
TEST(StoreForeign, AnotherProgramsWriteLockIsNeverWaitedFor) {
    TempDir dir;
    Store s(dir.path());
    s.setInt("coins", 1);
    s.flush();
    Db other = openDb(dir.file());
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 2; n <= 5; ++n) {
        s.setInt("coins", n);
        s.flush();
    }
    // Waiting out a busy timeout even once would take seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_TRUE(s.takeNotice());
    ASSERT_EQ(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    s.flush();
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(query(other.get(), "SELECT value FROM entries WHERE key = 'coins'"), "5");
}

// Something other than a regular file where the store or a side file belongs is left exactly as
// it is, without waiting on it, and the game keeps its progress in memory.
TEST(StoreForeign, SpecialFilesInTheStoresPlaceAreLeftAlone) {
    struct Case {
        const char* suffix;
        const char* kind;  // "fifo", "folder" or "device"
    };
    const Case cases[] = {{"", "fifo"}, {"", "device"}, {"-wal", "fifo"}, {"-shm", "fifo"},
                          {"-journal", "folder"}, {"-shm", "device"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("settings.db") + c.suffix + " a " + c.kind);
        TempDir dir;
        const fs::path odd = dir.file().string() + c.suffix;
        if (std::string_view(c.kind) == "fifo") {
            ASSERT_EQ(mkfifo(odd.c_str(), 0644), 0);
        }
        if (std::string_view(c.kind) == "folder") fs::create_directory(odd);
        if (std::string_view(c.kind) == "device") fs::create_symlink("/dev/zero", odd);
        LogCapture log;
        {
            Store s(dir.path());
            EXPECT_FALSE(s.movedAside());
            EXPECT_TRUE(s.takeNotice());
            s.setInt("coins", 3);
            s.flush();
            EXPECT_EQ(s.getInt("coins"), 3);
        }
        EXPECT_THAT(log.warnings(), Contains(HasSubstr("not a regular file")));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// Files past the store's size bound are no store of this game's; reading them would take its memory.
TEST(StoreForeign, AHugeFileIsKeptAsFoundAndNotRead) {
    TempDir dir;
    {
        Store s(dir.path());
        s.setInt("coins", 1);
    }
    exec(dir.file(), "PRAGMA journal_mode=DELETE");
    fs::resize_file(dir.file(), (64 << 20) + 4096);
    writeBytes(dir.file().string() + "-journal", "a journal beside it");
    LogCapture log;
    Store s(dir.path());
    ASSERT_TRUE(s.movedAside());
    EXPECT_EQ(fs::file_size(*s.movedAside()), (64u << 20) + 4096);
    EXPECT_EQ(readBytes(s.movedAside()->string() + "-journal"), "a journal beside it");
    EXPECT_THAT(log.warnings(), Contains(HasSubstr("over the store's limit")));
    EXPECT_FALSE(s.hasKey("coins"));
}

}  // namespace
