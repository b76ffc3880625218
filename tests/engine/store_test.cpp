/*
 * Checks eng::Store through its public calls against real SQLite files: typed reads, change
 * tracking, reloading, damage, failed commits, killed processes and the default folder. Values can
 * be read as soon as they are set and reach disk on flush() or when the store is destroyed, so
 * many tests keep the writer in an inner scope and check with a second Store or a plain SQLite
 * connection. A TempDir is declared before the stores inside it, because its destructor deletes
 * the folder. LogCapture, FileSizeLimit and EnvVar change process-wide state and restore it on
 * destruction, so their scopes mark which steps run under the change.
 */
#include "engine/store/store.h"

#include "tests/engine/store_helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <bit>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace fs = std::filesystem;
using eng::Store;
using namespace storetest;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Comparing bit patterns lets a NaN equal itself and tells 0.0f from -0.0f, neither of which == on
// floats does.
uint32_t bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// Each case runs on a Store with no folder and on one that is closed and reopened; both must
// answer alike. Reading as the other type gives zero while hasKey stays true: after setInt("k",
// 7), getFloat("k") is 0.0f.
TEST(StoreTypes, ReadsFollowTheStoredType) {
    struct Case {
        const char* name;
        std::function<void(Store&)> write;
        bool has;
        int32_t i;
        float f;
    };
    const Case cases[] = {
        {"missing key", [](Store&) {}, false, 0, 0.0f},
        {"int", [](Store& s) { s.setInt("k", 7); }, true, 7, 0.0f},
        {"float", [](Store& s) { s.setFloat("k", 2.5f); }, true, 0, 2.5f},
        {"int overwritten by float",
         [](Store& s) {
             s.setInt("k", 7);
             s.setFloat("k", 2.5f);
         },
         true, 0, 2.5f},
        {"float overwritten by int",
         [](Store& s) {
             s.setFloat("k", 2.5f);
             s.setInt("k", -3);
         },
         true, -3, 0.0f},
        {"only another key",
         [](Store& s) {
             s.setInt("K", 5);
             s.setInt("k2", 5);
         },
         false, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto expect = [&](const Store& s) {
            EXPECT_EQ(s.hasKey("k"), c.has);
            EXPECT_EQ(s.getInt("k"), c.i);
            EXPECT_EQ(bits(s.getFloat("k")), bits(c.f));
        };
        Store memory;
        c.write(memory);
        expect(memory);
        TempDir dir;
        {
            Store disk(dir.path());
            c.write(disk);
        }
        expect(Store(dir.path()));
    }
}

// A change means another type or another bit pattern, not a value that compares unequal. Rewriting
// the same NaN is therefore clean, although NaN != NaN, while 0.0f to -0.0f is a change, although
// they compare equal.
TEST(StoreTypes, OnlyARealChangeMakesTheStoreDirty) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(Store&)> first, second;
        bool changed;
    };
    const Case cases[] = {
        {"same int", [](Store& s) { s.setInt("k", 4); }, [](Store& s) { s.setInt("k", 4); }, false},
        {"other int", [](Store& s) { s.setInt("k", 4); }, [](Store& s) { s.setInt("k", 5); }, true},
        {"same float", [](Store& s) { s.setFloat("k", .5f); }, [](Store& s) { s.setFloat("k", .5f); }, false},
        {"same NaN", [=](Store& s) { s.setFloat("k", nan); }, [=](Store& s) { s.setFloat("k", nan); }, false},
        {"NaN with another payload", [=](Store& s) { s.setFloat("k", nan); },
         [](Store& s) { s.setFloat("k", std::bit_cast<float>(0x7fc00001u)); }, true},
        {"0 then -0", [](Store& s) { s.setFloat("k", 0.0f); }, [](Store& s) { s.setFloat("k", -0.0f); },
         true},
        {"int 0 then float 0", [](Store& s) { s.setInt("k", 0); }, [](Store& s) { s.setFloat("k", 0.0f); },
         true},
        {"float 0 then int 0", [](Store& s) { s.setFloat("k", 0.0f); }, [](Store& s) { s.setInt("k", 0); },
         true},
        {"new key", [](Store& s) { s.setInt("k", 0); }, [](Store& s) { s.setInt("j", 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        c.first(s);
        // The key is new here, so even a first value of 0 counts as a change; a missing key must
        // not be mistaken for a stored 0.
        EXPECT_TRUE(s.dirty());
        s.flush();
        c.second(s);
        EXPECT_EQ(s.dirty(), c.changed);
        s.flush();
        // The first flush makes one commit, and the second adds another only if the second write
        // changed something. Stores without a folder count commits too.
        EXPECT_EQ(s.commitCount(), c.changed ? 2u : 1u);
    }
}

// Rows another tool wrote that are no int or float of this store: each is skipped, one warning
// counts them, and the keys beside them load.
TEST(StoreTypes, UnreadableRowsAreSkippedWithOneWarning) {
    TempDir dir;
    {
        Store s(dir.path());
        s.setInt("coins", 40);
        s.setFloat("Volume", 0.5f);
    }
    // Type 1 marks an int and 2 a float. 4294967296 is 2^32, one more than 32 bits can hold, and
    // -2147483649 is one below the smallest int32_t. A reader that merely truncated them to
    // int32_t would load 0 and 2147483647 instead of skipping the rows.
    exec(dir.file(),
         "INSERT INTO entries VALUES"
         "('unknown type', 3, 5), ('int past 32 bits', 1, 4294967296), ('int below 32 bits', 1, -2147483649),"
         "('int as text', 1, 'five'), ('int as real', 1, 2.5), ('float as blob', 2, x'00'),"
         "('float bits past 32', 2, 4294967296), ('float as text', 2, '0.5')");
    LogCapture log;
    Store s(dir.path());
    EXPECT_FALSE(s.movedAside());
    EXPECT_EQ(s.getInt("coins"), 40);
    EXPECT_EQ(s.getFloat("Volume"), 0.5f);
    for (const char* key : {"unknown type", "int past 32 bits", "int below 32 bits", "int as text", "int as real",
                            "float as blob", "float bits past 32", "float as text"})
        EXPECT_FALSE(s.hasKey(key)) << key;
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("ignored 8 unreadable entries in " + dir.file().string())));
}

TEST(StorePersistence, ValuesWrittenByOneStoreAreReadByTheNext) {
    const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -3.14159265f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0xffc12345u)};  // a negative NaN with a payload
    const std::string oddKey = "it's \"quoted\"; DROP TABLE entries; -- é";
    TempDir dir;
    {
        Store s(dir.path());
        for (size_t n = 0; n < std::size(ints); ++n) s.setInt("i" + std::to_string(n), ints[n]);
        for (size_t n = 0; n < std::size(floats); ++n) s.setFloat("f" + std::to_string(n), floats[n]);
        s.setInt(oddKey, 42);
        s.setInt("", 9);
    }  // no flush: closing the store saves it
    Store s(dir.path());
    EXPECT_FALSE(s.movedAside());
    for (size_t n = 0; n < std::size(ints); ++n) EXPECT_EQ(s.getInt("i" + std::to_string(n)), ints[n]) << n;
    for (size_t n = 0; n < std::size(floats); ++n)
        EXPECT_EQ(bits(s.getFloat("f" + std::to_string(n))), bits(floats[n])) << n;
    EXPECT_EQ(s.getInt(oddKey), 42);
    EXPECT_EQ(s.getInt(""), 9);

    // Readable with any SQLite tool: ints as INTEGER, floats as REAL.
    Db db = openDb(dir.file());
    EXPECT_EQ(query(db.get(), "SELECT typeof(value) FROM entries WHERE key = 'i1'"), "integer");
    EXPECT_EQ(query(db.get(), "SELECT typeof(value) FROM entries WHERE key = 'f2'"), "real");
    EXPECT_EQ(query(db.get(), "PRAGMA journal_mode"), "wal");
}

TEST(StorePersistence, RewritingTheSameValuesEveryFrameWritesNothing) {
    TempDir dir;
    Store s(dir.path());
    s.setInt("coins", 10);
    s.setFloat("volume", 0.5f);
    s.flush();
    ASSERT_EQ(s.commitCount(), 1u);

    // data_version moves when another connection commits, so it sees writes the counter might miss.
    Db observer = openDb(dir.file());
    const std::string before = query(observer.get(), "PRAGMA data_version");
    for (int frame = 0; frame < 100; ++frame) {
        s.setInt("coins", 10);
        s.setFloat("volume", 0.5f);
        s.flush();
    }
    EXPECT_EQ(s.commitCount(), 1u);
    EXPECT_EQ(query(observer.get(), "PRAGMA data_version"), before);

    // Two sets precede each flush but only coins differs, and the count still rises by exactly one
    // per frame: after frame 10 coins is 20 and commitCount() is 11.
    for (int frame = 1; frame <= 10; ++frame) {
        s.setInt("coins", 10 + frame);
        s.setFloat("volume", 0.5f);
        s.flush();
        EXPECT_EQ(s.commitCount(), 1u + frame);
    }
    EXPECT_NE(query(observer.get(), "PRAGMA data_version"), before);
    EXPECT_EQ(query(observer.get(), "SELECT value FROM entries WHERE key = 'coins'"), "20");
}

// Reads back fine, but the next page the store allocates would be one already in use.
void writeStoreWithBadFreeList(const TempDir& dir) {
    // The dropped scratch table is what creates free pages: its 20000-byte blob spans several
    // pages, which DROP TABLE hands to the free list. The entries table is created first, so its
    // root is page 2, right after the schema page.
    exec(dir.file(),
         "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT "
         "ROWID;"
         "INSERT INTO entries VALUES('k', 1, 5);"
         "CREATE TABLE scratch(x); INSERT INTO scratch VALUES(zeroblob(20000)); DROP TABLE scratch;");
    // Opening with in as well as out keeps the existing bytes; out alone would truncate the file.
    std::fstream f(dir.file(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(32);             // first free-list page, big-endian
    f.write("\0\0\0\2", 4);  // page 2: the entries table
}

// 2000 keys spread the table over many pages, so half the file lacks pages the rest refers to. The
// store is closed first, so that its rows are in the main file when that is cut.
void writeTruncatedStore(const TempDir& dir) {
    {
        Store s(dir.path());
        for (int n = 0; n < 2000; ++n) s.setInt("level." + std::to_string(n), n);
    }
    fs::resize_file(dir.file(), fs::file_size(dir.file()) / 2);
}

// Damage covers more than bad bytes: a sound database whose entries table has the wrong columns,
// or lacks the primary key, is set aside as well. The old file must survive byte for byte.
TEST(StoreDamage, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> make;
    };
    const Case cases[] = {
        {"garbage",
         [](const TempDir& d) { writeBytes(d.file(), std::string(5000, 'x') + "not a database"); }},
        {"truncated", writeTruncatedStore},
        {"free-page list into live data", writeStoreWithBadFreeList},
        {"table of another shape",
         [](const TempDir& d) {
             exec(d.file(),
                  "CREATE TABLE entries(name TEXT, score INTEGER); INSERT INTO entries VALUES('a', 1)");
         }},
        {"table without a key",
         [](const TempDir& d) {
             exec(d.file(), "CREATE TABLE entries(key, type, value); INSERT INTO entries VALUES('k', 1, 3)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        const std::string original = readBytes(dir.file());
        LogCapture log;
        {
            Store s(dir.path());
            ASSERT_TRUE(s.movedAside());
            EXPECT_TRUE(readBytes(*s.movedAside()) == original) << "moved file differs from the original";
            EXPECT_EQ(s.movedAside()->parent_path(), dir.path());
            EXPECT_THAT(log.warnings(),
                        Contains(AllOf(HasSubstr(dir.file().string()), HasSubstr(s.movedAside()->string()))));
            EXPECT_FALSE(s.hasKey("k"));
            EXPECT_FALSE(s.hasKey("level.0"));
            s.setInt("k", 5);
        }
        Store next(dir.path());
        EXPECT_FALSE(next.movedAside());
        EXPECT_EQ(next.getInt("k"), 5);
    }
}

TEST(StoreDamage, SideFilesMoveWithTheDamagedFile) {
    TempDir dir;
    writeBytes(dir.file(), std::string(5000, 'x'));
    // SQLite finds a database's log by appending -wal to its name, so a log left behind would sit
    // beside the new file although it belongs to the old one.
    writeBytes(dir.path() / "settings.db-wal", "old log");
    LogCapture log;
    Store s(dir.path());
    ASSERT_TRUE(s.movedAside());
    EXPECT_EQ(readBytes(s.movedAside()->string() + "-wal"), "old log");
    s.setInt("k", 1);
    s.flush();
    EXPECT_EQ(Store(dir.path()).getInt("k"), 1);
}

// Every round plants its junk over whatever the previous round left at the same path. The contents
// are compared only at the end, once later moves have had their chance to overwrite the earlier
// files.
TEST(StoreDamage, SecondDamagedFileNeverOverwritesTheFirst) {
    TempDir dir;
    LogCapture log;
    std::vector<std::pair<fs::path, std::string>> moved;
    for (const char* junk : {"first junk", "second junk", "third junk"}) {
        const std::string bytes = std::string(5000, '#') + junk;
        writeBytes(dir.file(), bytes);
        Store s(dir.path());
        ASSERT_TRUE(s.movedAside());
        moved.emplace_back(*s.movedAside(), bytes);
    }
    EXPECT_NE(moved[0].first, moved[1].first);
    EXPECT_NE(moved[1].first, moved[2].first);
    EXPECT_NE(moved[0].first, moved[2].first);
    for (const auto& [path, bytes] : moved) EXPECT_TRUE(readBytes(path) == bytes) << path;
}

// An empty file is what SQLite itself leaves for a database never written to, so it is a fresh store.
TEST(StoreDamage, EmptyFileIsAFreshStore) {
    TempDir dir;
    writeBytes(dir.file(), "");
    {
        Store s(dir.path());
        EXPECT_FALSE(s.movedAside());
        s.setFloat("volume", 0.25f);
    }
    EXPECT_EQ(Store(dir.path()).getFloat("volume"), 0.25f);
    // One entry means no moved-aside copy was made and SQLite's side files were gone once the last
    // store closed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A path that cannot be opened is not treated as damage: nothing is moved aside, a warning is
// logged and the store works in memory. A flush then clears dirty() although nothing reaches disk.
TEST(StoreOpenFailure, AStoreThatCannotBeOpenedRunsInMemory) {
    struct Case {
        const char* name;
        std::function<fs::path(const TempDir&)> block;  // returns the folder to open
    };
    const Case cases[] = {
        {"folder is a file",
         [](const TempDir& d) {
             writeBytes(d.path() / "data", "mine");
             return d.path() / "data";
         }},
        {"file is a folder",
         [](const TempDir& d) {
             fs::create_directory(d.file());
             writeBytes(d.file() / "keep", "mine");
             return d.path();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path folder = c.block(dir);
        LogCapture log;
        {
            Store s(folder);
            EXPECT_FALSE(s.movedAside());
            s.setInt("coins", 3);
            EXPECT_EQ(s.getInt("coins"), 3);
            s.flush();
            EXPECT_FALSE(s.dirty());
        }
        EXPECT_FALSE(log.warnings().empty());
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

// A failed commit loses nothing: the value stays readable and the store stays dirty. Warnings
// follow runs of failures, so two failing flushes in a row give one, and a successful flush in
// between lets the next failure be reported.
TEST(StoreCommitFailure, FailedCommitKeepsChangesForTheNextFlush) {
    TempDir dir;
    Store s(dir.path());
    s.setInt("coins", 1);
    s.flush();
    LogCapture log;
    {
        FileSizeLimit full;
        s.setInt("coins", 2);
        s.flush();
        s.flush();
    }
    EXPECT_EQ(s.commitCount(), 1u);
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.getInt("coins"), 2);
    EXPECT_EQ(log.warnings().size(), 1u);  // once, not every frame

    s.flush();
    EXPECT_EQ(s.commitCount(), 2u);
    EXPECT_FALSE(s.dirty());
    EXPECT_EQ(Store(dir.path()).getInt("coins"), 2);

    {
        FileSizeLimit full;
        s.setInt("coins", 3);
        s.flush();
    }
    EXPECT_EQ(log.warnings().size(), 2u);  // a new run of failures is reported again
}

// The child plays frames until killed, reporting each frame after its flush returned.
[[noreturn]] void playFramesUntilKilled(const fs::path& dir, int report) {
    // Control must not leave this function in the child, or the forked copy would go on running
    // the test. _exit ends it without destructors or exit handlers; code 2 means a failed report,
    // 3 an exception.
    try {
        Store s(dir);
        // Resuming after the saved frame keeps the numbers rising across rounds, so the parent can
        // compare them with frames reported by earlier children.
        for (int32_t n = s.getInt("frame") + 1;; ++n) {
            s.setInt("frame", n);
            s.setInt("coins", n * 3);
            s.setFloat("distance", float(n) * 0.5f);
            s.flush();
            if (write(report, &n, sizeof n) != sizeof n) _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
}

// Each round forks a player, kills it with SIGKILL and inspects the file it leaves. The rounds
// share one folder, so later children resume the progress that earlier ones had saved when killed.
TEST(StoreKill, KilledProcessLosesNoCommittedFrameAndLeavesASoundFile) {
    TempDir dir;
    int32_t committed = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            playFramesUntilKilled(dir.path(), fds[1]);
        }
        // The parent must drop its write end, or the draining loop after the kill would wait
        // forever instead of reaching end of file.
        close(fds[1]);
        int32_t n = 0;
        // Kills come after 10, 27, 44, 61, 78 and 95 reported frames, so they catch the file at
        // different stages. The loop also ends if the child dies early, since read then returns 0.
        for (int seen = 0; seen < 10 + 17 * round && read(fds[0], &n, sizeof n) == sizeof n; ++seen)
            committed = n;
        kill(child, SIGKILL);
        while (read(fds[0], &n, sizeof n) == sizeof n) committed = n;  // already reported before the kill
        close(fds[0]);
        int status = 0;
        // Waiting makes sure the child is gone, and its file locks with it, before the file is
        // opened.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended on its own: " << status;

        EXPECT_EQ(query(openDb(dir.file()).get(), "PRAGMA integrity_check"), "ok");
        Store s(dir.path());
        EXPECT_FALSE(s.movedAside());
        // At least, not equal: the child may die after a commit but before reporting it, which
        // leaves the file ahead of the pipe.
        EXPECT_GE(s.getInt("frame"), committed);
        EXPECT_EQ(s.getInt("coins"), s.getInt("frame") * 3);  // both from the same commit
        EXPECT_EQ(s.getFloat("distance"), float(s.getInt("frame")) * 0.5f);
    }
    // Guards against a run in which no frame was ever reported, where the comparison with 0 would
    // pass without proving anything.
    EXPECT_GT(committed, 0);
}

// Sets a variable, or unsets it when value is null, and restores the earlier state on destruction,
// including having been unset. Only the pointer to the name is kept, so the name must outlive the
// object.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Unset, empty and relative values all fall back to .local/share under HOME, which is pinned so
// that the expected paths don't depend on who runs the test.
TEST(StoreDefaultDir, FollowsTheXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/data/furrowline"},
        {nullptr, "/home/ann/.local/share/furrowline"},
        {"", "/home/ann/.local/share/furrowline"},
        {"relative/data", "/home/ann/.local/share/furrowline"},  // the XDG rules ignore relative paths
    };
    EnvVar home("HOME", "/home/ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "unset");
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Store::defaultDir(), fs::path(c.expected));
    }
}

}  // namespace
