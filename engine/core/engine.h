#pragma once
// The engine: owns the scene and the objects that survive scene loads, runs the frame, and offers
// what components rely on (finding objects, removal, copies, time, delayed calls, routines, scenes,
// the store, input, platform services, random numbers and the fault boundary).
//
// Frame order (frame()): time, input, pending onStart, physics steps with their contacts, onUpdate,
// delayed calls that are due, routines that are due, removals, a requested scene switch, store flush.

#include <functional>
#include <memory>
#include <new>
#include <queue>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/gameobject.h"
#include "engine/core/input.h"
#include "engine/core/platform.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/typeinfo.h"
#include "engine/physics/physics_world.h"
#include "engine/store/store.h"

namespace eng {

struct EngineConfig {
    Store* store = nullptr;            // default: an in-memory store
    Platform* platform = nullptr;      // default: a recording platform
    PhysicsWorld* physics = nullptr;   // default: an empty world
    // Deterministic runs (headless) report load progress in fixed steps, whatever the thread timing.
    bool deterministic = true;
    uint32_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- objects
    // A new active object: a root of the current scene, or the last child of `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Takes a detached tree, attaches it under `parent` (or as a root) and activates it if it is active.
    GameObject& adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
    // Active objects only, in scene order; null when there is none.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag, size_t nth = 0) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    size_t countWithTag(std::string_view tag) const;
    // Removal at the end of this frame, or at the end of the frame in which `delay` scaled seconds have passed.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // A deep copy at a pose. References inside the copied tree point into the copy; others stay.
    GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Keeps a root object (and its tree) alive across scene loads.
    void dontDestroyOnLoad(GameObject& root);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return persistent_; }

    // ---- time and the frame
    const Time& time() const { return time_; }
    void setTimeScale(float scale);
    // One frame in the order above. Throws Fatal when a scene cannot be entered (the scene before
    // it stays), and std::bad_alloc at the end of a frame in which memory ran out.
    void frame(float unscaledDelta);

    // ---- scenes
    SceneRegistry& scenes() { return registry_; }
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const { return sceneIndex_; }
    uint64_t sceneLoads() const { return sceneLoads_; }
    // The scene's sky material; may be null.
    const AssetRef<Material>& sky() const { return sky_; }
    void setSky(AssetRef<Material> sky) { sky_ = std::move(sky); }
    // A plain load: the scene is replaced at the end of this frame. An unknown name is a fault.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    // Replaces the scene now (start-up, tools, tests). Throws Fault on an unknown name or a failed build.
    void enterScene(std::string_view name);

    // ---- services
    Store& store() { return *store_; }
    Input& input() { return input_; }
    Platform& platform() { return *platform_; }
    PhysicsWorld& physics() { return *physics_; }
    // Uniform in [min, maxExclusive); min when the range is empty.
    int randomRange(int min, int maxExclusive);
    // Per-engine state of an engine module (the audio listener, the UI pointer...), made on first use.
    template <class T>
    T& service() {
        auto& p = services_[std::type_index(typeid(T))];
        if (!p) p = std::shared_ptr<void>(new T(), [](void* v) { delete static_cast<T*>(v); });
        return *static_cast<T*>(p.get());
    }

    // ---- delayed calls and routines (Behaviour::invoke and startRoutine come here)
    void invoke(Component& target, const HandlerInfo& handler, float delay);
    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutines(Behaviour& owner);
    size_t pendingDelayedCalls() const { return delayed_.size(); }
    size_t liveRoutines() const { return routineCount_; }

    // ---- the fault boundary: a fault aborts the callback it happens in and is logged once. Memory
    // running out, or a failure the run cannot go on from (Fatal), is no fault of the data: it goes
    // on up and ends the run, so that nothing carries on half done.
    template <class F>
    void guard(const Object* where, const char* callback, F&& f) {
        try {
            f();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const Fatal&) {
            throw;
        } catch (const std::exception& e) {
            reportFault(where, callback, e.what());
        }
    }
    void reportFault(const Object* where, std::string_view callback, std::string_view message) noexcept;
    uint64_t faultCount() const { return faults_; }

    // ---- counts for tests, benchmarks and the debug overlay
    size_t runningUpdates() const { return updateList_.size() - updateHoles_; }
    size_t objectCount() const { return byOrder_; }
    uint64_t objectsAttached() const { return nextOrder_ - 1; }  // ever, so a frame that makes one shows

private:
    friend class GameObject;
    friend class Behaviour;

    struct Delayed {
        double due;
        uint64_t seq;
        Ref<Component> target;
        const HandlerInfo* handler;
    };
    struct DelayedRemoval {
        double due;
        uint64_t seq;
        HandleId target;
    };
    struct Waiting {
        double due;
        uint64_t seq;
        RoutineId id;
    };
    struct Later {
        template <class T>
        bool operator()(const T& a, const T& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct RoutineSlot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        uint32_t generation = 1;
        bool resuming = false;
        bool stopRequested = false;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>>;

    // attaching and indexing
    void attach(GameObject& o, GameObject* parent);
    void attachComponent(GameObject& o, Component& c);
    void detach(GameObject& o);
    static void indexAdd(Index& idx, const std::string& key, GameObject* o);
    static void indexRemove(Index& idx, const std::string& key, GameObject* o);
    void reparent(GameObject& o, GameObject* parent);
    void renamed(GameObject& o, const std::string& oldName);
    void retagged(GameObject& o, const std::string& oldTag);

    // lifecycle
    void activate(GameObject& o);
    void deactivate(GameObject& o);
    void create(Component& c);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void componentAdded(GameObject& o, Component& c);
    void addUpdate(Behaviour& b);
    void removeUpdate(Behaviour& b);

    // frame steps
    void runStarts();
    void runPhysics();
    void runUpdates();
    void runDelayedCalls();
    void runRoutines();
    void runRemovals();
    void runSceneSwitch();
    void advanceLoads();

    // routines
    void resume(RoutineId id);
    void schedule(RoutineId id);
    RoutineSlot* slot(RoutineId id);
    void freeRoutine(RoutineId id);

    // removal and scenes
    void removeNow(GameObject& o);
    void removeNow(Component& c);
    void teardown(GameObject& o);
    void teardownComponent(Component& c);
    void switchTo(const SceneRegistry::Entry& entry, std::unique_ptr<SceneContent> content);
    std::shared_ptr<AsyncOperation> startAsync(const SceneRegistry::Entry* entry);
    const SceneRegistry::Entry& sceneEntry(std::string_view name) const;

    std::unique_ptr<Store> ownStore_;
    std::unique_ptr<Platform> ownPlatform_;
    std::unique_ptr<PhysicsWorld> ownPhysics_;
    Store* store_;
    Platform* platform_;
    PhysicsWorld* physics_;
    bool deterministic_;
    std::mt19937 rng_;

    Time time_;
    Input input_;
    SceneRegistry registry_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    uint64_t sceneLoads_ = 0;
    AssetRef<Material> sky_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    const SceneRegistry::Entry* pendingLoad_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    Index byName_, byTag_;
    uint64_t nextOrder_ = 1;
    size_t byOrder_ = 0;  // attached objects

    std::vector<Ref<Behaviour>> startQueue_;
    struct Update {
        Behaviour* behaviour;  // null: a hole left by a removal during the pass
        void (*call)(Behaviour&);
    };
    std::vector<Update> updateList_;
    size_t updateHoles_ = 0;

    uint64_t nextSeq_ = 1;
    std::priority_queue<Delayed, std::vector<Delayed>, Later> delayed_;
    std::priority_queue<DelayedRemoval, std::vector<DelayedRemoval>, Later> delayedRemovals_;
    std::vector<HandleId> removals_;

    std::vector<RoutineSlot> routines_;
    std::vector<uint32_t> freeRoutines_;
    size_t routineCount_ = 0;
    std::vector<RoutineId> nextFrame_, resumeNow_;
    std::priority_queue<Waiting, std::vector<Waiting>, Later> scaledWaits_, unscaledWaits_;

    uint64_t faults_ = 0;
    std::unordered_set<std::string> faultsLogged_;
};

}  // namespace eng
