#pragma once
// Weak handles: an index into one table of live objects plus a generation, so a handle to a removed
// object or component reads null instead of dangling.

#include <cstdint>
#include <vector>

#include "engine/core/fault.h"

namespace eng {

class Object;

struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id is null
    bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleTable& get();
    HandleId issue(Object* o);
    void release(HandleId id);
    Object* resolve(HandleId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    size_t live() const { return live_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

// Base of everything a handle can name (scene objects and components).
class Object {
public:
    Object() = default;
    // A copy is a new object: it gets its own handle when attached.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
    HandleId handleId() const { return id_; }
    bool attached() const { return id_.generation != 0; }

private:
    friend class Engine;
    HandleId id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? p->handleId() : HandleId{}) {}
    template <class U>
    Ref(const Ref<U>& other) : id_(other.id()) {
        static_assert(std::is_base_of_v<T, U>);
    }

    T* get() const { return static_cast<T*>(HandleTable::get().resolve(id_)); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    HandleId id() const { return id_; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw Fault("reference to a missing or removed object");
        return *p;
    }
    HandleId id_;
};

}  // namespace eng
