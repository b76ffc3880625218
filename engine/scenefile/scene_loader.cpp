/*
 * Turns a scene's JSON file into a tree of game objects with their components, expanding prefabs
 * on the way. One Loader does one load: run() reads the scene's clips and sky and then the
 * objects, where object() hands each entry to plainObject() or instance(), and both recurse
 * through children. References are only queued during that walk; resolveAll() looks them up
 * afterwards and leaves Links in the content to be run later. Faults go into a shared problem list
 * and the walk carries on, so buildScene() can return a partial tree, which loadScene() refuses by
 * throwing.
 */
#include "engine/scenefile/scene_loader.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/events.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/clips.h"
#include "engine/scenefile/json_reader.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// Deeper nesting is reported instead of followed, so a malformed file cannot exhaust the stack.
constexpr int kMaxDepth = 128;
// Progress is reported every so many objects: each report wakes the waiting main thread.
constexpr size_t kProgressStep = 64;
// Prefabs that nest prefabs multiply: a few small files can ask for millions of objects. The
// largest real scene has about 5,000 objects.
constexpr size_t kMaxObjects = 100'000;
// Components have a cap of their own because one object may list many of them; a scene at the
// object limit can average four each.
constexpr size_t kMaxComponents = 400'000;

using Children = std::vector<std::unique_ptr<GameObject>>;

// Compared as views: nlohmann's find would measure the C string again against every key.
const Json* member(const Json& j, std::string_view key) {
    // `j` must be an object. A null result means the key is absent; a key written with the value
    // null gives a pointer to a null Json instead. The pointer goes into `j` and lives no longer
    // than it does.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() == key) return &*it;
    return nullptr;
}

// Walks "A/B/C" down from `list`, the first object of each name. On a miss, `why` says which step.
GameObject* walk(const Children& list, std::string_view path, std::string* why) {
    const Children* level = &list;
    GameObject* o = nullptr;
    size_t start = 0;
    // For "A/B" the steps are [0, 1) and [2, 3), then start is 4 and the loop ends. Because of the
    // <=, an empty path still makes one step, looking for an object with an empty name, and so
    // does a trailing slash.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        auto it = std::find_if(level->begin(), level->end(), [&](auto& c) { return c->name() == step; });
        if (it == level->end()) {
            // `o` is still null in the first step, which tells a missing root from a missing
            // child.
            if (why) *why = o ? "no object " + inQuotes(step) + " under " + o->path() : "no root object " + inQuotes(step);
            return nullptr;
        }
        o = it->get();
        level = &o->children();
        start = end + 1;
    }
    return o;
}

// Relies on an Object here being either a Component or a GameObject, since the second cast is
// unchecked. Targets come from defineId() and walk(), which give just those two.
GameObject* ownerOf(Object* o) {
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return static_cast<GameObject*>(o);
}

std::string shortDump(const Json& j) {
    std::string s = j.is_object() ? j.dump() : describe(j);
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// The local ids of one file. A prefab gets a fresh one for each instance.
struct Scope {
    FileProblems problems;
    std::unordered_map<std::string, std::pair<Object*, std::string>> ids;  // object, where it was defined
};

// A reference met while building, resolved once the whole tree exists (it may point forward).
struct PendingRef {
    enum class Use : uint8_t { Field, BindingTarget, BindingArgument };
    Use use;
    const Scope* scope;
    // Kept as text because the Where chain it came from lives on the call stack and is gone when
    // the reference is resolved.
    std::string pointer;
    std::string ref;
    Component* holder = nullptr;       // Field
    const FieldInfo* field = nullptr;  // Field
    EventList* list = nullptr;         // bindings
    size_t index = 0;                  // the field's element, or the binding
};

// What the content's links do once the engine has issued handles.
struct Link {
    Component* holder;
    const FieldInfo* field;  // null: a binding's target or object argument
    EventList* list;
    size_t index;
    Object* target;
    bool argument = false;  // the binding's object argument rather than its target
    // Holds bare pointers into the content's tree, so it must run while that tree exists. The
    // casts rely on resolve() making binding links with a GameObject as target; a field link may
    // carry a component.
    void operator()() const {
        if (field)
            field->set(*holder, index, Value(target));
        else if (argument)
            list->bindings[index].objectArgument = static_cast<GameObject*>(target);
        else
            list->bindings[index].target = static_cast<GameObject*>(target);
    }
};

// Good for one run(): the counts, the pending references and the prefab cache are members that
// nothing resets. It keeps references to its arguments and writes straight into `out`, so all
// three must outlive it.
class Loader {
public:
    Loader(const SceneSource& source, const BuildOptions& options, LoadedScene& out)
        : src_(source), opt_(options), out_(out) {}

    void run() {
        out_.file = contentLabel(src_.contentDir, src_.file);
        // Made before anything can fail, so that `content` is set even when the file does not
        // parse.
        out_.content = std::make_unique<SceneContent>();
        scene_ = &newScope(out_.file);
        const auto json = readJsonFile(src_.file, scene_->problems);
        if (!json) return;
        // Indexes the prefab files by name without parsing them; prefabTree() reads one when an
        // instance first asks for it.
        for (const auto& p : jsonFilesIn(src_.contentDir / "prefabs"))
            prefabFiles_[p.stem().string()] = {p, contentLabel(src_.contentDir, p)};
        const Where root;
        if (!expectObject(*json, root, scene_->problems, "a scene")) return;
        rejectUnknownKeys(*json, root, scene_->problems, {"sky", "clips", "objects"});
        // Taken in this order whatever the order of the file: findAsset() looks in clips_, so the
        // clips must be in before a component names one.
        if (const Json* clips = member(*json, "clips")) readClips(*clips, root / "clips");
        if (const Json* sky = member(*json, "sky")) readSky(*sky, root / "sky");
        if (const Json* objects = member(*json, "objects")) readRoots(*objects, root / "objects");
        resolveAll();
    }

private:
    struct PrefabFile {
        fs::path path;
        std::string label;
    };

    Scope& newScope(std::string label) { return scopes_.emplace_back(Scope{{std::move(label), &out_.problems}, {}}); }

    template <class T>
    std::optional<T> plain(FieldKind kind, const Json& v, const Where& w, const Scope& scope) {
        // T must be the type readPlain() yields for `kind`, as std::get does no conversion. The
        // problem is reported here, so callers simply skip the setter on nothing.
        std::string why;
        auto value = readPlain(kind, v, why);
        if (!value) return scope.problems.error(w, why), std::nullopt;
        return std::get<T>(*value);
    }

    std::shared_ptr<const Asset> findAsset(std::string_view kind, const std::string& name) const {
        // The scene's own clips hide library clips of the same name, also for components in
        // prefabs, as clips_ is shared by the whole load.
        if (kind == AnimationClip::kKind)
            if (auto it = clips_.find(name); it != clips_.end()) return it->second;
        return src_.assets ? src_.assets->find(kind, name) : nullptr;
    }

    // ---- the top level

    void readClips(const Json& j, const Where& w) {
        if (!expectObject(j, w, scene_->problems, "clips by name")) return;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (auto clip = readClip(it.key(), *it, w / it.key(), scene_->problems)) clips_[it.key()] = std::move(clip);
    }

    void readSky(const Json& j, const Where& w) {
        if (j.is_null()) return;
        if (!j.is_string()) return scene_->problems.error(w, "expected the name of a sky material, got " + describe(j));
        const auto& name = j.get_ref<const std::string&>();
        // The cast gives null both for an unknown name and for an asset that is not a Material, so
        // the two share a message.
        auto sky = std::dynamic_pointer_cast<const Material>(findAsset(Material::kKind, name));
        if (!sky) return scene_->problems.error(w, "no material named " + inQuotes(name));
        if (!sky->sky) return scene_->problems.error(w, "the material " + inQuotes(name) + " is not a sky material");
        out_.content->sky = std::move(sky);
    }

    // Counts the entries in the scene's own file: an instance is one, plus the children listed
    // beside it, and what its prefab holds is left out. built() steps on the same footing, which
    // is what makes their ratio a measure of progress. The depth check keeps this recursion
    // bounded as well.
    static size_t countObjects(const Json& list, int depth) {
        if (!list.is_array() || depth > kMaxDepth) return 0;
        size_t n = 0;
        for (const Json& o : list) {
            ++n;
            if (const Json* ch = o.is_object() ? member(o, "children") : nullptr) n += countObjects(*ch, depth + 1);
        }
        return n;
    }

    void readRoots(const Json& objects, const Where& w) {
        if (!objects.is_array()) return scene_->problems.error(w, "expected an array of objects, got " + describe(objects));
        total_ = countObjects(objects, 0);
        // object() returns null for an entry it could not build; the ones after it are still read,
        // so their faults show up as well.
        for (size_t i = 0; i < objects.size(); ++i)
            if (auto o = object(objects[i], w / i, *scene_, 0)) out_.content->roots.push_back(std::move(o));
    }

    void built() {
        ++built_;
        // With 130 objects this reports at 64, 128 and 130, that is about 0.49, 0.98 and 1. total_
        // is not zero here, since the entry being built was counted.
        if (opt_.progress && (built_ % kProgressStep == 0 || built_ == total_))
            opt_.progress->set(static_cast<float>(built_) / static_cast<float>(total_));
    }

    // Counts one more of `count`; past `limit` the build stops, reported once where it crossed.
    bool withinLimit(size_t& count, size_t limit, const char* what, const Where& w, const Scope& scope) {
        if (full_) return false;
        // The limit itself is still allowed: object 100,000 is built and 100,001 sets full_. From
        // then on object() returns at once and resolveAll() does nothing.
        if (++count <= limit) return true;
        full_ = true;
        scope.problems.error(w, "the scene has more than " + std::to_string(limit) + " " + what +
                                    " with its prefabs expanded; the rest is not built");
        return false;
    }

    // ---- objects

    std::unique_ptr<GameObject> object(const Json& j, const Where& w, Scope& scope, int depth) {
        if (full_) return nullptr;
        if (depth > kMaxDepth) return scope.problems.error(w, "objects are nested more than 128 deep"), nullptr;
        if (!expectObject(j, w, scope.problems, "a scene object")) return nullptr;
        // Only entries of the scene's own file count as progress and move origin_. Objects out of
        // a prefab therefore keep the place of the scene entry that brought them in.
        if (&scope == scene_) {
            if (opt_.recordOrigins) origin_ = w.pointer();
            built();
        }
        return member(j, "prefab") ? instance(j, w, scope, depth) : plainObject(j, w, scope, depth);
    }

    std::unique_ptr<GameObject> plainObject(const Json& j, const Where& w, Scope& scope, int depth) {
        // Counted here and not in instance(), whose root object also comes through this method, so
        // an instance is not counted twice.
        if (!withinLimit(objects_, kMaxObjects, "objects", w, scope)) return nullptr;
        auto o = std::make_unique<GameObject>();
        if (opt_.recordOrigins) out_.origins[o.get()] = origin_;
        if (!member(j, "name")) scope.problems.error(w, "missing \"name\"");
        // property() runs as part of the condition: it applies the key when it knows it, and its
        // false is what makes the key unknown.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (const std::string_view key = it.key();
                key != "components" && key != "children" && !property(*o, key, *it, w / key, scope))
                scope.problems.error(w / it.key(), "unknown key " + inQuotes(it.key()));
        addComponents(*o, j, w, scope);
        addChildren(*o, j, w, scope, depth);
        return o;
    }

    // The prefab's tree with its own ids, then this instance's changes, written in the outer file.
    std::unique_ptr<GameObject> instance(const Json& j, const Where& w, Scope& scope, int depth) {
        const Json& name = *member(j, "prefab");
        if (!name.is_string()) return scope.problems.error(w / "prefab", "expected a prefab name, got " + describe(name)), nullptr;
        const std::string& prefab = name.get_ref<const std::string&>();
        const Json* tree = prefabTree(prefab, w / "prefab", scope);
        if (!tree) return nullptr;
        // The prefab's tree is read in a new scope, so two instances can use the same ids. Its
        // pointers restart at the root, since they now point into the prefab's file. If that tree
        // names a prefab itself, this recurses, and stack_ shows prefabTree() what is being
        // expanded.
        stack_.push_back(prefab);
        auto o = object(*tree, Where(), newScope(prefabFiles_[prefab].label), depth + 1);
        stack_.pop_back();
        if (!o) return nullptr;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const bool later = key == "prefab" || key == "overrides" || key == "components" || key == "children";
            if (!later && !property(*o, key, *it, w / key, scope)) scope.problems.error(w / key, "unknown key " + inQuotes(key));
        }
        // Done before the additions below, so override paths and component lookups see the
        // prefab's objects and not what this entry adds. `scope` is the outer file's here: an
        // "@id" written in an override is looked up there, not in the prefab.
        if (const Json* ov = member(j, "overrides")) overrides(*o, prefab, *ov, w / "overrides", scope);
        addComponents(*o, j, w, scope);
        addChildren(*o, j, w, scope, depth);
        return o;
    }

    const Json* prefabTree(const std::string& name, const Where& w, const Scope& scope) {
        // Names are only looked up among the files of prefabs/, never made into a path.
        if (!prefabFiles_.contains(name)) return scope.problems.error(w, "no prefab named " + inQuotes(name)), nullptr;
        // Must come before the cache lookup, as a prefab inside itself would be found there and
        // expanded again and again down to the depth limit. With A holding B and B holding A,
        // stack_ is [A, B] and the message reads "A -> B -> A".
        if (auto at = std::find(stack_.begin(), stack_.end(), name); at != stack_.end()) {
            std::string chain;
            for (; at != stack_.end(); ++at) chain += *at + " -> ";
            return scope.problems.error(w, "prefab " + inQuotes(name) + " includes itself: " + chain + name), nullptr;
        }
        // A file that fails to parse stays in the map as an empty optional, so it is read and
        // reported once and its further instances just give null. std::map keeps its entries in
        // place, so the returned pointer survives nested prefabs being added.
        auto [it, fresh] = prefabs_.try_emplace(name);
        if (fresh) it->second = readJsonFile(prefabFiles_[name].path, {prefabFiles_[name].label, &out_.problems});
        return it->second ? &*it->second : nullptr;
    }

    // name, tag, active, id and the transform; false for any other key.
    bool property(GameObject& o, std::string_view key, const Json& v, const Where& w, Scope& scope) {
        if (key == "name") {
            if (auto s = plain<std::string>(FieldKind::String, v, w, scope)) o.setName(std::move(*s));
        } else if (key == "tag") {
            if (auto s = plain<std::string>(FieldKind::String, v, w, scope)) o.setTag(std::move(*s));
        } else if (key == "active") {
            if (auto b = plain<bool>(FieldKind::Bool, v, w, scope)) o.setActive(*b);
        } else if (key == "id") {
            defineId(v, w, scope, &o);
        } else if (key == "position") {
            if (auto p = plain<glm::vec3>(FieldKind::Vec3, v, w, scope)) o.transform().setLocalPosition(*p);
        } else if (key == "rotation") {
            if (auto r = plain<glm::vec3>(FieldKind::Vec3, v, w, scope)) o.transform().setLocalEulerAngles(*r);
        } else if (key == "scale") {
            if (auto s = plain<glm::vec3>(FieldKind::Vec3, v, w, scope)) o.transform().setLocalScale(*s);
        } else {
            return false;
        }
        // True for a known key even when its value was refused: that was reported already, and
        // false would add a second, misleading problem.
        return true;
    }

    void defineId(const Json& v, const Where& w, Scope& scope, Object* target) {
        if (!v.is_string() || v.get_ref<const std::string&>().empty())
            return scope.problems.error(w, "expected a local id (a non-empty string), got " + describe(v));
        // On a duplicate the first definition stays. The scope is that of the file being read, so
        // an "id" on an instance or in an override names the prefab's object in the outer file,
        // apart from the ids inside the prefab.
        auto [it, fresh] = scope.ids.try_emplace(v.get<std::string>(), target, std::string());
        if (!fresh) return scope.problems.error(w, "duplicate local id " + inQuotes(it->first) + " (first at " + it->second.second + ")");
        it->second.second = w.pointer();
    }

    void addChildren(GameObject& o, const Json& j, const Where& w, Scope& scope, int depth) {
        const Json* children = member(j, "children");
        if (!children) return;
        if (!children->is_array())
            return scope.problems.error(w / "children", "expected an array of objects, got " + describe(*children));
        for (size_t i = 0; i < children->size(); ++i)
            if (auto c = object((*children)[i], w / "children" / i, scope, depth + 1)) o.addChild(std::move(c));
    }

    void overrides(GameObject& root, const std::string& prefab, const Json& j, const Where& w, Scope& scope) {
        if (!expectObject(j, w, scope.problems, "overrides by child path")) return;
        // Paths name the prefab's objects as the prefab has them, before an override renames one.
        std::vector<GameObject*> targets;
        // An empty key stands for the prefab's root. With "Door" renamed by one override,
        // "Door/Handle" still finds its object, as the lookups all happen before the first change.
        for (auto it = j.begin(); it != j.end(); ++it) {
            targets.push_back(it.key().empty() ? &root : walk(root.children(), it.key(), nullptr));
            if (!targets.back())
                scope.problems.error(w / it.key(), "no object " + inQuotes(it.key()) + " in prefab " + inQuotes(prefab));
        }
        // `i` moves in step with the iterator. A missed path left a null in targets, so the places
        // still line up and the miss is skipped.
        size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i)
            if (targets[i] && expectObject(*it, w / it.key(), scope.problems, "overrides"))
                overrideObject(*targets[i], prefab, *it, w / it.key(), scope);
    }

    // Keys are object properties ("active") or "Type.field" of the object's first component of that type.
    void overrideObject(GameObject& o, const std::string& prefab, const Json& j, const Where& w, Scope& scope) {
        // Keys are applied in the order written here, whereas component() sorts its fields by
        // declaration.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const size_t dot = key.find('.');
            if (dot == std::string::npos) {
                if (!property(o, key, *it, w / key, scope)) scope.problems.error(w / key, "unknown key " + inQuotes(key));
                continue;
            }
            const TypeInfo* type = TypeRegistry::get().find(std::string_view(key).substr(0, dot));
            if (!type) {
                scope.problems.error(w / key, "unknown component type " + inQuotes(key.substr(0, dot)));
                continue;
            }
            Component* c = o.getComponent(*type);
            if (!c) {
                scope.problems.error(w / key, "object " + inQuotes(o.name()) + " of prefab " + inQuotes(prefab) + " has no " + type->name);
                continue;
            }
            componentKey(*c, key.substr(dot + 1), *it, w / key, scope);
        }
    }

    // ---- components and fields

    void addComponents(GameObject& o, const Json& j, const Where& w, Scope& scope) {
        const Json* list = member(j, "components");
        if (!list) return;
        if (!list->is_array())
            return scope.problems.error(w / "components", "expected an array of components, got " + describe(*list));
        for (size_t i = 0; i < list->size(); ++i) component(o, (*list)[i], w / "components" / i, scope);
    }

    void component(GameObject& o, const Json& j, const Where& w, Scope& scope) {
        if (!expectObject(j, w, scope.problems, "a component")) return;
        const Json* typeName = member(j, "type");
        if (!typeName) return scope.problems.error(w, "missing \"type\"");
        if (!typeName->is_string())
            return scope.problems.error(w / "type", "expected a component type name, got " + describe(*typeName));
        const TypeInfo* type = TypeRegistry::get().find(typeName->get_ref<const std::string&>());
        if (!type) return scope.problems.error(w / "type", "unknown component type " + inQuotes(typeName->get_ref<const std::string&>()));
        if (!type->create) return scope.problems.error(w / "type", type->name + " cannot be made from a scene file");
        // Counted once the type is known to be usable, so refused entries don't use up the limit.
        if (!withinLimit(components_, kMaxComponents, "components", w, scope)) return;
        Component& c = o.addComponent(type->create());
        // Collected first and set below, because the order of the file is not the order of
        // setting. Unknown fields are reported on the way and the component stays, so its other
        // fields are still checked.
        std::vector<std::pair<const FieldInfo*, const Json*>> given;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "id") defineId(*it, w / "id", scope, &c);
            if (key == "type" || key == "id") continue;
            if (const FieldInfo* f = type->field(key))
                given.emplace_back(f, &*it);
            else
                scope.problems.error(w / key, "unknown field " + inQuotes(key) + " on " + type->name);
        }
        // Fields go in the order the type declares them, whatever the file's order, so that a
        // slider's bounds are in place before its value; the enabled flag last.
        auto rank = [&](const FieldInfo* f) { return f->name == "enabled" ? type->fields.size() : static_cast<size_t>(f - type->fields.data()); };
        // rank() takes the field's offset in type->fields, so it needs field() to return pointers
        // into that array. With three fields the offsets are 0 to 2 and "enabled" ranks 3, past
        // them all.
        std::sort(given.begin(), given.end(), [&](auto& a, auto& b) { return rank(a.first) < rank(b.first); });
        for (auto [f, v] : given) field(c, *f, *v, w / f->name, scope);
    }

    void componentKey(Component& c, const std::string& key, const Json& v, const Where& w, Scope& scope) {
        if (const FieldInfo* f = c.type().field(key)) return field(c, *f, v, w, scope);
        scope.problems.error(w, "unknown field " + inQuotes(key) + " on " + c.type().name);
    }

    void field(Component& c, const FieldInfo& f, const Json& v, const Where& w, Scope& scope) {
        if (f.kind == FieldKind::Event) return bindings(c, f, v, w, scope);
        if (!f.isArray) return element(c, f, 0, v, w, scope);
        if (v.is_null()) return f.resize(c, 0);
        if (!v.is_array())
            return scope.problems.error(w, std::string("expected an array of ") + kindName(f.kind) + ", got " + describe(v));
        // Sized to the file's list first, since element() sets by index. An element that is
        // refused leaves its slot as it was after the resize.
        f.resize(c, v.size());
        for (size_t i = 0; i < v.size(); ++i) element(c, f, i, v[i], w / i, scope);
    }

    void element(Component& c, const FieldInfo& f, size_t i, const Json& v, const Where& w, Scope& scope) {
        if (f.kind == FieldKind::ObjectRef || f.kind == FieldKind::ComponentRef) {
            if (v.is_null()) return void(f.set(c, i, Value{}));
            if (auto ref = refText(v, w, scope))
                pending_.push_back({PendingRef::Use::Field, &scope, w.pointer(), std::move(*ref), &c, &f, nullptr, i});
            return;
        }
        if (f.kind == FieldKind::Asset) return asset(c, f, i, v, w, scope);
        std::string why;
        auto value = readPlain(f.kind, v, why);
        if (!value) return scope.problems.error(w, why);
        if (!f.set(c, i, *value)) scope.problems.error(w, "the value does not fit " + c.type().name + "." + f.name);
    }

    void asset(Component& c, const FieldInfo& f, size_t i, const Json& v, const Where& w, const Scope& scope) {
        if (v.is_null()) return void(f.set(c, i, Value{}));
        if (!v.is_string()) return scope.problems.error(w, "expected the name of a " + f.assetKind + ", got " + describe(v));
        const auto& name = v.get_ref<const std::string&>();
        auto a = findAsset(f.assetKind, name);
        if (!a) return scope.problems.error(w, "no " + f.assetKind + " named " + inQuotes(name));
        if (!f.set(c, i, Value(std::move(a))))
            scope.problems.error(w, "the " + f.assetKind + " " + inQuotes(name) + " does not fit " + c.type().name + "." + f.name);
    }

    std::optional<std::string> refText(const Json& v, const Where& w, const Scope& scope) {
        const Json* r = v.is_object() && v.size() == 1 ? member(v, "ref") : nullptr;
        if (r && r->is_string()) {
            const auto& s = r->get_ref<const std::string&>();
            // At least one character must follow the sign, so "/" and "@" alone are refused.
            // lookup() relies on this when it reads ref[0] and cuts the first character off.
            if (s.size() > 1 && (s[0] == '/' || s[0] == '@')) return s;
        }
        scope.problems.error(w, "expected a reference {\"ref\": \"/Path/From/Root\"} or {\"ref\": \"@id\"}, got " + shortDump(v));
        return std::nullopt;
    }

    // ---- binding lists

    void bindings(Component& c, const FieldInfo& f, const Json& v, const Where& w, Scope& scope) {
        EventList* list = f.events ? f.events(c) : nullptr;
        if (!list) return scope.problems.error(w, c.type().name + "." + f.name + " cannot be filled from a scene file");
        list->bindings.clear();
        if (v.is_null()) return;
        if (!v.is_array())
            return scope.problems.error(w, "expected a binding list [{\"target\": ..., \"type\": ..., \"handler\": ...}], got " + describe(v));
        for (size_t i = 0; i < v.size(); ++i) binding(*list, v[i], w / i, scope);
    }

    void binding(EventList& list, const Json& j, const Where& w, Scope& scope) {
        if (!expectObject(j, w, scope.problems, "a binding")) return;
        rejectUnknownKeys(j, w, scope.problems, {"target", "type", "handler", "arg"});
        Binding b;
        // A handler needs a known type and an argument a known handler; otherwise the parts are
        // checked separately, so that several faults in one entry show in one pass.
        std::optional<std::string> target, argRef;
        if (const Json* t = member(j, "target"))
            target = refText(*t, w / "target", scope);
        else
            scope.problems.error(w, "missing \"target\"");
        b.type = bindingType(j, w, scope);
        b.handler = b.type ? bindingHandler(*b.type, j, w, scope) : nullptr;
        // Only a complete binding goes in the list: invoking one relies on its type and handler.
        if (!(b.handler && argument(b, argRef, j, w, scope)) || !target) return;
        list.bindings.push_back(std::move(b));
        // The place in the list, not in the file: if the first entry was refused, the second has
        // index 0 here while its pointer still says 1. An index also survives the list growing,
        // which an address might not.
        const size_t index = list.bindings.size() - 1;
        pending_.push_back({PendingRef::Use::BindingTarget, &scope, (w / "target").pointer(), std::move(*target), nullptr, nullptr, &list, index});
        if (argRef)
            pending_.push_back({PendingRef::Use::BindingArgument, &scope, (w / "arg").pointer(), std::move(*argRef), nullptr, nullptr, &list, index});
    }

    const TypeInfo* bindingType(const Json& j, const Where& w, const Scope& scope) {
        const Json* t = member(j, "type");
        if (!t) return scope.problems.error(w, "missing \"type\""), nullptr;
        if (!t->is_string()) return scope.problems.error(w / "type", "expected a component type name, got " + describe(*t)), nullptr;
        const TypeInfo* type = TypeRegistry::get().find(t->get_ref<const std::string&>());
        if (!type) scope.problems.error(w / "type", "unknown component type " + inQuotes(t->get_ref<const std::string&>()));
        return type;
    }

    const HandlerInfo* bindingHandler(const TypeInfo& type, const Json& j, const Where& w, const Scope& scope) {
        const Json* h = member(j, "handler");
        if (!h) return scope.problems.error(w, "missing \"handler\""), nullptr;
        if (!h->is_string()) return scope.problems.error(w / "handler", "expected a handler name, got " + describe(*h)), nullptr;
        const HandlerInfo* handler = type.handler(h->get_ref<const std::string&>());
        if (!handler) scope.problems.error(w / "handler", type.name + " has no handler " + inQuotes(h->get_ref<const std::string&>()));
        return handler;
    }

    // The argument must fit the handler: none, an int, a float (an int is fine), a string, or an
    // object reference (without one the handler gets the element that raised the event).
    bool argument(Binding& b, std::optional<std::string>& argRef, const Json& j, const Where& w, Scope& scope) {
        const Json* arg = member(j, "arg");
        const std::string& name = b.handler->name;
        switch (b.handler->arg) {
            case ArgKind::None:
                if (arg) scope.problems.error(w / "arg", name + " takes no argument");
                return !arg;
            case ArgKind::Object:
                if (arg) argRef = refText(*arg, w / "arg", scope);
                return !arg || argRef.has_value();
            default: break;
        }
        // None and Object have returned above, so what is left maps to Int, Float or, for the
        // rest, String.
        const FieldKind kind = b.handler->arg == ArgKind::Int     ? FieldKind::Int
                               : b.handler->arg == ArgKind::Float ? FieldKind::Float
                                                                  : FieldKind::String;
        const std::string wanted = std::string(kind == FieldKind::Int ? "an " : "a ") + argKindName(b.handler->arg);
        if (!arg) return scope.problems.error(w, name + " needs " + wanted + " argument"), false;
        std::string why;
        auto v = readPlain(kind, *arg, why);
        if (!v) return scope.problems.error(w / "arg", name + " takes " + wanted + " argument: " + why), false;
        b.argument = std::move(*v);
        return true;
    }

    // ---- references

    Object* lookup(const std::string& ref, const Scope& scope, std::string& why) const {
        // An "@id" is local to the file that wrote it. A path starts at the scene's roots, also
        // when a prefab's file wrote it: "/A/B" looks for the root A and its child B.
        if (ref[0] == '@') {
            auto it = scope.ids.find(ref.substr(1));
            if (it != scope.ids.end()) return it->second.first;
            why = "no local id " + inQuotes(ref.substr(1)) + " in this file";
            return nullptr;
        }
        return walk(out_.content->roots, std::string_view(ref).substr(1), &why);
    }

    void resolveAll() {
        if (full_) return;  // references into what was never built would only repeat the limit
        std::vector<Link> links;
        for (const PendingRef& p : pending_) resolve(p, links);
        if (!links.empty())
            out_.content->links.push_back([links = std::move(links)] {
                for (const Link& l : links) l();
            });
    }

    void resolve(const PendingRef& p, std::vector<Link>& links) {
        auto error = [&](std::string message) { out_.problems.error(p.scope->problems.file, p.pointer, std::move(message)); };
        std::string why;
        Object* target = lookup(p.ref, *p.scope, why);
        if (!target) return error("reference " + inQuotes(p.ref) + " does not resolve: " + why);
        // For the id of a component this is the object that carries it, so `target` and `object`
        // differ just in that case.
        GameObject* object = ownerOf(target);
        switch (p.use) {
            case PendingRef::Use::BindingArgument:
                out_.bindingArguments[{p.list, p.index}] = object;
                links.push_back({nullptr, nullptr, p.list, p.index, object, true});
                return;
            case PendingRef::Use::BindingTarget: {
                const TypeInfo& type = *p.list->bindings[p.index].type;
                if (!object->getComponent(type)) return error(object->path() + " has no " + type.name);
                out_.bindingTargets[{p.list, p.index}] = object;
                links.push_back({nullptr, nullptr, p.list, p.index, object});
                return;
            }
            case PendingRef::Use::Field: break;
        }
        // Recorded before the component check, and by owning object, so reference() also answers
        // for a field whose component turns out to be missing.
        out_.references[{p.holder, p.field->name, p.index}] = object;
        // An object field given the id of a component gets the object that carries it.
        if (p.field->kind == FieldKind::ObjectRef) return links.push_back({p.holder, p.field, nullptr, p.index, object});
        // A component reference to an object takes its first component the field accepts; the
        // trial set leaves a null handle, as the objects are not attached yet.
        Object* chosen = nullptr;
        // The reference named one component: it is taken or refused, and its siblings are not
        // tried.
        if (target != object) {
            chosen = p.field->set(*p.holder, p.index, Value(target)) ? target : nullptr;
        } else {
            // Once one is accepted, `chosen` stops further trials, so the first match in component
            // order wins.
            for (const auto& c : object->components())
                if (!chosen && p.field->set(*p.holder, p.index, Value(static_cast<Object*>(c.get())))) chosen = c.get();
        }
        const std::string wanted = p.field->componentType ? p.field->componentType->name : "component of the right type";
        if (!chosen)
            return error(target != object ? inQuotes(p.ref) + " is a " + static_cast<Component*>(target)->type().name + ", not a " + wanted
                                          : object->path() + " has no " + wanted);
        links.push_back({p.holder, p.field, nullptr, p.index, chosen});
    }

    const SceneSource& src_;
    const BuildOptions& opt_;
    LoadedScene& out_;
    std::deque<Scope> scopes_;  // stable addresses: pending references point at them
    Scope* scene_ = nullptr;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, PrefabFile, std::less<>> prefabFiles_;
    std::map<std::string, std::optional<Json>, std::less<>> prefabs_;  // parsed once per load
    std::vector<std::string> stack_;  // prefabs being instantiated, outermost first
    std::vector<PendingRef> pending_;
    std::string origin_;
    // Entries of the scene's own file: counted up front, and reached so far.
    size_t total_ = 0, built_ = 0;
    size_t objects_ = 0, components_ = 0;  // made so far, prefabs' included
    bool full_ = false;                    // a limit was crossed: nothing more is built
};
}  // namespace

// The result may hold both a partial tree and errors, so callers must look at its problems before
// using the content.
LoadedScene buildScene(const SceneSource& source, const BuildOptions& options) {
    LoadedScene out;
    Loader(source, options, out).run();
    return out;
}

std::unique_ptr<SceneContent> loadScene(const SceneSource& source, LoadProgress& progress) {
    LoadedScene loaded = buildScene(source, {.progress = &progress});
    if (!loaded.ok()) throw SceneFileError(loaded.problems.errors());
    // Moving the pointer leaves the objects where they are, so the addresses held by the Links
    // stay good.
    return std::move(loaded.content);
}

// Gives the object a reference led to, or the owner when it led to a component; null when nothing
// was resolved for that element.
const GameObject* LoadedScene::reference(const Component& holder, std::string_view field, size_t index) const {
    auto it = references.find(std::make_tuple(&holder, std::string(field), index));
    return it == references.end() ? nullptr : it->second;
}

// `index` counts the bindings that made it into the list, which may be fewer than the file's
// entries.
const GameObject* LoadedScene::bindingTarget(const EventList& list, size_t index) const {
    auto it = bindingTargets.find({&list, index});
    return it == bindingTargets.end() ? nullptr : it->second;
}

const GameObject* LoadedScene::bindingArgument(const EventList& list, size_t index) const {
    auto it = bindingArguments.find({&list, index});
    return it == bindingArguments.end() ? nullptr : it->second;
}

GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
    // The path must start with a slash, as in a "ref". "/" alone looks for a root object with an
    // empty name.
    if (!path.starts_with('/')) return nullptr;
    return walk(roots, path.substr(1), nullptr);
}

}  // namespace eng
