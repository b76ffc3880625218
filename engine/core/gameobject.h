#pragma once
// Scene objects: a name, a tag, an own active flag, a parent, children in a fixed order,
// a transform and components.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable or disable callbacks of everything whose running state changes, inside the call.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    // A missing child is a fault of the scene data.
    GameObject& child(size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* findChild(std::string_view name) const;
    // Moves this object under `parent` (nullptr: a root of its scene), keeping its world pose if asked.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    size_t siblingIndex() const;

    // Detached (not yet in a scene): built by a loader before the engine attaches it.
    GameObject& addChild(std::unique_ptr<GameObject> child);
    GameObject& addChild(std::string name) { return addChild(std::make_unique<GameObject>(std::move(name))); }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        addComponent(std::unique_ptr<Component>(std::move(c)));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Like getComponent, but a missing component is a fault of the scene data.
    template <class T>
    T& requireComponent() const {
        if (T* t = getComponent<T>()) return *t;
        throw Fault("object " + path() + " has no " + T::staticType().name);
    }
    // Depth first, this object first; inactive objects included only if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // The first component of that registered type or one derived from it.
    Component* getComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The names from the scene root down, joined by '/', with a leading '/'.
    std::string path() const;
    Engine* engine() const { return engine_; }
    uint64_t sceneOrder() const { return order_; }
    bool persistent() const;

private:
    friend class Engine;
    friend class Transform;
    // Under another parent the world pose changes with it.
    void linkParent(GameObject* parent) { parent_ = parent, transform_.moved(); }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // kept by the engine; false while detached
    bool removing_ = false;
    GameObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    uint64_t order_ = 0;  // creation order, for scene-order lookups
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
