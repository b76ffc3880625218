/*
 * Keeps a JSON settings file in step with the program without losing what a player wrote in it.
 * Loading remembers the file's modification time, hands the parsed document to a callback and
 * moves a damaged file aside; saving replaces the file by a rename. Two members link the calls:
 * seen_ tells an outside edit from the program's own write, and stuck_ blocks saving over a file
 * that could be neither read nor moved.
 */
#include "app/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <spdlog/spdlog.h>

#include "engine/core/files.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Settings files hold a few short values; anything much larger is not such a file.
constexpr size_t kMaxBytes = 64 << 10;

// Tries the name itself, then the name with ".1", ".2" and so on until one is free.
fs::path freeName(const fs::path& base) {
    fs::path p = base;
    for (int n = 1; fs::exists(p); ++n) p = base.string() + "." + std::to_string(n);
    return p;
}

}  // namespace

SettingsFile::SettingsFile(fs::path file, std::string what) : file_(std::move(file)), what_(std::move(what)) {}

fs::path defaultConfigDir() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG specification asks.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "furrowline";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : ".";
    }
    return fs::path(home) / ".config" / "furrowline";
}

fs::file_time_type SettingsFile::stamp() const {
    std::error_code ec;
    const auto t = fs::last_write_time(file_, ec);
    // A missing file gives the default time, so its appearing or vanishing also counts as a
    // change.
    return ec ? fs::file_time_type{} : t;
}

bool SettingsFile::changedOnDisk() const { return stamp() != seen_; }

void SettingsFile::load(const std::function<bool(const json&)>& read) {
    // Taken before reading, so an edit made during the read still shows up as a change later.
    seen_ = stamp();
    const eng::FileText file = eng::readRegularFile(file_, kMaxBytes);
    if (file.status == eng::FileText::Status::Missing) return;
    if (file.status == eng::FileText::Status::Unreadable) {
        // Neither read nor, since it might be the player's, ever written over.
        stuck_ = true;
        spdlog::warn("cannot read {} {}: {}; using the defaults", what_, file_.string(), file.error);
        return;
    }
    if (file.ok()) {
        // Parsing without exceptions yields a discarded value on bad syntax. A document that the
        // callback rejects is treated as damaged in the same way.
        const json j = json::parse(file.text, nullptr, false);
        if (!j.is_discarded() && read(j)) return;
    }
    // Damaged, or something else in its place (a folder, a FIFO, a huge file): moved aside alike.
    moveAside(file.ok() ? "are damaged" : file.error);
    seen_ = stamp();
}

void SettingsFile::moveAside(const std::string& why) {
    const auto stampText = std::to_string(std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1));
    const fs::path aside = freeName(file_.string() + ".damaged-" + stampText);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    // A successful move also clears the block, so the next save can write a fresh file.
    stuck_ = bool(ec);
    if (ec) {
        spdlog::warn("{} {}: {} and cannot be moved aside ({}); using the defaults", what_, file_.string(), why,
                     ec.message());
    } else {
        movedAside_ = aside;
        spdlog::warn("{} {}: {}; moved to {} and using the defaults", what_, file_.string(), why, aside.string());
    }
}

void SettingsFile::save(const json& document) {
    if (stuck_) return;  // a damaged file that could not be moved aside stays as it was
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // The temporary file sits in the same folder, so the rename replaces the old settings in one
    // step and a failed write leaves them untouched.
    const fs::path temp = file_.string() + ".new";
    std::string error;
    const eng::FileHandle out = eng::openRegularForWriting(temp, false, error);
    if (!out || !eng::writeAll(out.get(), document.dump(2) + "\n")) {
        spdlog::warn("cannot write {} to {}: {}", what_, temp.string(), out ? std::strerror(errno) : error);
        return;
    }
    fs::rename(temp, file_, ec);
    if (ec) spdlog::warn("cannot save {} to {}: {}", what_, file_.string(), ec.message());
    seen_ = stamp();
}

}  // namespace app
