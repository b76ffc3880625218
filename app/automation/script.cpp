// The automation script runner. Sections: words and numbers, references, values and comparisons,
// acting commands, tracks, checks, the main loop.

#include "app/automation/script.h"
#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>

#include <spdlog/spdlog.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/key_bindings.h"
#include "engine/render/ui_pointer.h"
#include "engine/scenefile/state_hash.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/visual/render_data.h"
#include "game/state/General.h"
#include "packages/adnetworks/ad_requests.h"
#include "packages/analytics/analytics.h"
#include "packages/character/farmer_controller.h"
#include "packages/vehicle/vehicle_controller.h"

namespace app {

// ---------------------------------------------------------------- words and numbers

std::vector<Word> splitWords(const std::string& line) {
    // Words come back in order, each marked as quoted or not, and that mark matters later:
    // numbers, booleans, operators and references are refused when quoted. An unterminated string
    // throws std::invalid_argument, which runScript reports as a script error with the line's
    // place.
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            Word w{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) throw std::invalid_argument("unterminated string");
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                w.text += line[i];
            }
            ++i;
            words.push_back(std::move(w));
            continue;
        }
        // A bare word runs to the next space, so a quote in its middle is plain text: ab"c d"
        // gives the two words ab"c and d".
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        std::string w = line.substr(i, end - i);
        // '#' also begins a tag reference, so only a line's first word, or a '#' standing alone,
        // opens a comment. In "expect active #Enemy true # later" the word #Enemy is kept and the
        // text from the lone '#' on is dropped.
        if (w[0] == '#' && (words.empty() || w == "#")) break;  // a comment
        words.push_back({std::move(w), false});
        i = end;
    }
    return words;
}

namespace {

// A problem with the script itself: exit 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// An expectation that does not hold: exit 1, with what was found.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole word must be one finite number. `end == s` catches a word with no number in it, `*end`
// catches leftovers as in "12px", ERANGE catches values out of a double's range such as 1e999, and
// isfinite turns away "inf" and "nan", which strtod accepts.
double number(const Word& w) {
    if (w.quoted) throw ScriptError("expected a number, got a string");
    const char* s = w.text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s, &end);
    if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(v))
        throw ScriptError("\"" + w.text + "\" is not a number");
    return v;
}

// Goes through number(), so "3.0" and "1e3" pass as 3 and 1000 while "2.5" does not. A double
// holds every int32_t exactly, so the range test is exact, and it has to come before the cast,
// which is undefined for values outside the range.
int32_t integer(const Word& w) {
    const double v = number(w);
    if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX) throw ScriptError("\"" + w.text + "\" is not an int");
    return static_cast<int32_t>(v);
}

// Times and frame counts a script may ask for: up to a day of game time, so that no count of
// frames overflows.
constexpr double kMaxSeconds = 86'400;
// 5,184,000 frames, a day at 60 frames a second. It fits an int32_t, and the message for the
// `frames` command spells the same number out, so the two change together.
constexpr int32_t kMaxFrames = 86'400 * 60;

double seconds(const Word& w) {
    const double v = number(w);
    if (v < 0 || v > kMaxSeconds) throw ScriptError("\"" + w.text + "\" is not a time from 0 to 86400 seconds");
    return v;
}

// Rounds up, so a wait covers at least the time asked for: 0.51 s is 30.6 frames and becomes 31.
// The 1e-9 taken off first keeps a product that rounding has left a hair above a whole number from
// costing one more frame. Zero seconds gives zero frames.
long framesIn(double seconds) { return static_cast<long>(std::ceil(seconds * 60 - 1e-9)); }

// A driving or walking input: -1 to 1.
float axis(const Word& w) {
    // The range is tested on the double before it is narrowed, so a value just past 1 is refused
    // and not rounded into range.
    const double v = number(w);
    if (v < -1 || v > 1) throw ScriptError("\"" + w.text + "\" is not within -1 and 1");
    return static_cast<float>(v);
}

// Only the bare words true and false count; a quoted "true", 1 and 0 are script errors.
bool boolean(const Word& w) {
    if (!w.quoted && w.text == "true") return true;
    if (!w.quoted && w.text == "false") return false;
    throw ScriptError("expected true or false, got \"" + w.text + "\"");
}

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// The word must match a whole operator, so the order of the table does not matter and "<" is not
// taken for the start of "<=".
Op op(const Word& w) {
    static const std::pair<const char*, Op> kOps[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},
                                                      {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
    for (auto& [s, o] : kOps)
        if (!w.quoted && w.text == s) return o;
    throw ScriptError("expected a comparison, got \"" + w.text + "\"");
}

// Floats are equal within 1e-4; ints exactly.
bool compare(double a, Op o, double b, bool approx) {
    // The tolerance is applied to the ordered comparisons too, so that for finite numbers exactly
    // one of <, == and > holds. With a = 0.99995 and b = 1 the gap is 0.00005, so == and <= hold
    // and < does not.
    const bool eq = approx ? std::abs(a - b) <= 1e-4 : a == b;
    switch (o) {
        case Op::Eq: return eq;
        case Op::Ne: return !eq;
        case Op::Lt: return a < b && !eq;
        case Op::Le: return a < b || eq;
        case Op::Gt: return a > b && !eq;
        case Op::Ge: return a > b || eq;
    }
    return false;
}

// Strings are ordered byte by byte, not as numbers: "10" < "9" holds.
bool compare(const std::string& a, Op o, const std::string& b) {
    switch (o) {
        case Op::Eq: return a == b;
        case Op::Ne: return a != b;
        case Op::Lt: return a < b;
        case Op::Le: return a <= b;
        case Op::Gt: return a > b;
        case Op::Ge: return a >= b;
    }
    return false;
}

// A stream's default of six significant digits: 1234567 is shown as 1.23457e+06. This text is for
// messages and printouts; comparisons work on the value itself, so a failure can show a number
// that looks equal to the one wanted.
std::string show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// One text form for each kind a value can hold, used by `print` and by what a failed check
// reports. Ints and floats both go through the double form above, with its six digits.
std::string show(const eng::Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "none";
            else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) return show(double(x));
            else if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, glm::vec2>) return "(" + show(x.x) + ", " + show(x.y) + ")";
            else if constexpr (std::is_same_v<T, glm::vec3>)
                return "(" + show(x.x) + ", " + show(x.y) + ", " + show(x.z) + ")";
            else if constexpr (std::is_same_v<T, glm::vec4>)
                return "(" + show(x.x) + ", " + show(x.y) + ", " + show(x.z) + ", " + show(x.w) + ")";
            else if constexpr (std::is_same_v<T, eng::Object*>) {
                // An object reference shows as its path and a component as its object's path
                // followed by its type, so the text tells where in the scene the reference points.
                if (!x) return "null";
                if (auto* o = dynamic_cast<eng::GameObject*>(x)) return o->path();
                if (auto* c = dynamic_cast<eng::Component*>(x)) return c->gameObject().path() + " " + c->type().name;
                return "object";
            } else
                return x ? "asset " + x->name : "null";
        },
        v);
}

// ---------------------------------------------------------------- the runner

class Runner {
public:
    // Scripted driving and walking start from nothing in every run.
    Runner(Host& host, PictureTaker* pictures) : host_(host), engine_(host.engine()), pictures_(pictures) {
        // The scripted inputs are static on the controllers, so they outlive a Runner; without
        // this reset, a `drive` or `walk` from an earlier script would still be set when the next
        // one starts.
        pkg::VehicleController::setScriptedInput({});
        pkg::FarmerController::setScriptedInput({});
    }

    void run(const std::vector<Word>& w);

private:
    using Words = std::vector<Word>;

    // ---- references
    const eng::TypeInfo& typeNamed(const std::string& name) const;
    eng::Component* live(const eng::TypeInfo& type) const;
    eng::GameObject* tryResolve(const Word& ref) const;
    eng::GameObject& resolve(const Word& ref) const;
    eng::Component& componentOn(eng::GameObject& o, const std::string& type) const;
    template <class T>
    T& need(eng::GameObject& o, const char* what) const {
        // A missing component is a ScriptError and not a Failed: the script asked something of an
        // object that cannot answer it, which differs from getting the wrong answer.
        if (T* t = o.getComponent<T>()) return *t;
        throw ScriptError(o.path() + " has no " + what);
    }
    // Tells an optional leading reference from a Type.member word in `call`, `set` and `field`.
    // The first character or the "name:" prefix decides; a quoted word is not a reference here,
    // whatever it holds.
    static bool isRef(const Word& w) {
        return !w.quoted && !w.text.empty() && (w.text[0] == '/' || w.text[0] == '@' || w.text[0] == '#' ||
                                                w.text.rfind("name:", 0) == 0);
    }
    // "Type.member" split in two.
    static std::pair<std::string, std::string> member(const Word& w);

    // ---- acting
    void call(const Words& w);
    void set(const Words& w);
    void setField(eng::Component& c, const std::string& fieldSpec, const Word& value);
    void frames(long n);
    void scene(const std::string& name);
    void contact(const Words& w);
    void key(const Words& w);
    void ad(const Words& w);
    void autoplay(const Words& w);
    void print(eng::GameObject& o, int depth, std::ostream& out) const;

    // ---- checks: true when the body holds; `found` says what was there
    bool check(const Words& w, size_t at, std::string& found);
    bool checkField(const Words& w, size_t at, std::string& found);
    bool vec3(const glm::vec3& v, const Words& w, size_t at, bool angles, std::string& found) const;

    void expect(const Words& w);
    void until(const Words& w);
    void holds(const Words& w);

    // ---- frames, and the paths of tracked objects
    void frame();
    void track(const Words& w);
    // The box starts as the single point where the object stood and frame() only widens it. The
    // object is held through a Ref, so each use asks get() for it and skips the entry when that
    // gives null.
    struct Track {
        eng::Ref<eng::GameObject> object;
        glm::vec3 lo{0}, hi{0};  // the corners of the box its path has filled since `track`
    };
    const Track& trackOf(eng::GameObject& o) const;

    // Counts the command word too, so "wait 2" is arity 2. Leaving max at 0 asks for exactly min
    // words. Commands call this before they index into the words.
    static void arity(const Words& w, size_t min, size_t max = 0) {
        if (w.size() < min || w.size() > (max ? max : min)) throw ScriptError("wrong number of words");
    }

    // ---- the pointer, through the window's own layout and hit test
    eng::UiView layout() { return eng::layoutUi(engine_, kWindow); }
    // Where `o`'s centre is laid out, when the pointer there reaches `o` or something inside it;
    // none when it is hidden, covered, clipped away or outside the window.
    std::optional<glm::vec2> onScreen(const eng::GameObject& o);
    void click(eng::GameObject& o);

    // The layout, the bounds test in onScreen() and the pointer's presses share this size, so a
    // position found by one is valid for the others.
    static constexpr glm::vec2 kWindow{1280, 720};  // the game's window at its default size

    Host& host_;
    eng::Engine& engine_;
    PictureTaker* pictures_;  // null: pictures are skipped
    // The engine's fault count when the `fault` check last ran. It starts at 0, so the first such
    // check also sees faults counted before the script began.
    uint64_t faultsSeen_ = 0;
    // Kept for the whole script and not made per click, so that the down and the up of a click
    // reach the same pointer.
    eng::UiPointer pointer_;
    std::vector<Track> tracks_;
};

// ---------------------------------------------------------------- frames and tracks

void Runner::frame() {
    // The host's frame comes first, so the boxes take in where objects ended up after it.
    // Positions are sampled once a frame, and movement within a frame that is undone before its
    // end leaves no mark.
    host_.frame();
    for (Track& t : tracks_)
        if (const eng::GameObject* o = t.object.get()) {
            const glm::vec3 p = o->transform().position();
            t.lo = glm::min(t.lo, p), t.hi = glm::max(t.hi, p);
        }
}

// From now on the object's path is followed, from where it is; tracking it again starts afresh.
void Runner::track(const Words& w) {
    arity(w, 2);
    eng::GameObject& o = resolve(w[1]);
    const glm::vec3 p = o.transform().position();
    // Looks for an entry of the same object first, so an object has one box at a time and
    // trackOf() cannot find a stale one. Starting afresh puts both corners at the present
    // position, which makes the span 0 again.
    for (Track& t : tracks_)
        if (t.object.get() == &o) return void(t = {&o, p, p});
    tracks_.push_back({&o, p, p});
}

// Needed before `span` can be checked: an object without a box is a script error, since a span of
// 0 would look like one that had not moved.
const Runner::Track& Runner::trackOf(eng::GameObject& o) const {
    for (const Track& t : tracks_)
        if (t.object.get() == &o) return t;
    throw ScriptError(o.path() + " is not tracked: \"track\" it first");
}

std::optional<glm::vec2> Runner::onScreen(const eng::GameObject& o) {
    // Laid out anew on each call, since the UI may have changed since the last one. The first
    // element belonging to `o` settles the answer, found or not.
    const eng::UiView view = layout();
    for (const eng::UiElement& e : view.elements) {
        if (e.object != &o) continue;
        const glm::vec2 c = e.centre();
        // The right and bottom edges lie outside: a centre at x = 1280 is off the window, one at
        // 1279.5 is on it.
        if (c.x < 0 || c.y < 0 || c.x >= kWindow.x || c.y >= kWindow.y) return std::nullopt;
        // The hit test gives the index of the element under the point, negative for none. Climbing
        // the parents from there lets a label or icon inside a button count as the button, while
        // an element from another branch that covers it climbs to the top without meeting `o`.
        for (int i = view.hit(c); i >= 0; i = view.elements[static_cast<size_t>(i)].parent)
            if (view.elements[static_cast<size_t>(i)].object == &o) return c;
        return std::nullopt;
    }
    return std::nullopt;
}

// Down and up at the centre of `o`, each on the UI as the window would lay it out at that moment:
// whatever is top-most there gets the press, as a player's would.
void Runner::click(eng::GameObject& o) {
    // The point is found once and used for both halves, so the pointer does not follow an object
    // that moves when pressed. Not being reachable is a Failed, exit 1, as a player could not
    // click there either.
    const std::optional<glm::vec2> at = onScreen(o);
    if (!at) throw Failed(o.path() + " cannot be clicked: not on screen or covered");
    pointer_.down(layout(), *at);
    pointer_.up(layout(), *at);
}

// ---------------------------------------------------------------- references

const eng::TypeInfo& Runner::typeNamed(const std::string& name) const {
    const eng::TypeInfo* t = eng::TypeRegistry::get().find(name);
    if (!t) throw ScriptError("no component type named " + name);
    return *t;
}

// Every object in scene order: the scene's roots, then those that survive loads.
void walk(eng::Engine& e, const std::function<bool(eng::GameObject&)>& visit) {
    // Visits a parent before its children, and the children in order. A visitor that returns true
    // ends the whole walk, as the true is passed up through every level and then out of the loop
    // over the roots.
    std::function<bool(eng::GameObject&)> rec = [&](eng::GameObject& o) {
        if (visit(o)) return true;
        for (auto& c : o.children())
            if (rec(*c)) return true;
        return false;
    };
    for (auto* list : {&e.roots(), &e.persistentRoots()})
        for (auto& r : *list)
            if (rec(*r)) return;
}

eng::Component* Runner::live(const eng::TypeInfo& type) const {
    // The component that a bare type name stands for. A type's own singleton comes first; when
    // there is none, or it is null at the moment, the scene is searched.
    if (type.singleton)
        if (eng::Component* c = type.singleton()) return c;
    eng::Component* active = nullptr;
    eng::Component* any = nullptr;
    // The first component on an active object wins and ends the walk. The first one met at all is
    // remembered as the fallback: with A inactive and then B active the result is B, and with both
    // inactive it is A. Null means the type is nowhere in the scene.
    walk(engine_, [&](eng::GameObject& o) {
        if (eng::Component* c = o.getComponent(type)) {
            if (!any) any = c;
            if (o.activeInHierarchy()) return (active = c), true;
        }
        return false;
    });
    return active ? active : any;
}

std::pair<std::string, std::string> Runner::member(const Word& w) {
    // Splits at the first dot, with something needed on both sides: "Shop.items[2]" gives "Shop"
    // and "items[2]", and the index is left for indexed() to read. ".x", "Shop." and quoted words
    // are refused.
    const auto dot = w.text.find('.');
    if (w.quoted || dot == std::string::npos || dot == 0 || dot + 1 == w.text.size())
        throw ScriptError("expected Type.name, got \"" + w.text + "\"");
    return {w.text.substr(0, dot), w.text.substr(dot + 1)};
}

namespace {
// "name[3]" → ("name", 3); no brackets → -1.
std::pair<std::string, long> indexed(const std::string& s) {
    // For "[2]" the name comes back empty, which is how a path segment picks a child by its index.
    const auto open = s.find('[');
    if (open == std::string::npos) return {s, -1};
    if (s.back() != ']') throw ScriptError("bad index in \"" + s + "\"");
    const std::string digits = s.substr(open + 1, s.size() - open - 2);
    // Digits alone are taken, so no index read from a script can be -1, the mark for "no
    // brackets". At most nine digits keep the value below 1,000,000,000, which fits even a 32-bit
    // long, so std::stol cannot overflow.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        throw ScriptError("bad index in \"" + s + "\"");
    return {s.substr(0, open), std::stol(digits)};
}

std::vector<std::string> segments(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the end so that the last piece is pushed as well. "/A/B" gives "", "A"
    // and "B", and "A/" gives "A" and "". Empty pieces are kept on purpose: tryResolve() relies on
    // the leading one and refuses the others as bad paths.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '/') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Lets a reference pass through a field: a component stands for the object it sits on, while a
// null reference or a value of another kind gives null.
eng::GameObject* objectOf(const eng::Value& v) {
    auto* o = std::get_if<eng::Object*>(&v);
    if (!o || !*o) return nullptr;
    if (auto* go = dynamic_cast<eng::GameObject*>(*o)) return go;
    if (auto* c = dynamic_cast<eng::Component*>(*o)) return &c->gameObject();
    return nullptr;
}
}  // namespace

// Null means a well-formed reference that leads to nothing at present, which `exists` and `active`
// report as false. A malformed one, or one that names an unknown type or field, throws, so that a
// typing mistake cannot pass for an absent object.
eng::GameObject* Runner::tryResolve(const Word& ref) const {
    const std::string& s = ref.text;
    if (s.empty()) throw ScriptError("empty reference");
    std::vector<std::string> segs = segments(s);
    eng::GameObject* o = nullptr;
    // The index of the first segment still to be walked. The other forms use up segment 0; a path
    // starting with '/' has an empty segment 0 and its root's name in segment 1, so it goes on
    // from 2.
    size_t next = 1;
    if (s[0] == '/') {
        if (segs.size() < 2 || segs[1].empty()) throw ScriptError("bad path \"" + s + "\"");
        // The scene's roots are searched before the persistent ones, and the first root of that
        // name is taken; a later root with the same name cannot be reached this way.
        for (auto* list : {&engine_.roots(), &engine_.persistentRoots()}) {
            for (auto& r : *list)
                if (r->name() == segs[1]) {
                    o = r.get();
                    break;
                }
            if (o) break;
        }
        next = 2;
    } else if (s[0] == '@') {
        // "@Shop.items[2]/Icon" has the base "Shop.items[2]": type Shop, field items, entry 2, and
        // then the child Icon is looked up in the loop below. With no dot, substr(0, npos) is the
        // whole base and the reference means the object the component is on.
        const std::string base = segs[0].substr(1);
        const auto dot = base.find('.');
        const eng::TypeInfo& type = typeNamed(base.substr(0, dot));
        eng::Component* c = live(type);
        if (!c) return nullptr;
        if (dot == std::string::npos) {
            o = &c->gameObject();
        } else {
            auto [field, index] = indexed(base.substr(dot + 1));
            const eng::FieldInfo* f = type.field(field);
            if (!f) throw ScriptError(type.name + " has no field " + field);
            // An array needs an index and a single field must not have one; either mismatch is an
            // error in the script. An index past the end is a matter of the game's state, so the
            // next line answers null instead.
            if (f->isArray != (index >= 0)) throw ScriptError(field + (f->isArray ? " is an array" : " is not an array"));
            if (f->isArray && static_cast<size_t>(index) >= f->length(*c)) return nullptr;
            o = objectOf(f->get(*c, index < 0 ? 0 : static_cast<size_t>(index)));
        }
    } else if (s[0] == '#') {
        // "#Enemy[2]" asks for index 2 among the objects with that tag; without brackets it is
        // index 0.
        auto [tag, index] = indexed(segs[0].substr(1));
        o = engine_.findWithTag(tag, index < 0 ? 0 : static_cast<size_t>(index));
    } else if (s.rfind("name:", 0) == 0) {
        o = engine_.find(segs[0].substr(5));
    } else {
        throw ScriptError("\"" + s + "\" is not a reference");
    }
    // Stops as soon as a step leads nowhere, so the rest of the path is not looked at then, not
    // even for mistakes.
    for (size_t i = next; o && i < segs.size(); ++i) {
        const std::string& g = segs[i];
        if (g.empty()) throw ScriptError("bad path \"" + s + "\"");
        if (g == "..") {
            o = o->parent();
        } else if (g[0] == '[') {
            auto [_, index] = indexed(g);
            // The index is held against the child count before child() is called; a missing child
            // makes the reference resolve to nothing.
            o = static_cast<size_t>(index) < o->childCount() ? &o->child(static_cast<size_t>(index)) : nullptr;
        } else {
            o = o->findChild(g);
        }
    }
    return o;
}

// For commands and checks that cannot go on without the object: here, leading nowhere is a script
// error.
eng::GameObject& Runner::resolve(const Word& ref) const {
    if (eng::GameObject* o = tryResolve(ref)) return *o;
    throw ScriptError("\"" + ref.text + "\" does not resolve");
}

eng::Component& Runner::componentOn(eng::GameObject& o, const std::string& type) const {
    if (eng::Component* c = o.getComponent(typeNamed(type))) return *c;
    throw ScriptError(o.path() + " has no " + type);
}

// ---------------------------------------------------------------- acting

void Runner::frames(long n) {
    for (long i = 0; i < n; ++i) frame();
}

void Runner::scene(const std::string& name) {
    // The name is looked up first, so a wrong one is reported at once and not after 600 frames of
    // waiting.
    if (!engine_.scenes().find(name)) throw ScriptError("no scene named \"" + name + "\"");
    // The count of loads shows the switch, not the scene's name, so loading the scene that is
    // already running is noticed as well.
    const uint64_t before = engine_.sceneLoads();
    engine_.loadScene(name);
    // The switch happens at the end of a frame; then the new scene runs its first frame.
    for (int i = 0; i < 600 && engine_.sceneLoads() == before; ++i) frame();
    if (engine_.sceneLoads() == before) throw ScriptError("scene \"" + name + "\" was not entered");
    frame();
}

void Runner::call(const Words& w) {
    // With a reference in front, the words after it sit one place further on. In "call /Shop
    // Shop.buy 3" the spec is w[2] and the argument w[3]; in "call Shop.buy 3" they are w[1] and
    // w[2], and the component comes from live().
    const bool onRef = w.size() >= 3 && isRef(w[1]);
    const Word& spec = w[onRef ? 2 : 1];
    auto [typeName, handlerName] = member(spec);
    const eng::TypeInfo& type = typeNamed(typeName);
    eng::Component* c = onRef ? &componentOn(resolve(w[1]), typeName) : live(type);
    if (!c) throw ScriptError("no " + typeName + " in the scene");
    const eng::HandlerInfo* h = type.handler(handlerName);
    if (!h) throw ScriptError(typeName + " has no handler " + handlerName);
    const size_t argAt = onRef ? 3 : 2;
    if (w.size() > argAt + 1) throw ScriptError("too many words");
    eng::Value arg;
    const bool hasArg = w.size() == argAt + 1;
    // An argument must be given exactly when the handler takes one; a missing one and a surplus
    // one are both errors, so `arg` is never left empty for a handler that expects a value.
    if (hasArg != (h->arg != eng::ArgKind::None)) throw ScriptError(handlerName + " takes " + argKindName(h->arg));
    if (hasArg) {
        const Word& a = w[argAt];
        // The handler's declared kind decides how the word is read, so 3 becomes an int, a float
        // or the text "3". The cast to Object* puts the pointer into the variant as the object
        // alternative that handlers are given.
        switch (h->arg) {
            case eng::ArgKind::Int: arg = integer(a); break;
            case eng::ArgKind::Float: arg = static_cast<float>(number(a)); break;
            case eng::ArgKind::String: arg = a.text; break;
            case eng::ArgKind::Object: arg = static_cast<eng::Object*>(&resolve(a)); break;
            case eng::ArgKind::None: break;
        }
    }
    engine_.guard(c, h->name.c_str(), [&] { h->call(*c, arg); });
}

// Everything about the field, the index and the word is checked before the write at the end, so a
// script error up to that point leaves the field as it was.
void Runner::setField(eng::Component& c, const std::string& fieldSpec, const Word& value) {
    auto [name, index] = indexed(fieldSpec);
    const eng::FieldInfo* f = c.type().field(name);
    if (!f) throw ScriptError(c.type().name + " has no field " + name);
    if (f->isArray != (index >= 0)) throw ScriptError(name + (f->isArray ? " is an array" : " is not an array"));
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (f->isArray && i >= f->length(c)) throw ScriptError(name + "[" + std::to_string(i) + "] is past its end");
    eng::Value v;
    switch (f->kind) {
        case eng::FieldKind::Int: v = integer(value); break;
        case eng::FieldKind::Float: v = static_cast<float>(number(value)); break;
        case eng::FieldKind::Bool: v = boolean(value); break;
        case eng::FieldKind::String: v = value.text; break;
        case eng::FieldKind::ObjectRef: v = static_cast<eng::Object*>(&resolve(value)); break;
        // The word names an object, but the field holds a component, so the component of the
        // field's own type is fetched from that object. Storing the object itself would give the
        // field the wrong kind of reference.
        case eng::FieldKind::ComponentRef: {
            eng::GameObject& o = resolve(value);
            eng::Component* target = o.getComponent(*f->componentType);
            if (!target) throw ScriptError(o.path() + " has no " + f->componentType->name);
            v = static_cast<eng::Object*>(target);
            break;
        }
        case eng::FieldKind::Asset: {
            auto a = host_.assets().find(f->assetKind, value.text);
            if (!a) throw ScriptError("no " + f->assetKind + " named " + value.text);
            v = a;
            break;
        }
        default: throw ScriptError(name + " cannot be set from a script");
    }
    // The field has the last word: set() may refuse a value of the right kind, and that is
    // reported as a script error too.
    if (!f->set(c, i, v)) throw ScriptError(show(v) + " does not fit " + name);
}

void Runner::set(const Words& w) {
    if (w.size() < 3) throw ScriptError("wrong number of words");
    const std::string& what = w[1].text;
    // These words are told from a Type.member by their text alone, so they come before isRef() and
    // member(), which would refuse them for having no dot.
    if (!w[1].quoted && (what == "int" || what == "float")) {
        arity(w, 4);
        if (what == "int")
            host_.store().setInt(w[2].text, integer(w[3]));
        else
            host_.store().setFloat(w[2].text, static_cast<float>(number(w[3])));
        return;
    }
    if (!w[1].quoted && what == "static") {
        arity(w, 4);
        // findStatic() hands out a pointer to the variable itself, so the assignment below changes
        // it directly. integer() runs before the store, and a bad number leaves the old value in
        // place.
        int32_t* s = eng::TypeRegistry::get().findStatic(w[2].text);
        if (!s) throw ScriptError("no static named " + w[2].text);
        *s = integer(w[3]);
        return;
    }
    const bool onRef = isRef(w[1]);
    arity(w, onRef ? 4 : 3);
    auto [typeName, field] = member(w[onRef ? 2 : 1]);
    eng::Component* c = onRef ? &componentOn(resolve(w[1]), typeName) : live(typeNamed(typeName));
    if (!c) throw ScriptError("no " + typeName + " in the scene");
    setField(*c, field, w[onRef ? 3 : 2]);
}

namespace {
// The object's own collider is preferred; the children are searched when it has none, so a script
// can name the parent of a composed object.
eng::Collider* colliderOf(eng::GameObject& o) {
    if (auto* c = o.getComponent<eng::Collider>()) return c;
    return o.getComponentInChildren<eng::Collider>(true);
}
}  // namespace

void Runner::contact(const Words& w) {
    arity(w, 4);
    const bool begin = w[1].text == "begin";
    if (!begin && w[1].text != "end") throw ScriptError("contact takes begin or end");
    eng::GameObject& a = resolve(w[2]);
    eng::GameObject& b = resolve(w[3]);
    eng::Collider* ca = colliderOf(a);
    eng::Collider* cb = colliderOf(b);
    // Names the object that lacks a collider, and the first of the two when both do.
    if (!ca || !cb) throw ScriptError((ca ? b : a).path() + " has no collider");
    if (begin)
        engine_.physics().beginContact(*ca, *cb);
    else
        engine_.physics().endContact(*ca, *cb);
}

// A key on the keyboard, so it goes through the player's key bindings as the desktop's keys do.
void Runner::key(const Words& w) {
    arity(w, 2);
    auto k = eng::keyFromName(w[1].text);
    if (!k) throw ScriptError("no key named " + w[1].text);
    // No frame runs here, so a script follows this with `frames` or `wait` to let the game run on.
    // A `keyhold` gets its release from a later `keyrelease`.
    eng::KeyBindings& bindings = engine_.service<eng::KeyBindings>();
    if (w[0].text == "key")
        bindings.tap(*k, engine_.input());
    else if (w[0].text == "keyhold")
        bindings.press(*k, engine_.input());
    else
        bindings.release(*k, engine_.input());
}

void Runner::print(eng::GameObject& o, int depth, std::ostream& out) const {
    const std::string pad(static_cast<size_t>(depth) * 2, ' ');
    // Two marks, as they have different causes: "(off)" is the object's own switch, while
    // "(inactive)" takes in its parents. A child that is on under a parent that is off shows
    // "(inactive)" alone.
    out << pad << o.name() << " [" << o.tag() << "]" << (o.activeSelf() ? "" : " (off)")
        << (o.activeInHierarchy() ? "" : " (inactive)") << "\n";
    for (auto& c : o.components()) {
        out << pad << "  " << c->type().name;
        if (auto* b = dynamic_cast<eng::Behaviour*>(c.get()); b && !b->enabled()) out << " (disabled)";
        out << "\n";
        for (const eng::FieldInfo& f : c->type().fields) {
            // Event fields are left out before get() is called on them.
            if (f.kind == eng::FieldKind::Event) continue;
            out << pad << "    " << f.name << " = ";
            if (!f.isArray) {
                out << show(f.get(*c, 0)) << "\n";
                continue;
            }
            out << "[";
            for (size_t i = 0; i < f.length(*c); ++i) out << (i ? ", " : "") << show(f.get(*c, i));
            out << "]\n";
        }
    }
    for (auto& ch : o.children()) print(*ch, depth + 1, out);
}

// ---------------------------------------------------------------- checks

bool Runner::vec3(const glm::vec3& v, const Words& w, size_t at, bool angles, std::string& found) const {
    // The three numbers must be the last words of the check, so a fourth word is an error and not
    // silently ignored.
    if (w.size() != at + 3) throw ScriptError("expected X Y Z");
    const glm::vec3 want(number(w[at]), number(w[at + 1]), number(w[at + 2]));
    // Set before the comparison, so that a failure reports the whole vector and not just the axis
    // that was off.
    found = show(eng::Value(v));
    for (int i = 0; i < 3; ++i) {
        float d = std::abs(v[i] - want[i]);
        // Folds one full turn: 270 against a wanted -90 is a difference of 360, which becomes 0.
        // Differences of more turns are not folded, so 720 does not match 0.
        if (angles) d = std::min(d, std::abs(360.0f - d));  // 359.9995 is 0
        if (d > 1e-3f) return false;
    }
    return true;
}

bool Runner::checkField(const Words& w, size_t at, std::string& found) {
    if (w.size() <= at) throw ScriptError("wrong number of words");
    const bool onRef = isRef(w[at]);
    // Where the Type.field word stands. It must be followed by exactly an operator and a value:
    // "field /Shop Shop.level >= 2" has its spec one place after the reference.
    const size_t spec = at + (onRef ? 1 : 0);
    if (w.size() != spec + 3) throw ScriptError("wrong number of words");
    auto [typeName, fieldSpec] = member(w[spec]);
    eng::Component* c = onRef ? &componentOn(resolve(w[at]), typeName) : live(typeNamed(typeName));
    if (!c) throw ScriptError("no " + typeName + " in the scene");
    auto [name, index] = indexed(fieldSpec);
    const eng::FieldInfo* f = c->type().field(name);
    if (!f) throw ScriptError(typeName + " has no field " + name);
    if (f->isArray != (index >= 0)) throw ScriptError(name + (f->isArray ? " is an array" : " is not an array"));
    // Unlike in `set`, an index past the end makes the check false and not an error, so an `until`
    // can wait for an array to grow to that entry.
    if (f->isArray && static_cast<size_t>(index) >= f->length(*c)) {
        found = "no entry " + std::to_string(index) + " (length " + std::to_string(f->length(*c)) + ")";
        return false;
    }
    const eng::Value v = f->get(*c, index < 0 ? 0 : static_cast<size_t>(index));
    found = show(v);
    const Op o = op(w[spec + 1]);
    const Word& want = w[spec + 2];
    // The kind of the value read decides how the wanted word is understood. Floats need the
    // tolerance: 0.1 stored as a float is not the same number as the double read from the script.
    if (auto* i = std::get_if<int32_t>(&v)) return compare(*i, o, number(want), false);
    if (auto* x = std::get_if<float>(&v)) return compare(*x, o, number(want), true);
    if (auto* b = std::get_if<bool>(&v)) {
        if (o != Op::Eq && o != Op::Ne) throw ScriptError("bools compare with == or !=");
        // True when equality and the operator agree. For a field that is true, "!= false" gives
        // (false) == (false), so it holds; "== false" gives (false) == (true), so it does not.
        return (*b == boolean(want)) == (o == Op::Eq);
    }
    if (auto* str = std::get_if<std::string>(&v)) return compare(*str, o, want.text);
    throw ScriptError(name + " is a " + kindName(f->kind) + ": compare ints, floats, bools or strings");
}

// `at` is the place of the check's name, with its words counted from there. False means the state
// differs, and `found` says how; a badly formed check throws. `until` and `holds` call this once a
// frame, so a check that changes something, as `fault` does, behaves differently there from one
// that reads.
bool Runner::check(const Words& w, size_t at, std::string& found) {
    if (w.size() <= at) throw ScriptError("nothing to check");
    const std::string& what = w[at].text;
    const size_t n = w.size() - at;  // words of the body
    auto expectBool = [&](bool actual, const Word& want) {
        found = actual ? "true" : "false";
        return actual == boolean(want);
    };
    // For checks without an object, made of name, operator and number.
    auto number3 = [&](double actual, bool approx) {
        if (n != 3) throw ScriptError("wrong number of words");
        found = show(actual);
        return compare(actual, op(w[at + 1]), number(w[at + 2]), approx);
    };
    // Checks the number of words before it resolves the object that follows the check's name.
    auto onObject = [&](size_t words) -> eng::GameObject& {
        if (n != words) throw ScriptError("wrong number of words");
        return resolve(w[at + 1]);
    };
    eng::Store& store = host_.store();

    if (what == "int" || what == "float") {
        if (n != 4) throw ScriptError("wrong number of words");
        // Apart, as a conditional would make the int a float and lose its digits past 2^24.
        double v = 0;
        if (what == "int") {
            v = store.getInt(w[at + 1].text);
            // Written with to_string, as show() would cut a large int to six digits.
            found = std::to_string(store.getInt(w[at + 1].text));
        } else {
            v = store.getFloat(w[at + 1].text);
            found = show(v);
        }
        return compare(v, op(w[at + 2]), number(w[at + 3]), what == "float");
    }
    if (what == "has") {
        if (n != 3) throw ScriptError("wrong number of words");
        return expectBool(store.hasKey(w[at + 1].text), w[at + 2]);
    }
    if (what == "static") {
        if (n != 4) throw ScriptError("wrong number of words");
        int32_t* s = eng::TypeRegistry::get().findStatic(w[at + 1].text);
        if (!s) throw ScriptError("no static named " + w[at + 1].text);
        found = std::to_string(*s);
        return compare(*s, op(w[at + 2]), number(w[at + 3]), false);
    }
    if (what == "field") return checkField(w, at + 1, found);
    if (what == "active" || what == "exists") {
        if (n != 3) throw ScriptError("wrong number of words");
        // Uses tryResolve(), so an object that is missing counts as not existing and as not
        // active: "active /Gone false" holds. The checks that go through resolve() raise a script
        // error for it instead.
        eng::GameObject* o = tryResolve(w[at + 1]);
        return expectBool(what == "exists" ? o != nullptr : o && o->activeInHierarchy(), w[at + 2]);
    }
    // The object's own switch, whatever its parents are; `active` takes them into account.
    if (what == "own-active") return expectBool(onObject(3).activeSelf(), w[at + 2]);
    if (what == "enabled") {
        if (n != 4) throw ScriptError("wrong number of words");
        auto* b = dynamic_cast<eng::Behaviour*>(&componentOn(resolve(w[at + 1]), w[at + 2].text));
        if (!b) throw ScriptError(w[at + 2].text + " has no enabled flag");
        return expectBool(b->enabled(), w[at + 3]);
    }
    if (what == "text") {
        if (n != 4) throw ScriptError("wrong number of words");
        const std::string& t = need<eng::Text>(resolve(w[at + 1]), "text").text;
        found = "\"" + t + "\"";
        // The text is compared as a string even when it shows a number, so < and > go by bytes.
        return compare(t, op(w[at + 2]), w[at + 3].text);
    }
    if (what == "fill") {
        if (n != 4) throw ScriptError("wrong number of words");
        const float v = need<eng::Image>(resolve(w[at + 1]), "image").fillAmount();
        found = show(v);
        return compare(v, op(w[at + 2]), number(w[at + 3]), true);
    }
    if (what == "interactable") return expectBool(need<eng::Button>(onObject(3), "button").interactable, w[at + 2]);
    if (what == "kinematic") return expectBool(need<eng::Rigidbody>(onObject(3), "body").isKinematic(), w[at + 2]);
    if (what == "collider") return expectBool(need<eng::Collider>(onObject(3), "collider").enabled(), w[at + 2]);
    if (what == "renderer") return expectBool(need<eng::MeshRenderer>(onObject(3), "renderer").enabled(), w[at + 2]);
    if (what == "position" || what == "local-position" || what == "rotation" || what == "scale") {
        if (n != 5) throw ScriptError("wrong number of words");
        const eng::Transform& t = resolve(w[at + 1]).transform();
        const glm::vec3 v = what == "position"         ? t.position()
                            : what == "local-position" ? t.localPosition()
                            : what == "rotation"       ? t.eulerAngles()
                                                       : t.localScale();
        return vec3(v, w, at + 2, what == "rotation", found);
    }
    if (what == "distance") {
        if (n != 5) throw ScriptError("wrong number of words");
        // The straight-line distance, height included; `span` further down leaves height out.
        const double d = glm::length(resolve(w[at + 1]).transform().position() - resolve(w[at + 2]).transform().position());
        found = show(d);
        return compare(d, op(w[at + 3]), number(w[at + 4]), true);
    }
    if (what == "coordinate") {
        if (n != 5) throw ScriptError("wrong number of words");
        const std::string& axis = w[at + 2].text;
        const int i = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : throw ScriptError("an axis is x, y or z");
        const double v = resolve(w[at + 1]).transform().position()[i];
        found = show(v);
        return compare(v, op(w[at + 3]), number(w[at + 4]), true);
    }
    if (what == "heading") {
        // `heading REF [from OTHER] OP D`: against north, or against OTHER's heading.
        const bool from = n == 6 && w[at + 2].text == "from";
        if (n != 4 && !from) throw ScriptError("heading REF [from REF] OP D");
        // Degrees from the +Z axis towards +X, from -180 to 180: facing +Z is 0, +X is 90 and -X
        // is -90. A script has to write west as -90, since 270 is not reached.
        const auto yaw = [](const eng::Transform& t) {
            const glm::vec3 f = t.forward();
            return glm::degrees(std::atan2(f.x, f.z));
        };
        double v = yaw(resolve(w[at + 1]).transform());
        // Brings the difference back to the shorter way round. Headings of 170 and -170 differ by
        // 340, which std::remainder turns into -20, the turn between them across the ±180 line.
        if (from) v = std::remainder(v - yaw(resolve(w[at + 3]).transform()), 360.0);
        found = show(v);
        const size_t o = at + (from ? 4 : 2);
        return compare(v, op(w[o]), number(w[o + 1]), true);
    }
    if (what == "tilt") {
        // The height of the up vector is the cosine of its angle from vertical: 0 is upright, 90
        // is on its side and 180 is upside down. Rounding can bring that height slightly past 1,
        // where acos gives NaN, hence the clamp.
        const double v = glm::degrees(std::acos(std::clamp(onObject(4).transform().up().y, -1.0f, 1.0f)));
        found = show(v);
        return compare(v, op(w[at + 2]), number(w[at + 3]), true);
    }
    if (what == "speed") {
        // Velocity in metres per second times 3.6 is km/h, so 10 m/s is 36. It is the length of
        // the whole vector, so the direction does not show and falling counts as speed.
        const double kmh = glm::length(need<eng::Rigidbody>(onObject(4), "body").velocity) * 3.6;
        found = show(kmh);
        return compare(kmh, op(w[at + 2]), number(w[at + 3]), true);
    }
    if (what == "span") {
        const Track& t = trackOf(onObject(4));
        // The longer side of the box over the ground, without height, not its diagonal: a path
        // from (0, 0) to (3, 4) spans 4 and not 5.
        const double across = std::max(t.hi.x - t.lo.x, t.hi.z - t.lo.z);
        found = show(across);
        return compare(across, op(w[at + 2]), number(w[at + 3]), true);
    }
    if (what == "timescale") return number3(engine_.time().timeScale, true);
    if (what == "listener-paused") {
        if (n != 2) throw ScriptError("wrong number of words");
        return expectBool(eng::AudioState::of(engine_).pause, w[at + 1]);
    }
    if (what == "listener-volume") return number3(eng::AudioState::of(engine_).volume(), true);
    if (what == "playing") return expectBool(need<eng::AudioSource>(onObject(3), "audio source").isPlaying(), w[at + 2]);
    if (what == "volume") {
        if (n != 4) throw ScriptError("wrong number of words");
        const float v = need<eng::AudioSource>(resolve(w[at + 1]), "audio source").volume();
        found = show(v);
        return compare(v, op(w[at + 2]), number(w[at + 3]), true);
    }
    if (what == "animator") {
        if (n != 4) throw ScriptError("wrong number of words");
        return expectBool(need<eng::Animator>(resolve(w[at + 1]), "animator").getBool(w[at + 2].text), w[at + 3]);
    }
    if (what == "animator-enabled")
        return expectBool(need<eng::Animator>(onObject(3), "animator").enabled(), w[at + 2]);
    if (what == "clip") {
        if (n != 3) throw ScriptError("wrong number of words");
        // With no clip set the message says "none", but the check is false whatever name is given.
        const auto& clip = need<eng::Animator>(resolve(w[at + 1]), "animator").clip;
        found = clip ? clip->name : "none";
        return clip && clip->name == w[at + 2].text;
    }
    if (what == "angle") {
        // How far apart two objects are turned: the angle of the smallest turn from one to the other.
        if (n != 5) throw ScriptError("wrong number of words");
        // The turn that takes the first rotation to the second. Its w is the cosine of half the
        // angle, so a w of 0.7071 is 90 degrees. A quaternion and its negative are the same
        // rotation, and the absolute value picks the smaller turn, which keeps the result from 0
        // to 180.
        const glm::quat d = glm::inverse(resolve(w[at + 1]).transform().rotation()) * resolve(w[at + 2]).transform().rotation();
        const double degrees = glm::degrees(2 * std::acos(std::clamp(std::abs(d.w), 0.0f, 1.0f)));
        found = show(degrees);
        return compare(degrees, op(w[at + 3]), number(w[at + 4]), true);
    }
    if (what == "scene") {
        if (n != 2) throw ScriptError("wrong number of words");
        found = engine_.sceneName();
        return found == w[at + 1].text;
    }
    if (what == "sky" || what == "sky-from") {
        if (n != 2) throw ScriptError("wrong number of words");
        const auto& sky = engine_.sky();
        found = sky ? sky->name : "none";
        if (what == "sky") return sky && sky->name == w[at + 1].text;
        auto [typeName, field] = member(w[at + 1]);
        eng::Component* c = live(typeNamed(typeName));
        const eng::FieldInfo* f = c ? c->type().field(field) : nullptr;
        if (!f || f->kind != eng::FieldKind::Asset) throw ScriptError(w[at + 1].text + " is not a material field");
        const eng::Value v = f->get(*c, 0);
        auto* a = std::get_if<std::shared_ptr<const eng::Asset>>(&v);
        // Compares the assets themselves and not their names, so another material with the same
        // name does not count. The cast gives both sides one pointer type. With no sky set the
        // check is false.
        return sky && a && *a == std::static_pointer_cast<const eng::Asset>(sky);
    }
    if (what == "offset") {
        if (n != 6 && n != 7) throw ScriptError("wrong number of words");
        // The first object's local position minus the second's, so both should share a parent for
        // the numbers to mean a distance between them.
        const glm::vec3 d = resolve(w[at + 1]).transform().localPosition() - resolve(w[at + 2]).transform().localPosition();
        const glm::vec3 want(number(w[at + 3]), number(w[at + 4]), number(w[at + 5]));
        // The tolerance applies to each axis by itself. With 0.5 as the seventh word, an offset of
        // (1.4, 0, 0.4) matches a wanted 1 0 0.
        const double tol = n == 7 ? number(w[at + 6]) : 1e-3;
        found = show(eng::Value(d));
        return glm::all(glm::lessThanEqual(glm::abs(d - want), glm::vec3(static_cast<float>(tol))));
    }
    if (what == "tagged") {
        if (n != 4) throw ScriptError("wrong number of words");
        const double c = static_cast<double>(engine_.countWithTag(w[at + 1].text));
        found = show(c);
        return compare(c, op(w[at + 2]), number(w[at + 3]), false);
    }
    if (what == "children") {
        if (n != 4) throw ScriptError("wrong number of words");
        const double c = static_cast<double>(resolve(w[at + 1]).childCount());
        found = show(c);
        return compare(c, op(w[at + 2]), number(w[at + 3]), false);
    }
    auto& analytics = pkg::Analytics::of(engine_);
    if (what == "event") {
        if (n != 5) throw ScriptError("wrong number of words");
        // Looks at the latest event of that name. A missing event or key makes the check false
        // with a message, so an `until` can wait for the event to be sent; the comma expressions
        // set `found` and then return false.
        const pkg::AnalyticsEvent* e = analytics.last(w[at + 1].text);
        if (!e) return found = "no such event", false;
        auto it = e->values.find(w[at + 2].text);
        if (it == e->values.end()) return found = "no key " + w[at + 2].text, false;
        found = show(it->second);
        const Op o = op(w[at + 3]);
        if (auto* i = std::get_if<int32_t>(&it->second)) return compare(*i, o, number(w[at + 4]), false);
        if (auto* f = std::get_if<float>(&it->second)) return compare(*f, o, number(w[at + 4]), true);
        if (auto* s = std::get_if<std::string>(&it->second)) return compare(*s, o, w[at + 4].text);
        return false;
    }
    if (what == "events") {
        if (n != 4) throw ScriptError("wrong number of words");
        const auto& all = analytics.events();
        // Counts over all that events() holds, and not just those since the last check.
        const double c = static_cast<double>(
            std::count_if(all.begin(), all.end(), [&](auto& e) { return e.name == w[at + 1].text; }));
        found = show(c);
        return compare(c, op(w[at + 2]), number(w[at + 3]), false);
    }
    auto& platform = host_.platform();
    if (what == "url") {
        if (n != 2) throw ScriptError("wrong number of words");
        // Looks at the last address opened; `urls` gives how many there were.
        found = platform.urls.empty() ? "none" : "\"" + platform.urls.back() + "\"";
        return !platform.urls.empty() && platform.urls.back() == w[at + 1].text;
    }
    if (what == "urls") return number3(static_cast<double>(platform.urls.size()), false);
    if (what == "shared") {
        if (n != 3) throw ScriptError("wrong number of words");
        if (platform.shares.empty()) return found = "nothing shared", false;
        const eng::ShareIntent& s = platform.shares.back();
        const std::string& key = w[at + 1].text;
        const std::string* v = key == "action" ? &s.action : key == "type" ? &s.type
                               : key == "subject" ? &s.subject : key == "text" ? &s.text : nullptr;
        if (!v) throw ScriptError("share intents carry action, type, subject and text");
        found = "\"" + *v + "\"";
        return *v == w[at + 2].text;
    }
    if (what == "quit") {
        if (n != 2) throw ScriptError("wrong number of words");
        return expectBool(platform.quitRequested(), w[at + 1]);
    }
    if (what == "ads") {
        if (n != 4) throw ScriptError("wrong number of words");
        const std::string& kind = w[at + 1].text;
        const auto format = kind == "interstitial" ? pkg::AdFormat::Interstitial
                            : kind == "rewarded"   ? pkg::AdFormat::Rewarded
                            : kind == "banner"     ? pkg::AdFormat::Banner
                                                   : throw ScriptError("ads are interstitial, rewarded or banner");
        const double c = pkg::AdRequests::of(engine_).count(format);
        found = show(c);
        return compare(c, op(w[at + 2]), number(w[at + 3]), false);
    }
    if (what == "log") {
        if (n != 2) throw ScriptError("wrong number of words");
        // takeLog() is called again each time the check runs, so inside an `until` every frame
        // searches the lines that its own call returns.
        auto lines = host_.takeLog();
        found = std::to_string(lines.size()) + " lines without it";
        return std::any_of(lines.begin(), lines.end(),
                           [&](auto& l) { return l.find(w[at + 1].text) != std::string::npos; });
    }
    if (what == "on-screen") return expectBool(onScreen(onObject(3)).has_value(), w[at + 2]);
    if (what == "fault") {
        if (n != 2) throw ScriptError("wrong number of words");
        // Asks whether faults were added since this check last ran, then moves the mark up. After
        // one "fault true" has held, a second one fails unless another fault has happened in
        // between.
        const bool any = engine_.faultCount() > faultsSeen_;
        faultsSeen_ = engine_.faultCount();
        return expectBool(any, w[at + 1]);
    }
    throw ScriptError("unknown check \"" + what + "\"");
}

void Runner::expect(const Words& w) {
    std::string found;
    if (!check(w, 1, found)) throw Failed("found " + found);
}

void Runner::until(const Words& w) {
    if (w.size() < 4 || w[w.size() - 2].text != "within") throw ScriptError("until CHECK within S");
    // The command word stays at index 0 and just the last two words are cut off, so the check's
    // name is at 1 here as it is in expect().
    const Words body(w.begin(), w.end() - 2);
    const double within = seconds(w.back());
    std::string found;
    // A frame runs before each check, so a state that already holds is tested again one frame
    // later. Half a second is 30 frames and 30 checks; the first one that holds ends the wait.
    for (long i = 0, limit = framesIn(within); i < limit; ++i) {
        frame();
        if (check(body, 1, found)) return;
    }
    throw Failed("found " + found + " after " + show(within) + " s");
}

// The check holds now and after every frame of S seconds; it fails at the first frame it does not.
void Runner::holds(const Words& w) {
    if (w.size() < 4 || w[w.size() - 2].text != "for") throw ScriptError("holds CHECK for S");
    const Words body(w.begin(), w.end() - 2);
    const long limit = framesIn(seconds(w.back()));
    std::string found;
    // The check runs once more than the frames do: for 0.1 s it is 6 frames and 7 checks, the
    // first before any frame. The limit is tested between check and frame, so the last frame is
    // checked too and none runs after it.
    for (long i = 0;; ++i) {
        if (!check(body, 1, found)) throw Failed("found " + found + " after " + show(static_cast<double>(i) / 60) + " s");
        if (i == limit) return;
        frame();
    }
}

// ---------------------------------------------------------------- the main loop

// The outcome of the rewarded advert the headless house network holds, or another network in a
// slot (tests of the order in which the layer tries them).
void Runner::ad(const Words& w) {
    auto& networks = pkg::AdNetworks::of(engine_);
    if (w.size() == 4 && w[1].text == "network") {
        const int32_t slot = integer(w[2]);
        // Scripts count the networks from 1 and the slots start at 0, hence the slot - 1 below.
        if (slot != 1 && slot != 2) throw ScriptError("the networks are 1 and 2");
        if (w[3].text == "house") return networks.replace(slot - 1, std::make_unique<pkg::HouseNetwork>("house network " + w[2].text));
        if (w[3].text == "failing") return networks.replace(slot - 1, std::make_unique<pkg::FailingNetwork>());
        throw ScriptError("a network is house or failing");
    }
    arity(w, 2);
    const std::string& o = w[1].text;
    const auto outcome = o == "complete" ? pkg::RewardOutcome::Completed
                         : o == "skip"   ? pkg::RewardOutcome::Skipped
                         : o == "fail"   ? pkg::RewardOutcome::Failed
                                         : throw ScriptError("\"ad\" takes complete, skip, fail or network N house|failing");
    // With no rewarded advert on show there is nothing to finish, and that is a Failed: the script
    // is well formed, but the game did not get to the advert.
    pkg::HouseNetwork* house = networks.showingRewarded();
    if (!house) throw Failed("no rewarded advertisement is showing");
    house->finish(outcome);
}

// The autopilot plays LEVEL with tractor VEHICLE through to its end, or until it has been at STAGE
// for SECONDS of game time (a state worth a picture); with `holding CHECK`, CHECK must hold after
// every frame of that stage. Then the script goes on from there. The time of day is the script's.
void Runner::autoplay(const Words& w) {
    // The words are autoplay, LEVEL, VEHICLE, STAGE, SECONDS, holding and then the check from
    // index 6, so more than six words means there is at least one word to check.
    const bool holding = w.size() > 6 && !w[5].quoted && w[5].text == "holding";
    if (w.size() != 3 && w.size() != 5 && !holding)
        throw ScriptError("autoplay LEVEL VEHICLE [STAGE SECONDS [holding CHECK]]");
    AutoplayOptions bot;
    const int32_t level = integer(w[1]);
    bot.vehicle = integer(w[2]);
    if (level < 0 || level > 24 || bot.vehicle < 0 || bot.vehicle > 3) throw ScriptError("levels are 0 to 24, tractors 0 to 3");
    bot.levels = {level};
    // Passes on the value already in place, so that the bot's own default does not replace the
    // time of day the script has set.
    bot.dayNight = General::dayNightSkyBoxIndex;
    std::optional<Stage> stage;
    // `since` is negative until the stage is first seen and is then set once, so the time runs
    // from the first frame of that stage.
    double seconds = 0, since = -1;
    if (w.size() >= 5) {
        stage = stageNamed(w[3].text);
        if (!stage) throw ScriptError("the stages are walking, reading, driving, working and parking");
        seconds = number(w[4]);
        if (seconds < 0 || seconds > 86400) throw ScriptError("a stage lasts 0 to 86400 s");
    }
    // Thrown from the frame callback to leave runAutoplay() in the middle of a level. It is not a
    // std::exception, so a handler for those does not catch it on the way out.
    struct Reached {};
    // Starts at the word "holding", which takes the place of a command word, so check() can begin
    // at index 1 as it does elsewhere. Without `holding` both ends are w.begin() and the list is
    // empty.
    const Words check(w.begin() + (holding ? 5 : 0), holding ? w.end() : w.begin());
    std::string found;
    // Captures this function's locals by reference, which is sound as long as `bot` is used no
    // longer than this call.
    bot.frame = [&](Host& host, Stage now) {
        host.frame();
        if (!stage || now != *stage) return;
        const double t = engine_.time().time;
        if (since < 0) since = t;
        // Stands before the test of the time, so the frame that completes the stage's seconds has
        // to satisfy the check as well.
        if (holding && !this->check(check, 1, found))
            throw Failed("after " + show(t - since) + " s of " + w[3].text + ": found " + found);
        if (t - since >= seconds) throw Reached{};
    };
    std::ostringstream said;
    bool reached = false;
    int result = 1;
    try {
        result = runAutoplay(bot, host_, said);
    } catch (const Reached&) {
        reached = true;
    } catch (...) {
        // The bot's steering must not stay behind on any way out, so the static inputs are cleared
        // here before the exception goes on, and again below for a normal end and for Reached. A
        // `drive` or `walk` set before `autoplay` is cleared with them.
        pkg::VehicleController::setScriptedInput({});
        pkg::FarmerController::setScriptedInput({});
        throw;
    }
    pkg::VehicleController::setScriptedInput({});
    pkg::FarmerController::setScriptedInput({});
    // With a stage asked for, getting there and lasting is what counts, so a level that ends
    // sooner fails even when it was played through. Without one, the bot's result decides, and its
    // own report becomes the message.
    if (stage && !reached) throw Failed("the level ended before " + w[3].text + " lasted " + w[4].text + " s: " + said.str());
    if (!stage && result != 0) throw Failed(said.str());
}

void Runner::run(const Words& w) {
    // Needs at least one word; runScript() skips lines that have none. Many branches read "return
    // arity(...), action(...)": the comma runs the count first, and its exception keeps the action
    // from reading words that are not there.
    const std::string& c = w[0].text;
    if (w[0].quoted) throw ScriptError("a command cannot be a string");
    if (c == "scene") return arity(w, 2), scene(w[1].text);
    if (c == "frames") {
        arity(w, 2);
        const int32_t n = integer(w[1]);
        // The bounds are tested here, as frames() itself takes what it is given.
        if (n < 0 || n > kMaxFrames) throw ScriptError("\"" + w[1].text + "\" is not a count of frames from 0 to 5184000");
        return frames(n);
    }
    if (c == "wait") return arity(w, 2), frames(framesIn(seconds(w[1])));
    if (c == "until") return until(w);
    if (c == "holds") return holds(w);
    if (c == "track") return track(w);
    if (c == "expect") return expect(w);
    if (c == "call") {
        if (w.size() < 2) throw ScriptError("wrong number of words");
        return call(w);
    }
    if (c == "press" || c == "hold" || c == "release") {
        arity(w, 2);
        // These act on the button directly, without the pointer or the layout, so a covered button
        // can be pressed; `click` goes through the hit test. The two tests below still refuse a
        // button that is inactive or not interactable, as a Failed.
        eng::GameObject& o = resolve(w[1]);
        auto& b = need<eng::Button>(o, "button");
        if (!o.activeInHierarchy()) throw Failed(o.path() + " is not active");
        if (!b.interactable) throw Failed(o.path() + " is not interactable");
        if (c == "press")
            b.press();
        else if (c == "hold")
            b.pointerDown();
        else
            b.pointerUp();
        return;
    }
    if (c == "click") return arity(w, 2), click(resolve(w[1]));
    if (c == "key" || c == "keyhold" || c == "keyrelease") return key(w);
    if (c == "slider") {
        arity(w, 3);
        return need<eng::Slider>(resolve(w[1]), "slider").setValue(static_cast<float>(number(w[2])));
    }
    if (c == "scroll") {
        arity(w, 3);
        return need<eng::Scrollbar>(resolve(w[1]), "scrollbar").setValue(static_cast<float>(number(w[2])));
    }
    if (c == "contact") return contact(w);
    if (c == "set") return set(w);
    if (c == "active") {
        arity(w, 3);
        return resolve(w[1]).setActive(boolean(w[2]));
    }
    if (c == "print") {
        arity(w, 2);
        std::ostringstream out;
        print(resolve(w[1]), 0, out);
        // Goes to stdout, while failures are written to the stream given to runScript(). The tree
        // is built in full first, so an error on the way prints none of it.
        std::fputs(out.str().c_str(), stdout);
        return;
    }
    if (c == "hash") {  // the state digest, for determinism checks
        arity(w, 1);
        // Sixteen digits with leading zeros, so that two runs can be compared as text. The flush
        // puts the line out at once, even if a later command ends the run abruptly.
        std::printf("hash %016llx\n", static_cast<unsigned long long>(eng::stateHash(engine_)));
        return std::fflush(stdout), void();
    }
    if (c == "drive") {
        arity(w, 4);
        // The input stays set over the following frames until another `drive`, an `autoplay` or a
        // new Runner replaces it, so a script stops driving with "drive 0 0 0".
        return pkg::VehicleController::setScriptedInput({axis(w[1]), axis(w[2]), axis(w[3])});
    }
    if (c == "walk") {
        arity(w, 3);
        return pkg::FarmerController::setScriptedInput({axis(w[1]), axis(w[2])});
    }
    if (c == "ad") return ad(w);
    if (c == "autoplay") return autoplay(w);
    if (c == "picture") {
        arity(w, 2);
        // Tested even when there is no picture taker, so a script with a bad name fails the same
        // way with and without pictures. Separators and a leading dot are refused, which also
        // rules out "..".
        if (w[1].text.empty() || w[1].text.find_first_of("/\\") != std::string::npos || w[1].text[0] == '.')
            throw ScriptError("a picture's name is a plain file name");
        if (pictures_) pictures_->take(w[1].text);
        return;
    }
    throw ScriptError("unknown command \"" + c + "\"");
}

}  // namespace

namespace {
// `$NAME` (letters, digits, underscores) replaced by the value given for NAME.
std::string withVars(const std::string& line, const ScriptVars& vars) {
    // Works on the raw line before it is split, so a value with spaces becomes several words, and
    // names inside quotes and comments are replaced too. An unknown name throws even in a comment.
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$') {
            out += line[i];
            continue;
        }
        size_t end = i + 1;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
        const std::string name = line.substr(i + 1, end - i - 1);
        const auto it = vars.find(name);
        if (it == vars.end()) throw ScriptError(name.empty() ? "a lone $" : "no variable " + name + " (--var " + name + "=VALUE)");
        out += it->second;
        // Leaves i on the name's last character for the loop to step past. In "frames $N" the '$'
        // is at 7 and end is 9, so the name is "N" and i becomes 8. The value goes straight to the
        // output and is not scanned, so a '$' inside it stays.
        i = end - 1;
    }
    return out;
}
}  // namespace

ScriptResult runScript(const std::string& file, const std::string& text, Host& host, std::ostream& out,
                       PictureTaker* pictures, const ScriptVars& vars) {
    // One Runner serves the whole script, so tracked boxes, the pointer and the fault mark carry
    // over from line to line.
    Runner runner(host, pictures);
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline() leaves the '\r' of a file with Windows line ends; it is taken off here so that
        // it does not show up in messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = file + ":" + std::to_string(number) + ": ";
        // For an empty or blank line find_first_not_of() gives npos, and the min turns that into
        // the line's length; substr() would throw for a larger start, and this stands outside the
        // try.
        std::string trimmed = line.substr(std::min(line.size(), line.find_first_not_of(" \t")));
        try {
            // Inside the try, so that a missing variable or an unterminated string is reported
            // with file and line like an error from a command. The first line that throws ends the
            // script.
            const std::vector<Word> words = splitWords(withVars(line, vars));
            if (words.empty()) continue;
            runner.run(words);
        } catch (const Failed& e) {
            // Failed and bad_alloc are std::exceptions themselves, so their handlers must come
            // before the general one, or each would end as a plain script error with the wrong
            // result. ScriptError and splitWords()'s invalid_argument are meant to fall through to
            // it.
            out << where << trimmed << ": " << e.what() << "\n";
            return kScriptFailed;
        } catch (const eng::Fatal& e) {
            out << where << trimmed << ": " << e.what() << "\n";
            return kScriptCannotRun;
        } catch (const std::bad_alloc&) {
            out << where << trimmed << ": out of memory\n";
            return kScriptCannotRun;
        } catch (const std::exception& e) {
            out << where << trimmed << ": " << e.what() << "\n";
            return kScriptError;
        }
    }
    // Reached when no line threw, so an empty script, or one of comments alone, passes.
    return kScriptPassed;
}

}  // namespace app
