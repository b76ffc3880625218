/*
 * Gives generic code a type-erased way to create, read, write and call components. ENG_REGISTER's
 * start-up reference calls staticType, whose first call runs TypeBuilder::build; that fills a
 * static TypeInfo through the describe body and adds it to TypeRegistry, and later calls return
 * the same object. FieldTraits maps a member's C++ type to its FieldKind and converts to and from
 * Value, while the builder wraps member pointers in closures that cast Component down to the
 * concrete class. Those casts are unchecked, so use a FieldInfo or HandlerInfo only with
 * components of the type it came from or one derived from it.
 */
#pragma once
// The component registry: every component type declares, next to its class, its type name, its
// fields and its handlers. Scene files, delayed calls, bindings and scripts all go through it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"

namespace eng {

class EventList;

// A field or argument value as generic code sees it. References travel as the object they name,
// assets as the shared asset.
using Value = std::variant<std::monostate, int32_t, float, bool, std::string, glm::vec2, glm::vec3,
                           glm::vec4, Object*, std::shared_ptr<const Asset>>;

// For arrays the kind is that of the elements: a vector of int32_t is Int with isArray set.
enum class FieldKind : uint8_t { Int, Float, Bool, String, Vec2, Vec3, Vec4, ObjectRef, ComponentRef, Asset, Event };
const char* kindName(FieldKind k);

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool isArray = false;
    // Stays null for a Ref<GameObject>, whose kind is ObjectRef.
    const TypeInfo* componentType = nullptr;  // ComponentRef: the type it must hold
    std::string assetKind;                    // Asset: which kind of asset
    std::function<size_t(const Component&)> length;  // arrays only
    std::function<void(Component&, size_t)> resize;  // arrays only
    // The index matters for arrays only, and one past the end gives an empty Value. Plain fields
    // ignore it.
    std::function<Value(const Component&, size_t)> get;
    // False when the value does not fit the field (wrong kind, or a reference of the wrong type).
    std::function<bool(Component&, size_t, const Value&)> set;
    std::function<EventList*(Component&)> events;  // Event fields only: the binding list to fill
};

enum class ArgKind : uint8_t { None, Int, Float, String, Object };
const char* argKindName(ArgKind k);

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // The value must suit `arg`. The int and string handlers read it with std::get, which throws
    // std::bad_variant_access on any other kind.
    std::function<void(Component&, const Value&)> call;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;  // the registered class it inherits from, if any
    bool isBehaviour = false;
    bool hasUpdate = false;  // overrides onUpdate: only these enter the per-frame list
    // The class's onUpdate called without the virtual lookup, for objects of exactly `cppType`:
    // the per-frame pass then reads no more of a behaviour than its onUpdate does.
    void (*update)(Behaviour&) = nullptr;
    const std::type_info* cppType = nullptr;
    // This and clone stay empty for a class that cannot be default-constructed or copied, so test
    // them before calling.
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    // The component the class publishes as its self-reference, if it has one (null when unset).
    std::function<Component*()> singleton;

    const FieldInfo* field(std::string_view n) const;
    const HandlerInfo* handler(std::string_view n) const;
    // This type or one derived from it.
    bool is(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& get();
    void add(const TypeInfo& t);
    const TypeInfo* find(std::string_view name) const;
    const std::map<std::string, const TypeInfo*, std::less<>>& all() const { return types_; }

    // Statics that scripts may read and write by "Class.field".
    void addStatic(std::string name, int32_t* value) { statics_[std::move(name)] = value; }
    int32_t* findStatic(std::string_view name) const;
    const std::map<std::string, int32_t*, std::less<>>& statics() const { return statics_; }

private:
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, const TypeInfo*, std::less<>> types_;
    std::map<std::string, int32_t*, std::less<>> statics_;
};

// ---- mapping C++ member types to field kinds ----

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// Declared without a body, so registering a member whose type has no specialisation fails to
// compile.
template <class M>
struct FieldTraits;

template <class S>
struct ScalarTraits {
    static Value get(const S& v) { return Value(v); }
    static bool set(S& m, const Value& v) {
        // Needs the exact alternative; on a mismatch the member keeps its old value and the caller
        // gets false.
        if (auto* p = std::get_if<S>(&v)) return m = *p, true;
        return false;
    }
};
template <>
struct FieldTraits<int32_t> : ScalarTraits<int32_t> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<bool> : ScalarTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<std::string> : ScalarTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<glm::vec2> : ScalarTraits<glm::vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldTraits<glm::vec3> : ScalarTraits<glm::vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldTraits<glm::vec4> : ScalarTraits<glm::vec4> {
    static constexpr FieldKind kind = FieldKind::Vec4;
};
template <>
struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static Value get(float v) { return Value(v); }
    static bool set(float& m, const Value& v) {
        if (auto* f = std::get_if<float>(&v)) return m = *f, true;
        // Whole numbers are accepted for float fields, so int 3 is stored as 3.0f. The reverse
        // does not hold: an Int field refuses a float.
        if (auto* i = std::get_if<int32_t>(&v)) return m = static_cast<float>(*i), true;
        return false;
    }
};
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = std::is_same_v<T, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    static Value get(const Ref<T>& r) { return Value(static_cast<Object*>(r.get())); }
    static bool set(Ref<T>& m, const Value& v) {
        // An empty Value clears the reference, as does a null Object pointer below; both count as
        // success.
        if (std::holds_alternative<std::monostate>(v)) return m = nullptr, true;
        auto* o = std::get_if<Object*>(&v);
        if (!o) return false;
        if (!*o) return m = nullptr, true;
        // The run-time check turns away an object of another type, and the old reference then
        // stays in place.
        T* t = dynamic_cast<T*>(*o);
        if (!t) return false;
        m = t;
        return true;
    }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static constexpr const char* assetKind = T::kKind;
    // Shares ownership with the field, so the asset lives at least as long as the returned Value.
    static Value get(const AssetRef<T>& a) { return Value(std::static_pointer_cast<const Asset>(a)); }
    static bool set(AssetRef<T>& m, const Value& v) {
        if (std::holds_alternative<std::monostate>(v)) return m = nullptr, true;
        auto* a = std::get_if<std::shared_ptr<const Asset>>(&v);
        if (!a) return false;
        if (!*a) return m = nullptr, true;
        // The cast pointer shares ownership with the Value's. An asset of another class gives null
        // here, and the field is left unchanged.
        auto t = std::dynamic_pointer_cast<const T>(*a);
        if (!t) return false;
        m = std::move(t);
        return true;
    }
};

// ---- the builder each component's registration uses ----

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& t) : t_(t) {}

    static const TypeInfo& build(const char* name, void (*describe)(TypeBuilder&)) {
        // One object per component class, since each instantiation of the template has its own
        // static. A second call would append the fields and handlers again, so go through
        // staticType, which runs build once.
        static TypeInfo t;
        t.name = name;
        t.isBehaviour = std::is_base_of_v<Behaviour, C>;
        if constexpr (std::is_base_of_v<Behaviour, C>) {
            // Naming an inherited member function yields a pointer to the class that declares it.
            // The type is therefore Behaviour's own unless C or a class between them overrides
            // onUpdate, and an override in such a middle class counts too.
            t.hasUpdate = !std::is_same_v<decltype(&C::onUpdate), void (Behaviour::*)()>;
            // The qualified name switches off virtual dispatch. For an object of a class derived
            // from C, this would bypass that class's own override.
            t.update = [](Behaviour& b) { static_cast<C&>(b).C::onUpdate(); };
        }
        t.cppType = &typeid(C);
        if constexpr (std::is_default_constructible_v<C>) t.create = [] { return std::make_unique<C>(); };
        // Copies exactly a C: passing an object of a derived class would slice off its extra
        // members.
        if constexpr (std::is_copy_constructible_v<C>)
            t.clone = [](const Component& c) { return std::make_unique<C>(static_cast<const C&>(c)); };
        TypeBuilder b(t);
        // Has to run before the check below, so that an `enabled` entry copied by inherits or
        // described by the class itself is found and not added twice.
        describe(b);
        // Every behaviour's enabled flag reads and writes like a field.
        if constexpr (std::is_base_of_v<Behaviour, C>)
            if (!t.field("enabled"))
                b.property("enabled", static_cast<bool (C::*)() const>(&Behaviour::enabled),
                           static_cast<void (C::*)(bool)>(&Behaviour::setEnabled));
        // Added last, so a lookup by name finds the type with its fields and handlers already
        // filled in.
        TypeRegistry::get().add(t);
        return t;
    }

    // Fields and handlers of a registered base class.
    template <class Base>
    TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<Base, C>);
        // Calling the base's staticType builds the base first if start-up has not reached it yet,
        // so the order in which source files initialise does not matter.
        const TypeInfo& b = Base::staticType();
        t_.base = &b;
        // The copied closures cast to Base, which is valid for a C as well. Entries go at the end,
        // and lookups return the first match, so calling inherits first makes a base entry win
        // over a later one of the same name.
        t_.fields.insert(t_.fields.end(), b.fields.begin(), b.fields.end());
        t_.handlers.insert(t_.handlers.end(), b.handlers.begin(), b.handlers.end());
        return *this;
    }

    template <class M>
    TypeBuilder& field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        // Vectors get length, resize and indexed access; any other member is treated as a single
        // value.
        if constexpr (IsVector<M>::value) {
            using E = typename M::value_type;
            describeKind<E>(f);
            f.isArray = true;
            f.length = [member](const Component& c) { return (static_cast<const C&>(c).*member).size(); };
            f.resize = [member](Component& c, size_t n) { (static_cast<C&>(c).*member).resize(n); };
            f.get = [member](const Component& c, size_t i) -> Value {
                auto& v = static_cast<const C&>(c).*member;
                return i < v.size() ? FieldTraits<E>::get(v[i]) : Value{};
            };
            f.set = [member](Component& c, size_t i, const Value& val) {
                auto& v = static_cast<C&>(c).*member;
                // Setting never grows the array. To fill three elements of an empty one, call
                // resize with 3 and then set indices 0 to 2.
                if (i >= v.size()) return false;
                // std::vector<bool> hands out proxy objects that cannot bind to the bool& that set
                // takes, so the value passes through a local.
                if constexpr (std::is_same_v<E, bool>) {
                    bool b = false;
                    if (!FieldTraits<bool>::set(b, val)) return false;
                    v[i] = b;
                    return true;
                } else {
                    return FieldTraits<E>::set(v[i], val);
                }
            };
        } else {
            describeKind<M>(f);
            // Lets generic code reach the binding list itself and fill it in place, instead of
            // passing it through a Value.
            if constexpr (FieldTraits<M>::kind == FieldKind::Event)
                f.events = [member](Component& c) { return &(static_cast<C&>(c).*member); };
            f.get = [member](const Component& c, size_t) { return FieldTraits<M>::get(static_cast<const C&>(c).*member); };
            f.set = [member](Component& c, size_t, const Value& v) {
                return FieldTraits<M>::set(static_cast<C&>(c).*member, v);
            };
        }
        t_.fields.push_back(std::move(f));
        return *this;
    }

    // A field reached through accessors, for state that must react to being set.
    template <class V>
    TypeBuilder& property(std::string name, V (C::*getter)() const, void (C::*setter)(V)) {
        FieldInfo f;
        f.name = std::move(name);
        // Decay strips const and reference, so accessors using const std::string& register as
        // String. Getter and setter must still agree on the same V.
        describeKind<std::decay_t<V>>(f);
        f.get = [getter](const Component& c, size_t) { return FieldTraits<std::decay_t<V>>::get((static_cast<const C&>(c).*getter)()); };
        f.set = [setter](Component& c, size_t, const Value& v) {
            // Converts into a local first, so the setter and its side effects run only for a value
            // that fits.
            std::decay_t<V> x{};
            if (!FieldTraits<std::decay_t<V>>::set(x, v)) return false;
            (static_cast<C&>(c).*setter)(x);
            return true;
        };
        t_.fields.push_back(std::move(f));
        return *this;
    }

    // The static self-reference the class publishes (`instance` and the like).
    TypeBuilder& singleton(const Ref<C>* published) {
        // Captures the address of the published reference and reads it on each call, so later
        // changes are seen. The reference must outlive the registry entry; a static member does.
        t_.singleton = [published]() -> Component* { return published->get(); };
        return *this;
    }

    // The overload chosen by the member function's signature fixes the ArgKind, so a description
    // cannot state one that disagrees with the code.
    TypeBuilder& handler(std::string name, void (C::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); });
    }
    TypeBuilder& handler(std::string name, void (C::*fn)(int32_t)) {
        return add(std::move(name), ArgKind::Int, [fn](Component& c, const Value& v) {
            (static_cast<C&>(c).*fn)(std::get<int32_t>(v));
        });
    }
    TypeBuilder& handler(std::string name, void (C::*fn)(float)) {
        return add(std::move(name), ArgKind::Float, [fn](Component& c, const Value& v) {
            // An int argument is widened, so 2 arrives as 2.0f. Anything that is neither float nor
            // int throws from std::get.
            const float* f = std::get_if<float>(&v);
            (static_cast<C&>(c).*fn)(f ? *f : static_cast<float>(std::get<int32_t>(v)));
        });
    }
    TypeBuilder& handler(std::string name, void (C::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String, [fn](Component& c, const Value& v) {
            (static_cast<C&>(c).*fn)(std::get<std::string>(v));
        });
    }
    TypeBuilder& handler(std::string name, void (C::*fn)(GameObject*)) {
        return add(std::move(name), ArgKind::Object, [fn](Component& c, const Value& v) {
            // More lenient than the others: a value that is no object, or an object that is not a
            // GameObject, reaches the handler as null, so handlers must expect that.
            const auto* o = std::get_if<Object*>(&v);
            (static_cast<C&>(c).*fn)(o ? dynamic_cast<GameObject*>(*o) : nullptr);
        });
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    template <class M>
    static void describeKind(FieldInfo& f) {
        f.kind = FieldTraits<M>::kind;
        if constexpr (IsRef<M>::value) {
            if constexpr (!std::is_same_v<typename IsRef<M>::Target, GameObject>)
                f.componentType = &IsRef<M>::Target::staticType();
        }
        // True just for traits that declare an assetKind, which here are those of AssetRef; other
        // kinds leave the string empty.
        if constexpr (requires { FieldTraits<M>::assetKind; }) f.assetKind = FieldTraits<M>::assetKind;
    }

    TypeBuilder& add(std::string name, ArgKind arg, std::function<void(Component&, const Value&)> call) {
        t_.handlers.push_back({std::move(name), arg, std::move(call)});
        return *this;
    }
    // Refers to the static in build, so the entries outlast this short-lived builder.
    TypeInfo& t_;
};

}  // namespace eng

// Inside a component class: its type in the registry.
#define ENG_COMPONENT(Cls)                                                     \
public:                                                                        \
    static const ::eng::TypeInfo& staticType();                                \
    const ::eng::TypeInfo& type() const override { return staticType(); }      \
                                                                               \
private:

// In the component's source file, followed by the body that describes fields and handlers
// through `t`. Registers the type at start-up.
#define ENG_REGISTER(Cls)                                                                           \
    static void engDescribe_##Cls(::eng::TypeBuilder<Cls>& t);                                      \
    const ::eng::TypeInfo& Cls::staticType() {                                                      \
        static const ::eng::TypeInfo& info = ::eng::TypeBuilder<Cls>::build(#Cls, &engDescribe_##Cls); \
        return info;                                                                                \
    }                                                                                               \
    [[maybe_unused]] static const ::eng::TypeInfo& engRegistered_##Cls = Cls::staticType();         \
    static void engDescribe_##Cls([[maybe_unused]] ::eng::TypeBuilder<Cls>& t)
