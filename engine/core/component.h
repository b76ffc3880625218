#pragma once
// Components and behaviours. A behaviour is a component with an enabled flag and the lifecycle
// callbacks below; the engine calls them, in this order, at the moments they are named after.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace eng {

class Engine;
class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;
class Routine;
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    ~Component() override = default;

    virtual const TypeInfo& type() const = 0;
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    bool created() const { return created_; }

    // Called once, the first time the object is active in the hierarchy.
    virtual void onCreate() {}
    // Called when a created component is removed.
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    bool created_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy keeps the enabled flag and nothing of the original's running state.
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Running: enabled on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return running_; }

    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collision&) {}

    // Calls the registered no-argument handler `handler` of this component after `delay` seconds
    // of scaled time. Runs even while disabled or inactive; dropped if the component is removed.
    void invoke(std::string_view handler, float delay);
    // Starts a timed routine owned by this behaviour; its first step runs at once.
    RoutineId startRoutine(Routine routine);
    void stopAllRoutines();

private:
    friend class Engine;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    int32_t updateIndex_ = -1;  // position in the engine's per-frame list, -1 when not in it
    std::vector<RoutineId> routines_;
};

}  // namespace eng
