/*
 * Keeps the tree of scene objects, in which a parent owns its children and components. While
 * engine_ is null, changes touch only the object's own fields and lists. Once it is set, each
 * change is also passed to the engine, or left to it entirely when an object is adopted or moved.
 */
#include "engine/core/gameobject.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    // The engine gets the old name as well, since the object already carries the new one by then.
    std::string old = std::exchange(name_, std::move(name));
    if (engine_) engine_->renamed(*this, old);
}

void GameObject::setTag(std::string tag) {
    std::string old = std::exchange(tag_, std::move(tag));
    if (engine_) engine_->retagged(*this, old);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A detached object or one being removed only records the flag; no callbacks run.
    if (!engine_ || removing_) return;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent the object stays inactive in the hierarchy either way, so nothing
    // has to start or stop.
    if (!parentActive) return;
    if (active)
        engine_->activate(*this);
    else
        engine_->deactivate(*this);
}

GameObject& GameObject::child(size_t index) const {
    if (index >= children_.size())
        throw Fault("object " + path() + " has no child " + std::to_string(index) + " (it has " +
                    std::to_string(children_.size()) + ")");
    return *children_[index];
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

size_t GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (engine_ ? engine_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    // Also the answer for a detached root, which searches its own children and never finds itself
    // there.
    return 0;
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
    if (engine_) return engine_->adopt(std::move(child), this);
    child->linkParent(this);
    children_.push_back(std::move(child));
    return *children_.back();
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    Component& ref = *components_.back();
    if (engine_) engine_->componentAdded(*this, ref);
    return ref;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->type().is(type)) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    // Recursion puts the ancestors first: "Door" under the root "House" gives "/House/Door".
    std::string p = parent_ ? parent_->path() : std::string();
    return p + "/" + name_;
}

bool GameObject::persistent() const {
    // The persistent list holds only roots, so a descendant is judged by the root above it.
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    if (!engine_) return false;
    const auto& list = engine_->persistent_;
    return std::any_of(list.begin(), list.end(), [&](auto& p) { return p.get() == root; });
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Runs before anything changes, because a cycle would make walks up the parents endless.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw Fault("cannot move " + path() + " under its own descendant");
    // Read before the move, since the world pose changes with the parent.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    if (!engine_) {
        if (!parent_ || !parent) throw Fault("a detached root cannot be moved: attach it first");
        auto& from = parent_->children_;
        auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == this; });
        // Ownership is taken out first; erasing the filled slot would destroy this object in the
        // middle of the call.
        std::unique_ptr<GameObject> self = std::move(*it);
        from.erase(it);
        linkParent(parent);
        parent->children_.push_back(std::move(self));
    } else {
        engine_->reparent(*this, parent);
    }
    if (keepWorldPose) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
    }
}

}  // namespace eng
