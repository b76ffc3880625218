/*
 * Reduces the running game to one 64-bit number by feeding its state, in a fixed order, through a
 * single running hash. Two walks over the roots do it: the first numbers every object and
 * component in preorder, the second hashes them and writes references as those numbers. The
 * numbering must be complete before hashing starts, since a field may name an object that comes
 * later in the scene. Registered statics and the store's digest follow the objects.
 */
#include "engine/scenefile/state_hash.h"

#include <bit>
#include <string_view>
#include <unordered_map>

#include "engine/core/gameobject.h"
#include "engine/store/store.h"

namespace eng {
namespace {

// FNV-1a over the bytes fed to it.
class Digest {
public:
    void bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ static_cast<const unsigned char*>(p)[i]) * 0x100000001b3ull;
    }
    void text(std::string_view s) {
        // The length goes first so that neighbouring strings cannot run together: "ab", "c" and
        // "a", "bc" feed different bytes.
        number(s.size());
        bytes(s.data(), s.size());
    }
    void number(uint64_t v) { bytes(&v, sizeof v); }
    // Hashes the bit pattern, so 0.0 and -0.0 give different digests.
    void real(float f) { number(std::bit_cast<uint32_t>(f)); }
    template <int N>
    void vec(const glm::vec<N, float>& v) {
        for (int i = 0; i < N; ++i) real(v[i]);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

// Objects and components by their place in scene order, which two runs in the same state share.
using Places = std::unordered_map<const Object*, uint64_t>;

// Numbers the object, then its components, then its children's subtrees. A first root with two
// components gets 0, its components 1 and 2, and its first child 3.
void place(Places& places, const GameObject& o) {
    places.emplace(&o, places.size());
    for (const auto& c : o.components()) places.emplace(c.get(), places.size());
    for (const auto& child : o.children()) place(places, *child);
}

void value(Digest& d, const Places& places, const Value& v) {
    // The variant's index keeps equal bits of different types apart, such as int 1 and true.
    d.number(v.index());
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool>) d.number(uint64_t(x));
            if constexpr (std::is_same_v<T, float>) d.real(x);
            if constexpr (std::is_same_v<T, std::string>) d.text(x);
            if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>)
                d.vec(x);
            if constexpr (std::is_same_v<T, Object*>) {
                const auto it = places.find(x);
                // Null is 0 and places are shifted by 2, so the object at place 0 hashes as 2 and
                // cannot be mistaken for either special case.
                d.number(x == nullptr ? 0 : it == places.end() ? 1 : it->second + 2);  // 1: outside the scene
            }
            if constexpr (std::is_same_v<T, std::shared_ptr<const Asset>>) d.text(x ? x->name : "");
        },
        v);
}

void object(Digest& d, const Places& places, const GameObject& o) {
    d.text(o.name());
    d.text(o.tag());
    d.number(o.activeSelf());
    const Transform& t = o.transform();
    d.vec(t.localPosition());
    d.vec(glm::vec4(t.localRotation().x, t.localRotation().y, t.localRotation().z, t.localRotation().w));
    d.vec(t.localScale());
    for (const auto& c : o.components()) {
        d.text(c->type().name);
        for (const FieldInfo& f : c->type().fields) {
            if (f.kind == FieldKind::Event) continue;
            const size_t n = f.isArray ? f.length(*c) : 1;
            d.number(n);
            for (size_t i = 0; i < n; ++i) value(d, places, f.get(*c, i));
        }
    }
    // The child count fixes the tree's shape: without it, B as a child of A would feed the same
    // bytes as B following A as a sibling.
    d.number(o.children().size());
    for (const auto& child : o.children()) object(d, places, *child);
}

}  // namespace

uint64_t stateHash(Engine& engine) {
    Digest d;
    d.text(engine.sceneName());
    Places places;
    for (const auto& root : engine.roots()) place(places, *root);
    for (const auto& root : engine.roots()) object(d, places, *root);
    for (const auto& [name, v] : TypeRegistry::get().statics()) {
        d.text(name);
        d.number(uint32_t(*v));
    }
    d.number(engine.store().digest());
    return d.value();
}

}  // namespace eng
