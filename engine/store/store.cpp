#include "engine/store/store.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace fs = std::filesystem;

namespace eng {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS entries("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
// WAL with synchronous=NORMAL survives a killed process: a commit is in the OS before COMMIT
// returns. Only a power cut can lose the last commits, and it still never corrupts the file.
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* kUpsert =
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Side files travel with the database: a stale -wal or -journal next to a fresh file would be
// replayed into it.
constexpr const char* kSideFiles[] = {"", "-wal", "-shm", "-journal"};

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

fs::path withSuffix(const fs::path& p, const char* suffix) {
    return fs::path(p.string() + suffix);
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

Store::Store() = default;

Store::Store(const fs::path& dir) : file_(absolutePath(dir) / "settings.db") {
    Open result = orphanLog() ? Open::Damaged : openFile();
    if (result == Open::Damaged) {
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // keep its log as found
        close();
        entries_.clear();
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
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        load() == SQLITE_OK)
        spdlog::warn("settings file {} is read-only; progress made now is kept until the game quits",
                     file_.string());
    close();
}

// A log without its database would be deleted by SQLite, or replayed into a fresh file; it may hold
// the last commits, so it is treated as a damaged store and kept.
bool Store::orphanLog() const {
    auto size = [&](const char* suffix) {
        std::error_code ec;
        const auto n = fs::file_size(withSuffix(file_, suffix), ec);
        return ec ? 0 : n;
    };
    if (size("-wal") == 0 || size("") > 0) return false;
    spdlog::warn("cannot read settings file {}: its log {} has no database", file_.string(),
                 withSuffix(file_, "-wal").string());
    return true;
}

Store::~Store() {
    flush();
    close();
}

Store::Open Store::openFile() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        spdlog::warn("cannot create settings folder {}: {}", file_.parent_path().string(), ec.message());
        return Open::Failed;
    }
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string finding;
    if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = checkFile(finding);
    // Nothing writes to an existing file before it has passed as a store, so a damaged one is
    // moved aside as it was found.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr);
    // Preparing the upsert also proves the table has the right columns and key.
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = load();
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kJournal, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return Open::Ok;
    if (finding.empty()) finding = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    spdlog::warn("cannot read settings file {}: {}", file_.string(), finding);
    return isDamage(rc) ? Open::Damaged : Open::Failed;
}

// quick_check reads every page, so a truncated or overwritten file is caught at open, not mid-game.
int Store::checkFile(std::string& finding) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return rc;
    std::string_view result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (result == "ok") return SQLITE_OK;
    finding = result;
    return SQLITE_CORRUPT;
}

int Store::load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries", -1, &raw, nullptr);
    Statement rows(raw);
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
        auto e = entry();
        if (e) entries_.insert_or_assign(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), *e);
        skipped += !e;
    }
    if (skipped) spdlog::warn("ignored {} unreadable entries in {}", skipped, file_.string());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void Store::close() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    upsert_ = nullptr;
    db_ = nullptr;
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
    spdlog::warn("settings file {} was damaged; moved it to {} and started afresh", file_.string(),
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
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it)
        ok = write(*it, entries_.find(*it)->second);
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) abandonCommit();
    return ok;
}

bool Store::write(const std::string& key, const Entry& e) {
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, int(e.type));
    if (e.type == Type::Int)
        sqlite3_bind_int(upsert_, 3, e.i);
    else if (std::isnan(e.f))  // SQLite stores a NaN REAL as NULL
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(e.f));
    else
        sqlite3_bind_double(upsert_, 3, e.f);
    bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    return ok;
}

// The entries stay dirty, so the next flush retries; one warning per run of failures.
void Store::abandonCommit() {
    if (!failureLogged_) {
        spdlog::warn("cannot save settings to {}: {}; will retry", file_.string(), sqlite3_errmsg(db_));
        notice_ = "Progress cannot be saved at the moment; the game keeps trying.";
    }
    failureLogged_ = true;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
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
