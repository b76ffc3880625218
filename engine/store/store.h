#pragma once
// The settings store: typed int and float entries kept in memory and committed to SQLite
// on the engine's schedule (end of a frame in which something changed, scene switch, pause, exit).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Store {
public:
    // Opens (or creates) the store file in `dir`, creating the folder. A file that cannot be read
    // as a store, or is another program's (other tables, a table of another shape), is moved aside
    // unaltered with a warning and a fresh store starts. Something other than a regular file in
    // its place is left alone and the store keeps to memory.
    explicit Store(const std::filesystem::path& dir);
    // An in-memory store that never touches disk (tests, tools).
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A missing key, or a key holding the other type, reads 0.
    int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // Writing the value (and type) a key already holds changes nothing.
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);

    // Commits every changed entry in one transaction. Nothing to commit: no transaction at all.
    // A failed commit keeps the changes pending for the next flush and is logged once. It never
    // waits for another program's lock, so no frame stalls on it; only the last commit, when the
    // store closes, waits a little.
    void flush();
    bool dirty() const { return !dirty_.empty(); }

    // A digest of every entry (key, type, value bits), whatever their order: for determinism checks.
    uint64_t digest() const;

    // Test hook: transactions committed so far.
    uint64_t commitCount() const { return commits_; }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was found at open.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
    // What the player should be told about their saved progress (moved aside, not being saved),
    // once: the message is cleared by taking it. The log has the details.
    std::optional<std::string> takeNotice() { return std::exchange(notice_, std::nullopt); }

    // The default folder: $XDG_DATA_HOME/furrowline, else ~/.local/share/furrowline.
    static std::filesystem::path defaultDir();

private:
    enum class Type : uint8_t { Int = 1, Float = 2 };
    struct Entry {
        Type type;
        int32_t i;
        float f;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* s) const;
    };
    enum class Open { Ok, Damaged, Failed };  // Damaged: the file is not a readable store
    class AsFound;
    const Entry* find(std::string_view key) const;
    void set(std::string_view key, const Entry& e);
    bool sideFilesAreRegular() const;
    Open openFile();
    bool orphanLog() const;
    bool oversized() const;
    void readOnly();
    int checkFile(std::string& finding);
    int checkSchema(std::string& finding, bool& fresh);
    int load();
    void close();
    void moveAside();
    bool commit();
    int tryCommit();
    bool write(const std::string& key, const Entry& e);
    void abandonCommit(int rc);

    std::filesystem::path file_;
    std::optional<std::filesystem::path> movedAside_;
    std::optional<std::string> notice_;
    std::unique_ptr<sqlite3, CloseDb> db_;  // null: in memory only
    std::unique_ptr<sqlite3_stmt, Finalize> upsert_;  // finalized before its database closes
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
    uint64_t commits_ = 0;
    bool failureLogged_ = false;
};

}  // namespace eng
