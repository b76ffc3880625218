/*
 * Reads an animation clip from JSON, checking as it goes. readClip() passes the tracks and events
 * to a Reader, which appends them to the clip, and then works out the length from what was read.
 * Reading carries on after an error so that one pass reports as much as it can. Whether the clip
 * is usable is decided at the end, by comparing the number of errors with that at the start.
 */
#include "engine/scenefile/clips.h"

#include <algorithm>

namespace eng {

namespace {
// Holds a reference to the caller's problems, so it lives no longer than the readClip() call that
// made it. Its readers return nullopt after reporting an error, so a caller does not report it
// again.
struct Reader {
    const FileProblems& problems;

    void error(const Where& w, std::string message) { problems.error(w, std::move(message)); }

    template <class T>
    std::optional<T> read(const Json& j, const Where& w, FieldKind kind) {
        std::string why;
        auto v = readPlain(kind, j, why);
        // The comma operator reports the error, then yields the empty result.
        if (!v) return error(w, why), std::nullopt;
        return std::get<T>(*v);
    }

    std::optional<float> time(const Json& owner, const Where& w) {
        if (!owner.contains("time")) return error(w, "missing \"time\""), std::nullopt;
        auto t = read<float>(owner["time"], w / "time", FieldKind::Float);
        if (t && *t < 0) return error(w / "time", "a time cannot be negative"), std::nullopt;
        return t;
    }

    std::optional<AnimationClip::Property> property(const Json& j, const Where& w) {
        static const std::pair<const char*, AnimationClip::Property> kNames[] = {
            {"position", AnimationClip::Property::Position},
            {"scale", AnimationClip::Property::Scale},
            {"rotation", AnimationClip::Property::Rotation},
            {"alpha", AnimationClip::Property::Alpha},
            {"active", AnimationClip::Property::Active},
            {"fill", AnimationClip::Property::Fill}};
        for (auto& [n, p] : kNames)
            if (j.is_string() && j.get_ref<const std::string&>() == n) return p;
        error(w, "expected a property \"position\", \"scale\", \"rotation\", \"alpha\", \"active\" or \"fill\", got " +
                     describe(j));
        return std::nullopt;
    }

    // position, scale and rotation (Euler degrees) keys hold [x, y, z]; alpha and fill a number;
    // active true or false.
    std::optional<glm::vec3> keyValue(AnimationClip::Property p, const Json& j, const Where& w) {
        switch (p) {
            case AnimationClip::Property::Position:
            case AnimationClip::Property::Scale:
            case AnimationClip::Property::Rotation: return read<glm::vec3>(j, w, FieldKind::Vec3);
            case AnimationClip::Property::Alpha:
            case AnimationClip::Property::Fill: {
                auto a = read<float>(j, w, FieldKind::Float);
                // Keys of every property are stored as a vec3, so a single number goes into x: an
                // alpha of 0.5 becomes (0.5, 0, 0).
                return a ? std::optional<glm::vec3>(glm::vec3(*a, 0, 0)) : std::nullopt;
            }
            case AnimationClip::Property::Active: {
                auto b = read<bool>(j, w, FieldKind::Bool);
                // A flag becomes 1 or 0 in x, so true is (1, 0, 0).
                return b ? std::optional<glm::vec3>(glm::vec3(*b ? 1.0f : 0.0f, 0, 0)) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Appends one track to the clip. Without a property the keys cannot be read, since it decides
    // the type of their values, so the track is given up there. A bad key is reported and left out
    // while the rest are still checked.
    void track(AnimationClip& clip, const Json& j, const Where& w) {
        if (!expectObject(j, w, problems, "a track")) return;
        rejectUnknownKeys(j, w, problems, {"path", "property", "keys"});
        AnimationClip::Track t;
        if (j.contains("path")) t.path = read<std::string>(j["path"], w / "path", FieldKind::String).value_or("");
        if (!j.contains("property")) return error(w, "missing \"property\"");
        auto p = property(j["property"], w / "property");
        if (!p) return;
        t.property = *p;
        const Json* keys = j.contains("keys") ? &j["keys"] : nullptr;
        if (!keys || !keys->is_array() || keys->empty())
            return error(w / "keys", "a track needs a non-empty array of keys [{\"time\": t, \"value\": v}, ...]");
        std::optional<float> previous;
        for (size_t i = 0; i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            if (!expectObject(k, w / "keys" / i, problems, "a key")) continue;
            rejectUnknownKeys(k, w / "keys" / i, problems, {"time", "value"});
            auto time = this->time(k, w / "keys" / i);
            if (time && previous && *time < *previous) error(w / "keys" / i / "time", "keys must be in time order");
            // A key with an unreadable time leaves the previous one standing. For the times 0,
            // "x", 0.5, 0.2 the third is compared with 0 and passes, and the fourth is compared
            // with 0.5 and reported. Equal times are allowed.
            previous = time ? time : previous;
            if (!k.contains("value")) error(w / "keys" / i, "missing \"value\"");
            auto value = k.contains("value") ? keyValue(t.property, k["value"], w / "keys" / i / "value") : std::nullopt;
            if (time && value) t.keys.push_back({*time, *value});
        }
        clip.tracks.push_back(std::move(t));
    }

    void event(AnimationClip& clip, const Json& j, const Where& w) {
        if (!expectObject(j, w, problems, "an event")) return;
        rejectUnknownKeys(j, w, problems, {"time", "handler"});
        auto time = this->time(j, w);
        if (!j.contains("handler")) return error(w, "missing \"handler\"");
        auto handler = read<std::string>(j["handler"], w / "handler", FieldKind::String);
        if (handler && handler->empty()) error(w / "handler", "the handler name is empty");
        if (!time || !handler) return;
        // The comparison is with the last event that was accepted, and two events at the same time
        // are allowed. An event out of order is still appended, but the error keeps the clip from
        // being returned.
        if (!clip.events.empty() && *time < clip.events.back().time) error(w / "time", "events must be in time order");
        clip.events.push_back({*time, *handler});
    }

    // Calls each(element, where) for the array under key. A missing key counts as an empty list,
    // and a value that is no array is an error.
    template <class F>
    void list(const Json& j, const char* key, const Where& w, F each) {
        if (!j.contains(key)) return;
        const Json& a = j[key];
        if (!a.is_array()) return error(w / key, std::string("expected an array of ") + key + ", got " + describe(a));
        for (size_t i = 0; i < a.size(); ++i) each(a[i], w / key / i);
    }
};

// The time of the last key or event, 0 for a clip with neither. Looking at the back of each list
// is enough because the times are in order. A track's keys can be empty here when none of them
// could be read.
float lastTime(const AnimationClip& clip) {
    float t = 0;
    for (const auto& tr : clip.tracks)
        if (!tr.keys.empty()) t = std::max(t, tr.keys.back().time);
    if (!clip.events.empty()) t = std::max(t, clip.events.back().time);
    return t;
}
}  // namespace

std::shared_ptr<const AnimationClip> readClip(std::string name, const Json& j, const Where& w,
                                              const FileProblems& problems) {
    if (!expectObject(j, w, problems, "a clip")) return nullptr;
    rejectUnknownKeys(j, w, problems, {"length", "loop", "unscaled", "tracks", "events"});
    // The list may already hold errors from other assets, so the count is remembered and compared
    // at the end.
    const size_t errorsBefore = problems.list->errors().size();
    Reader r{problems};
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    r.list(j, "tracks", w, [&](const Json& t, const Where& tw) { r.track(*clip, t, tw); });
    r.list(j, "events", w, [&](const Json& e, const Where& ew) { r.event(*clip, e, ew); });
    if (j.contains("loop")) clip->loop = r.read<bool>(j["loop"], w / "loop", FieldKind::Bool).value_or(false);
    if (j.contains("unscaled"))
        clip->unscaled = r.read<bool>(j["unscaled"], w / "unscaled", FieldKind::Bool).value_or(false);
    // Without a length the clip ends at its last key or event.
    clip->length = lastTime(*clip);
    // This must follow the tracks and events. With the last key at 1.5 and the last event at 2,
    // the length defaults to 2; a given 1.8 is an error and a given 3 is taken. A negative length
    // fails the same test, as the computed one is at least 0.
    if (j.contains("length")) {
        auto length = r.read<float>(j["length"], w / "length", FieldKind::Float);
        if (length && *length < clip->length)
            r.error(w / "length", "the length " + j["length"].dump() + " ends before the last key or event");
        else if (length)
            clip->length = *length;
    }
    // One error anywhere in the clip discards all of it, so a partly read clip never reaches the
    // library. Warnings do not count.
    return problems.list->errors().size() == errorsBefore ? clip : nullptr;
}

}  // namespace eng
