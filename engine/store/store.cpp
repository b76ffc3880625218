#include "engine/store/store.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/files.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// Opening the store, and its last commit at exit, may wait this long for another program's write
// to end. Frames never wait: a commit that finds the store locked stays pending.
constexpr int kWaitMs = 2000;
// The store holds a few dozen keys in a few pages; files this large are no store of this game's,
// and reading them would take the game's memory.
constexpr uint64_t kMaxBytes = 64 << 20;

// As SQLite keeps it in the schema, so that a table of any other shape is told apart.
constexpr const char* kTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// WAL with synchronous=NORMAL survives a killed process: a commit is in the OS before COMMIT
// returns. Only a power cut can lose the last commits, and it still never corrupts the file.
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* kUpsert =
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Side files travel with the database: a stale -wal or -journal next to a fresh file would be
// replayed into it.
constexpr const char* kSideFiles[] = {"", "-wal", "-shm", "-journal"};

struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

fs::path withSuffix(const fs::path& p, const char* suffix) {
    return fs::path(p.string() + suffix);
}

uint64_t sizeOf(const fs::path& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

bool isDamage(int rc) {
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_ERROR;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name none of whose side files exist yet, so an earlier damaged file is never overwritten.
fs::path freeName(const fs::path& base) {
    auto taken = [](const fs::path& p) {
        std::error_code ec;
        for (const char* s : kSideFiles)
            if (fs::exists(withSuffix(p, s), ec)) return true;
        return false;
    };
    fs::path name = base;
    for (int n = 2; taken(name); ++n) name = withSuffix(base, ("." + std::to_string(n)).c_str());
    return name;
}

// Absolute, because SQLite reads a name that starts with "file:" as a URI whose query can name
// another file: a data folder of that name must stay a folder.
fs::path absolutePath(const fs::path& dir) {
    std::error_code ec;
    fs::path full = fs::absolute(dir, ec);
    return ec ? fs::path(".") / dir : full;
}

}  // namespace

void Store::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }
void Store::Finalize::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

// Merely opening a file changes two of its side files: SQLite rebuilds the -shm index and plays a
// -journal back into the file, deleting it. Their bytes, and the file's beside a -journal, are
// kept from before the open, so that a damaged store goes aside exactly as it was found; side
// files SQLite made while reading it are removed.
class Store::AsFound {
public:
    explicit AsFound(const fs::path& file) {
        const bool journal = fs::exists(withSuffix(file, "-journal"));
        for (const char* suffix : kSideFiles) {
            Kept& k = kept_.emplace_back(Kept{withSuffix(file, suffix), fs::exists(withSuffix(file, suffix)), {}});
            const std::string_view s = suffix;
            if (!k.existed || !(s == "-shm" || s == "-journal" || (s.empty() && journal))) continue;
            FileText found = readRegularFile(k.path, kMaxBytes);
            if (found.ok()) k.bytes = std::move(found.text);
        }
    }
    void restore() const {
        for (const Kept& k : kept_) {
            std::error_code ec;
            if (!k.existed) fs::remove(k.path, ec);
            if (!k.bytes) continue;
            std::string error;
            const FileHandle out = openRegularForWriting(k.path, false, error);
            if (!out || !writeAll(out.get(), *k.bytes))
                spdlog::warn("cannot put {} back as it was found: {}", k.path.string(), error.empty() ? "write failed" : error);
        }
    }

private:
    struct Kept {
        fs::path path;
        bool existed;
        std::optional<std::string> bytes;  // what was there, for the files an open changes
    };
    std::vector<Kept> kept_;
};

Store::Store() = default;

Store::Store(const fs::path& dir) : file_(absolutePath(dir) / "settings.db") {
    if (!sideFilesAreRegular()) {
        notice_ = "Progress cannot be saved this session.";
        return;
    }
    Open result = Open::Damaged;
    std::optional<AsFound> found;  // only a file SQLite opens is changed by it
    if (!orphanLog() && !oversized()) {
        found.emplace(file_);
        result = openFile();
    }
    if (result == Open::Damaged) {
        if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // keep its log as found
        close();
        entries_.clear();
        if (found) found->restore();
        moveAside();
        if (movedAside_) result = openFile();
    }
    if (result != Open::Ok) {
        close();
        if (result == Open::Failed) readOnly();
        spdlog::warn("settings will not be saved this session");
        notice_ = "Progress cannot be saved this session.";
    }
}

// A FIFO, a folder or a device where the store or one of its side files belongs is someone's
// doing; it is neither opened (a FIFO would hold the game) nor moved. The game keeps to memory.
bool Store::sideFilesAreRegular() const {
    for (const char* suffix : kSideFiles) {
        struct stat st {};
        const fs::path p = withSuffix(file_, suffix);
        if (::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            spdlog::warn("settings file {} is {}, not a regular file; it is left alone", p.string(),
                         fileKindName(st.st_mode));
            spdlog::warn("settings will not be saved this session");
            return false;
        }
    }
    return true;
}

// A file that can be read but not written (a read-only folder) still gives the saved progress for
// this session; changes stay in memory. SQLite cannot open a WAL file there without its index, so
// the file is read as immutable (a log left beside it is not read), named by an escaped URI.
void Store::readOnly() {
    std::string uri = "file:";
    for (unsigned char c : file_.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c))
            uri += char(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    uri += "?immutable=1";
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db_.reset(raw);
    if (rc == SQLITE_OK && load() == SQLITE_OK)
        spdlog::warn("settings file {} is read-only; progress made now is kept until the game quits",
                     file_.string());
    close();
}

// A log without its database would be deleted by SQLite, or replayed into a fresh file; it may hold
// the last commits, so it is treated as a damaged store and kept.
bool Store::orphanLog() const {
    if (sizeOf(withSuffix(file_, "-wal")) == 0 || sizeOf(file_) > 0) return false;
    spdlog::warn("cannot read settings file {}: its log {} has no database", file_.string(),
                 withSuffix(file_, "-wal").string());
    return true;
}

bool Store::oversized() const {
    uint64_t total = 0;
    for (const char* suffix : kSideFiles) total += sizeOf(withSuffix(file_, suffix));
    if (total <= kMaxBytes) return false;
    spdlog::warn("cannot read settings file {}: with its side files it is {} bytes, over the store's limit of {}",
                 file_.string(), total, kMaxBytes);
    return true;
}

Store::~Store() {
    if (db_) sqlite3_busy_timeout(db_.get(), kWaitMs);
    flush();
}

Store::Open Store::openFile() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        spdlog::warn("cannot create settings folder {}: {}", file_.parent_path().string(), ec.message());
        return Open::Failed;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // closed however the open went
    std::string finding;
    bool fresh = false;
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_.get(), kWaitMs);
    if (rc == SQLITE_OK) rc = checkFile(finding);
    // Nothing writes to an existing file before it has passed as a store, so a damaged or foreign
    // one is moved aside as it was found.
    if (rc == SQLITE_OK) rc = checkSchema(finding, fresh);
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db_.get(), kTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v3(db_.get(), kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        upsert_.reset(st);
    }
    if (rc == SQLITE_OK) rc = load();
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_.get(), kJournal, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_.get(), 0);
    if (rc == SQLITE_OK) return Open::Ok;
    if (finding.empty()) finding = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    spdlog::warn("cannot read settings file {}: {}", file_.string(), finding);
    return isDamage(rc) ? Open::Damaged : Open::Failed;
}

// quick_check reads every page, so a truncated or overwritten file is caught at open, not mid-game.
int Store::checkFile(std::string& finding) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return rc;
    std::string_view result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (result == "ok") return SQLITE_OK;
    finding = result;
    return SQLITE_CORRUPT;
}

// The file holds the game's one table and nothing else, or nothing at all (a new file). Another
// program's file, or a table of another shape (other columns or types, keys that may be NULL, a
// CHECK, a trigger beside it), would refuse or change the game's writes for ever: it is set aside
// like a damaged file, never altered.
int Store::checkSchema(std::string& finding, bool& fresh) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT type, name, sql FROM sqlite_schema", -1, &raw, nullptr);
    Statement rows(raw);
    int objects = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        ++objects;
        auto text = [raw](int column) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
            return std::string(t ? t : "");
        };
        const std::string type = text(0), name = text(1);
        if (type == "table" && name == "entries" && text(2) == kTable) continue;
        finding = name == "entries" ? "its table has another shape: " + text(2)
                                    : "it holds " + type + " " + name + ", which is not the game's";
        return SQLITE_NOTADB;
    }
    fresh = objects == 0;
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Store::load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM entries", -1, &raw, nullptr);
    Statement rows(raw);
    // Keys are text, read with their length: a key of another type (a blob "coins\0") or one with
    // a NUL inside is never taken for another key.
    auto key = [st = raw]() -> std::optional<std::string> {
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!text) return std::nullopt;
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    };
    auto entry = [st = raw]() -> std::optional<Entry> {
        // The storage class must be read before any conversion.
        int type = sqlite3_column_int(st, 1), storage = sqlite3_column_type(st, 2);
        int64_t v = sqlite3_column_int64(st, 2);
        if (type == int(Type::Int) && storage == SQLITE_INTEGER && v >= INT32_MIN && v <= INT32_MAX)
            return Entry{Type::Int, int32_t(v), 0};
        if (type == int(Type::Float) && storage == SQLITE_FLOAT)
            return Entry{Type::Float, 0, float(sqlite3_column_double(st, 2))};
        if (type == int(Type::Float) && storage == SQLITE_INTEGER && v >= 0 && v <= UINT32_MAX)
            return Entry{Type::Float, 0, std::bit_cast<float>(uint32_t(v))};  // a NaN, as its bits
        return std::nullopt;
    };
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        auto k = key();
        auto e = k ? entry() : std::nullopt;
        if (e) entries_.insert_or_assign(std::move(*k), *e);
        skipped += !e;
    }
    if (skipped) spdlog::warn("ignored {} unreadable entries in {}", skipped, file_.string());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Store::close() {
    upsert_.reset();
    db_.reset();
}

void Store::moveAside() {
    fs::path target = freeName(withSuffix(file_, (".damaged-" + timestamp()).c_str()));
    for (const char* s : kSideFiles) {
        std::error_code ec;
        fs::path from = withSuffix(file_, s);
        if (fs::exists(from, ec)) fs::rename(from, withSuffix(target, s), ec);
        if (ec) {
            spdlog::warn("cannot move damaged {} aside: {}", from.string(), ec.message());
            return;
        }
    }
    movedAside_ = target;
    notice_ = "Saved progress could not be read. It was kept as " + target.filename().string() +
              " and the game starts afresh.";
    spdlog::warn("settings file {} cannot be used as the store; moved it to {} and started afresh", file_.string(),
                 target.string());
}

const Store::Entry* Store::find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

int32_t Store::getInt(std::string_view key) const {
    const Entry* e = find(key);
    return e && e->type == Type::Int ? e->i : 0;
}

float Store::getFloat(std::string_view key) const {
    const Entry* e = find(key);
    return e && e->type == Type::Float ? e->f : 0.0f;
}

uint64_t Store::digest() const {
    uint64_t sum = 0;  // a sum, as the map has no order
    for (const auto& [key, e] : entries_) {
        const uint64_t value = e.type == Type::Int ? uint32_t(e.i) : std::bit_cast<uint32_t>(e.f);
        sum += std::hash<std::string>{}(key) * 0x9e3779b97f4a7c15ull ^ (value << 8 | uint64_t(e.type));
    }
    return sum;
}

bool Store::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void Store::setInt(std::string_view key, int32_t value) {
    set(key, Entry{Type::Int, value, 0});
}

void Store::setFloat(std::string_view key, float value) {
    set(key, Entry{Type::Float, 0, value});
}

void Store::set(std::string_view key, const Entry& e) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), e).first;
    } else {
        const Entry& old = it->second;
        // Bits, not ==: NaN rewritten is no change, and 0.0 and -0.0 are different values.
        if (old.type == e.type && old.i == e.i &&
            std::bit_cast<uint32_t>(old.f) == std::bit_cast<uint32_t>(e.f))
            return;
        it->second = e;
    }
    dirty_.insert(it->first);
}

void Store::flush() {
    if (dirty_.empty() || (db_ && !commit())) return;
    if (db_) spdlog::debug("settings committed: {} changed", dirty_.size());
    dirty_.clear();
    ++commits_;
    failureLogged_ = false;
}

bool Store::commit() {
    int rc = tryCommit();
    // A full disk: the log keeps every commit since its last checkpoint and does not shrink by
    // itself, so once it has filled the disk no commit would ever fit again. Folded into the file
    // and emptied, it gives that room back for the commit to be tried once more.
    if (rc == SQLITE_FULL &&
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
        rc = tryCommit();
    if (rc != SQLITE_OK) abandonCommit(rc);
    return rc == SQLITE_OK;
}

// Every dirty entry in one transaction; rolled back whole when any step fails.
int Store::tryCommit() {
    int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it)
        rc = write(*it, entries_.find(*it)->second) ? SQLITE_OK : sqlite3_errcode(db_.get());
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_.get()))
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

bool Store::write(const std::string& key, const Entry& e) {
    sqlite3_stmt* st = upsert_.get();
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, int(e.type));
    if (e.type == Type::Int)
        sqlite3_bind_int(st, 3, e.i);
    else if (std::isnan(e.f))  // SQLite stores a NaN REAL as NULL
        sqlite3_bind_int64(st, 3, std::bit_cast<uint32_t>(e.f));
    else
        sqlite3_bind_double(st, 3, e.f);
    bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return ok;
}

// The entries stay dirty, so the next flush retries; one warning per run of failures.
void Store::abandonCommit(int rc) {
    if (!failureLogged_) {
        spdlog::warn("cannot save settings to {}: {}; will retry", file_.string(), sqlite3_errstr(rc));
        notice_ = "Progress cannot be saved at the moment; the game keeps trying.";
    }
    failureLogged_ = true;
}

fs::path Store::defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "furrowline";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : ".";
    }
    return fs::path(home) / ".local" / "share" / "furrowline";
}

}  // namespace eng
