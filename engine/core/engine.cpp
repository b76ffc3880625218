/*
 * Owns the object trees of the running scene and drives them through a fixed frame: input and load
 * progress, first starts, physics, updates, delayed calls, routines, removals, then a scene
 * switch. Objects enter through attach, which issues handles and indexes them, and leave through
 * teardown, detach and erasure in that order, so onDestroy still finds valid handles. Delayed
 * calls, routine waits and removals hold handles or generation-checked ids, and entries whose
 * target has gone are skipped when their turn comes.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/core/memory.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // frame times add up in steps of 1/60: 4 s must be due after 240 of them

// The type's flag stands in for a dynamic_cast, so isBehaviour may be set only on types that
// derive from Behaviour.
Behaviour* asBehaviour(Component* c) { return c->type().isBehaviour ? static_cast<Behaviour*>(c) : nullptr; }
}  // namespace

// A dependency the config leaves null is replaced by a default the engine owns. Those passed in
// are held as plain pointers and must outlive the engine, whose destructor still flushes the
// store.
Engine::Engine(EngineConfig config) : deterministic_(config.deterministic), rng_(config.seed) {
    if (!config.store) ownStore_ = std::make_unique<Store>();
    if (!config.platform) ownPlatform_ = std::make_unique<RecordingPlatform>();
    if (!config.physics) ownPhysics_ = std::make_unique<NullPhysicsWorld>();
    store_ = config.store ? config.store : ownStore_.get();
    platform_ = config.platform ? config.platform : ownPlatform_.get();
    physics_ = config.physics ? config.physics : ownPhysics_.get();
}

Engine::~Engine() {
    // Workers are joined before anything is torn down: a build thread writes into its
    // AsyncOperation through a plain pointer, and destroying a std::thread that is still joinable
    // would terminate the process.
    for (auto& op : loads_)
        if (op->worker_.joinable()) op->worker_.join();
    for (auto* list : {&roots_, &persistent_}) {
        for (auto& r : *list)
            if (r->activeInHierarchy_) deactivate(*r);
        for (auto& r : *list) teardown(*r);
        // Handles go stale before the objects go, so that statics holding them read null.
        for (auto& r : *list) detach(*r);
        list->clear();
    }
    store_->flush();
}

// ---------------------------------------------------------------- attaching and indexing

void Engine::indexAdd(Index& idx, const std::string& key, GameObject* o) {
    // The vector stays sorted by order_, which lets find return the earliest attached active
    // object. Renaming an object of order 7 into a list holding 3, 5 and 9 takes the slow path and
    // places it before 9.
    auto& v = idx[key];
    // Nearly always appended: objects are attached in creation order.
    auto at = v.empty() || v.back()->order_ < o->order_
                  ? v.end()
                  : std::lower_bound(v.begin(), v.end(), o, [](auto* a, auto* b) { return a->order_ < b->order_; });
    v.insert(at, o);
}

void Engine::indexRemove(Index& idx, const std::string& key, GameObject* o) {
    auto it = idx.find(key);
    if (it == idx.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), o), v.end());
    // Dropping the emptied entry keeps names and tags that are no longer used from piling up in
    // the index.
    if (v.empty()) idx.erase(it);
}

// Numbers and handles go to a parent before its children, so order_ follows the tree from the top:
// a root numbered 10 gives its first child 11. No callbacks run here; the caller activates
// afterwards, when the whole tree can be found.
void Engine::attach(GameObject& o, GameObject* parent) {
    o.engine_ = this;
    o.linkParent(parent);
    o.order_ = nextOrder_++;
    o.id_ = HandleTable::get().issue(&o);
    ++byOrder_;
    indexAdd(byName_, o.name_, &o);
    indexAdd(byTag_, o.tag_, &o);
    for (auto& c : o.components_) attachComponent(o, *c);
    for (auto& ch : o.children_) attach(*ch, &o);
}

void Engine::attachComponent(GameObject& o, Component& c) {
    c.owner_ = &o;
    c.id_ = HandleTable::get().issue(&c);
}

// Undoes attach from the leaves up. Handles go stale here while the memory stays until the caller
// erases the owning pointer, so callbacks that need handles must have run before.
void Engine::detach(GameObject& o) {
    for (auto& ch : o.children_) detach(*ch);
    for (auto& c : o.components_) HandleTable::get().release(c->id_);
    indexRemove(byName_, o.name_, &o);
    indexRemove(byTag_, o.tag_, &o);
    HandleTable::get().release(o.id_);
    --byOrder_;
    o.engine_ = nullptr;
}

void Engine::renamed(GameObject& o, const std::string& oldName) {
    indexRemove(byName_, oldName, &o);
    indexAdd(byName_, o.name_, &o);
}

void Engine::retagged(GameObject& o, const std::string& oldTag) {
    indexRemove(byTag_, oldTag, &o);
    indexAdd(byTag_, o.tag_, &o);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Engine::adopt(std::unique_ptr<GameObject> tree, GameObject* parent) {
    GameObject& o = *tree;
    auto& list = parent ? parent->children_ : roots_;
    // Ownership goes to the list before any callback can run. The reference o stays valid, because
    // moving the unique_ptr does not move the object. Under an inactive parent nothing is
    // activated, and onCreate waits until the object first becomes active.
    list.push_back(std::move(tree));
    attach(o, parent);
    const bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (parentActive && o.activeSelf_) activate(o);
    return o;
}

void Engine::reparent(GameObject& o, GameObject* parent) {
    auto& from = o.parent_ ? o.parent_->children_ : (o.persistent() ? persistent_ : roots_);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == &o; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    (parent ? parent->children_ : roots_).push_back(std::move(self));
    // Callbacks run only when the effective activity changes. Moving an active object between two
    // active parents runs neither onDisable nor onEnable, while moving it below an inactive one
    // deactivates its whole tree. Handles and order_ are kept in either case.
    const bool was = o.activeInHierarchy_;
    o.linkParent(parent);
    const bool now = o.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (was && !now) deactivate(o);
    if (!was && now) activate(o);
}

GameObject* Engine::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag, size_t nth) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    // nth counts from 0 and is lowered only for active objects, as the && stops before it for the
    // others. With A active, B inactive and C active under one tag, nth = 1 gives C.
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && nth-- == 0) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it != byTag_.end())
        for (GameObject* o : it->second)
            if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

size_t Engine::countWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](GameObject* o) { return o->activeInHierarchy_; }));
}

void Engine::dontDestroyOnLoad(GameObject& root) {
    if (root.parent_) throw Fault("only a root object can survive scene loads: " + root.path());
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    // A root that is already persistent is not in roots_, so a second call changes nothing.
    // Surviving a load rests on the move below alone: switchTo tears down roots_ and leaves
    // persistent_ as it is.
    if (it == roots_.end()) return;
    persistent_.push_back(std::move(*it));
    roots_.erase(it);
}

// ---------------------------------------------------------------- lifecycle

void Engine::create(Component& c) {
    if (c.created_) return;
    // Set before the callback, so that an activation nested inside onCreate does not call onCreate
    // a second time.
    c.created_ = true;
    guard(&c, "onCreate", [&] { c.onCreate(); });
}

void Engine::activate(GameObject& o) {
    o.activeInHierarchy_ = true;
    // Indices, not iterators: callbacks may add components and children as we go.
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        create(c);
        Behaviour* b = asBehaviour(&c);
        // The flags are read again after create: onCreate may have switched the object off,
        // disabled this behaviour, or already caused it to be enabled by a nested activation.
        if (b && b->enabled_ && !b->running_ && o.activeInHierarchy_) enableBehaviour(*b);
    }
    for (size_t i = 0; i < o.children_.size() && o.activeInHierarchy_; ++i) {
        GameObject& ch = *o.children_[i];
        // A child that a callback switched on meanwhile is already active and is skipped, and one
        // being torn down must not be brought back up.
        if (ch.activeSelf_ && !ch.activeInHierarchy_ && !ch.removing_) activate(ch);
    }
}

void Engine::deactivate(GameObject& o) {
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Behaviour* b = asBehaviour(o.components_[i].get());
        if (!b) continue;
        if (b->running_) disableBehaviour(*b);
        // Routines end when the object becomes inactive, even those of a behaviour that was
        // already disabled. disableBehaviour on its own does not stop them.
        stopRoutines(*b);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& ch = *o.children_[i];
        if (ch.activeInHierarchy_) deactivate(ch);
    }
}

void Engine::enableBehaviour(Behaviour& b) {
    b.running_ = true;
    guard(&b, "onEnable", [&] { b.onEnable(); });
    if (!b.running_) return;  // it switched itself off again
    // The first enable leads through the start queue, and runStarts adds the behaviour to the
    // update list once onStart has run. Later enables join the list directly. inStartQueue_
    // prevents a second entry when a behaviour is switched off and on before its start.
    if (!b.started_) {
        if (!b.inStartQueue_) {
            b.inStartQueue_ = true;
            startQueue_.emplace_back(&b);
        }
    } else if (b.type().hasUpdate) {
        addUpdate(b);
    }
}

void Engine::disableBehaviour(Behaviour& b) {
    // Cleared before the callback, so that isActiveAndEnabled already reads false inside
    // onDisable.
    b.running_ = false;
    removeUpdate(b);
    guard(&b, "onDisable", [&] { b.onDisable(); });
}

void Engine::componentAdded(GameObject& o, Component& c) {
    attachComponent(o, c);
    if (!o.activeInHierarchy_) return;
    create(c);
    Behaviour* b = asBehaviour(&c);
    if (b && b->enabled_ && !b->running_ && o.activeInHierarchy_) enableBehaviour(*b);
}

void Engine::addUpdate(Behaviour& b) {
    if (b.updateIndex_ >= 0) return;
    b.updateIndex_ = static_cast<int32_t>(updateList_.size());
    // A class derived from a registered one without registering itself may override onUpdate
    // again: only the registered class itself gets the direct call.
    const TypeInfo& t = b.type();
    const bool exact = t.update && typeid(b) == *t.cppType;
    updateList_.push_back({&b, exact ? t.update : [](Behaviour& x) { x.onUpdate(); }});
}

void Engine::removeUpdate(Behaviour& b) {
    if (b.updateIndex_ < 0) return;
    // Leave a hole: the list may be being walked right now. runUpdates closes the holes.
    updateList_[static_cast<size_t>(b.updateIndex_)].behaviour = nullptr;
    b.updateIndex_ = -1;
    ++updateHoles_;
}

// ---------------------------------------------------------------- the frame

void Engine::setTimeScale(float scale) { time_.timeScale = scale > 0 ? scale : 0; }

void Engine::frame(float unscaledDelta) {
    time_.unscaledDeltaTime = unscaledDelta;
    // At a time scale of 0.5, a frame of 0.1 seconds adds 0.05 to time and 0.1 to unscaledTime. At
    // 0 the scaled clock stands still, and with it delayed calls, scaled waits and delayed
    // removals that are not yet due.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDelta;
    ++time_.frameCount;

    input_.beginFrame();
    advanceLoads();
    // Starts come before updates, so a behaviour waiting in the queue gets onStart and its first
    // onUpdate in the same frame. One enabled for the first time during the updates waits for the
    // next frame's starts.
    runStarts();
    runPhysics();
    runUpdates();
    runDelayedCalls();
    runRoutines();
    runRemovals();
    runSceneSwitch();
    store_->flush();
    // The frame in which memory ran out has ended on the reserve; the run ends here, whole.
    if (memory::ranOut()) throw std::bad_alloc();
}

void Engine::runStarts() {
    // Behaviours that start running during this pass are started in it too: they run in this frame.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared before the checks below: a behaviour switched off while it waited is dropped
        // here, and its next enable must be able to queue it again.
        b->inStartQueue_ = false;
        if (!b->running_ || b->started_) continue;
        b->started_ = true;
        guard(b, "onStart", [&] { b->onStart(); });
        if (b->running_ && b->type().hasUpdate) addUpdate(*b);
    }
    startQueue_.clear();
}

void Engine::runPhysics() {
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    // Time is used up in whole fixed steps and the rest is carried over: 2.5 steps' worth runs
    // two, if the cap allows, and leaves half a step. The small tolerance counts a step that
    // rounding left just short.
    while (time_.fixedAccumulator >= Time::kFixedStep - 1e-6f && steps < Time::kMaxStepsPerFrame) {
        physics_->step(Time::kFixedStep);
        time_.fixedAccumulator -= Time::kFixedStep;
        ++steps;
    }
    // When the cap is reached, at most one step of backlog is kept, so one very long frame does
    // not make the following frames run at the cap to catch up.
    if (steps == Time::kMaxStepsPerFrame) time_.fixedAccumulator = std::min(time_.fixedAccumulator, Time::kFixedStep);
}

void Engine::runUpdates() {
    // Behaviours added during the pass wait for the next frame; removed ones leave holes.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        const Update u = updateList_[i];  // the list may grow while onUpdate runs
        if (u.behaviour) guard(u.behaviour, "onUpdate", [&u] { u.call(*u.behaviour); });
    }
    if (updateHoles_ == 0) return;
    // Closes the holes in place and in order: A, hole, C becomes A, C, and C's updateIndex_ goes
    // from 2 to 1. Writing during the walk works because w does not pass the entry being read.
    // updateIndex_ must match the new position, or removeUpdate would clear another behaviour's
    // entry.
    size_t w = 0;
    for (const Update& u : updateList_) {
        if (!u.behaviour) continue;
        u.behaviour->updateIndex_ = static_cast<int32_t>(w);
        updateList_[w++] = u;
    }
    updateList_.resize(w);
    updateHoles_ = 0;
}

// ---------------------------------------------------------------- delayed calls

void Engine::invoke(Component& target, const HandlerInfo& handler, float delay) {
    // A negative delay counts as 0. The target is held by handle and may vanish before the call is
    // due, but the handler is kept as a plain pointer, so its HandlerInfo has to outlive the wait.
    delayed_.push({time_.time + std::max(0.0f, delay), nextSeq_++, Ref<Component>(&target), &handler});
}

void Engine::runDelayedCalls() {
    // Calls scheduled while this runs wait for the next frame, so a handler that re-invokes itself
    // with no delay cannot hold the frame.
    const uint64_t limit = nextSeq_;
    // Calls that are too new are set aside until the loop ends. Pushed straight back, a due one
    // could come to the top again and the loop would not finish. With limit at 40, a handler that
    // invokes itself without delay gets number 40 and runs next frame.
    std::vector<Delayed> later;
    while (!delayed_.empty() && delayed_.top().due <= time_.time + kTimeEpsilon) {
        Delayed d = delayed_.top();
        delayed_.pop();
        if (d.seq >= limit) {
            later.push_back(d);
            continue;
        }
        if (Component* c = d.target.get()) guard(c, d.handler->name.c_str(), [&] { d.handler->call(*c, Value{}); });
    }
    for (auto& d : later) delayed_.push(d);
}

// ---------------------------------------------------------------- routines

Engine::RoutineSlot* Engine::slot(RoutineId id) {
    if (id.index >= routines_.size()) return nullptr;
    RoutineSlot& s = routines_[id.index];
    // Slots are reused, so the index alone does not identify a routine. An id with index 3 and
    // generation 1 finds nothing once that slot has been freed and handed out again as generation
    // 2.
    return s.generation == id.generation && s.handle ? &s : nullptr;
}

RoutineId Engine::startRoutine(Behaviour& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy())
        throw Fault("cannot start a routine on inactive object " + owner.gameObject().path());
    uint32_t index;
    if (!freeRoutines_.empty()) {
        index = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        index = static_cast<uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineSlot& s = routines_[index];
    s.handle = routine.release();
    s.owner = &owner;
    s.stopRequested = false;
    ++routineCount_;
    const RoutineId id{index, s.generation};
    // Forget finished routines so the owner's list stays as long as what is running.
    auto& mine = owner.routines_;
    mine.erase(std::remove_if(mine.begin(), mine.end(), [&](RoutineId r) { return !slot(r); }), mine.end());
    // The id is listed before the first step runs, so that a step which deactivates its own object
    // is found by stopRoutines. From resume on, the reference s may dangle, since a nested start
    // can grow routines_. The returned id may already belong to a finished routine.
    mine.push_back(id);
    resume(id);
    return id;
}

void Engine::freeRoutine(RoutineId id) {
    RoutineSlot& s = routines_[id.index];
    s.handle.destroy();
    s.handle = {};
    s.owner = nullptr;
    // The new generation makes old ids stale, including those still waiting in a queue. After a
    // wrap 0 is skipped, because that is what a default RoutineId carries.
    if (++s.generation == 0) s.generation = 1;
    freeRoutines_.push_back(id.index);
    --routineCount_;
}

void Engine::resume(RoutineId id) {
    RoutineSlot* s = slot(id);
    if (!s) return;
    s->resuming = true;
    s->handle.resume();
    s = &routines_[id.index];  // the slot vector may have grown while the routine ran
    s->resuming = false;
    auto& promise = s->handle.promise();
    if (promise.error) {
        Behaviour* owner = s->owner;
        // Copied out first: the promise that holds the error is destroyed together with the
        // coroutine in freeRoutine.
        const std::exception_ptr error = promise.error;
        freeRoutine(id);
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc&) {
            throw;  // as at the fault boundary: no fault of the data
        } catch (const Fatal&) {
            throw;
        } catch (const std::exception& e) {
            reportFault(owner, "routine", e.what());
        } catch (...) {
            reportFault(owner, "routine", "unknown error");
        }
        return;
    }
    if (s->stopRequested || s->handle.done()) {
        freeRoutine(id);
        return;
    }
    schedule(id);
}

void Engine::schedule(RoutineId id) {
    const auto& p = routines_[id.index].handle.promise();
    // A suspended routine is put in just one of the three queues, chosen by what it last waited
    // for. Scaled waits do not advance while the time scale is 0; unscaled ones do. Negative
    // seconds count as 0.
    switch (p.wait) {
        case WaitKind::NextFrame: nextFrame_.push_back(id); break;
        case WaitKind::Scaled: scaledWaits_.push({time_.time + std::max(0.0f, p.seconds), nextSeq_++, id}); break;
        case WaitKind::Unscaled:
            unscaledWaits_.push({time_.unscaledTime + std::max(0.0f, p.seconds), nextSeq_++, id});
            break;
    }
}

void Engine::stopRoutines(Behaviour& owner) {
    // Ids left in nextFrame_ or the wait queues are not searched for. Once freeRoutine has raised
    // the generation, resume finds no slot for them and returns.
    for (RoutineId id : owner.routines_) {
        RoutineSlot* s = slot(id);
        if (!s) continue;
        // A routine cannot be destroyed from inside itself: it ends when it next suspends.
        if (s->resuming)
            s->stopRequested = true;
        else
            freeRoutine(id);
    }
    owner.routines_.clear();
}

void Engine::runRoutines() {
    // After the swap nextFrame_ is empty and collects what the resumed routines ask for next, so a
    // routine that waits a frame at a time runs once per frame.
    resumeNow_.swap(nextFrame_);
    for (RoutineId id : resumeNow_) resume(id);
    resumeNow_.clear();
    // Taken after the next-frame routines have run: one of them that now waits 0 seconds gets a
    // number below the limit and resumes again in this frame. A wait begun during the drains is at
    // or above it and is held back, in both queues.
    const uint64_t limit = nextSeq_;
    auto drain = [&](auto& waits, double now) {
        std::vector<Waiting> later;
        while (!waits.empty() && waits.top().due <= now + kTimeEpsilon) {
            Waiting w = waits.top();
            waits.pop();
            if (w.seq >= limit)
                later.push_back(w);
            else
                resume(w.id);
        }
        for (auto& w : later) waits.push(w);
    };
    drain(scaledWaits_, time_.time);
    drain(unscaledWaits_, time_.unscaledTime);
}

// ---------------------------------------------------------------- removal

void Engine::destroy(GameObject& object, float delay) {
    // Nothing is removed on the spot. The object stays usable until runRemovals reaches its id,
    // and a delay counts in scaled time.
    if (delay > 0)
        delayedRemovals_.push({time_.time + delay, nextSeq_++, object.id_});
    else
        removals_.push_back(object.id_);
}

void Engine::destroy(Component& component, float delay) {
    if (delay > 0)
        delayedRemovals_.push({time_.time + delay, nextSeq_++, component.id_});
    else
        removals_.push_back(component.id_);
}

void Engine::runRemovals() {
    while (!delayedRemovals_.empty() && delayedRemovals_.top().due <= time_.time + kTimeEpsilon) {
        removals_.push_back(delayedRemovals_.top().target);
        delayedRemovals_.pop();
    }
    // onDestroy may remove more: those go in this same pass.
    for (size_t i = 0; i < removals_.size(); ++i) {
        // An id queued twice, or one whose object went with its parent, resolves to null by now;
        // both casts then give null and the entry is skipped.
        Object* o = HandleTable::get().resolve(removals_[i]);
        if (auto* go = dynamic_cast<GameObject*>(o))
            removeNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            removeNow(*c);
    }
    removals_.clear();
}

// The order is onDisable, end of routines, onDestroy. A component whose object was never active
// has not been created and gets no onDestroy.
void Engine::teardownComponent(Component& c) {
    if (Behaviour* b = asBehaviour(&c)) {
        if (b->running_) disableBehaviour(*b);
        stopRoutines(*b);
    }
    if (c.created_) guard(&c, "onDestroy", [&] { c.onDestroy(); });
}

void Engine::teardown(GameObject& o) {
    // Set before the callbacks, so that a nested removeNow returns at once and activate passes
    // over this object when it walks the parent's children.
    o.removing_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) teardownComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) teardown(*o.children_[i]);
}

void Engine::removeNow(GameObject& o) {
    if (o.removing_) return;
    auto& list = o.parent_ ? o.parent_->children_ : (o.persistent() ? persistent_ : roots_);
    // Deactivating first runs onDisable through the whole tree before the first onDestroy in it.
    if (o.activeInHierarchy_) deactivate(o);
    teardown(o);
    detach(o);
    // Looked up after the callbacks, since they may have added or removed siblings and shifted the
    // position.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &o; });
    if (it != list.end()) list.erase(it);
}

void Engine::removeNow(Component& c) {
    GameObject& o = *c.owner_;
    teardownComponent(c);
    HandleTable::get().release(c.id_);
    auto& list = o.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- copies

namespace {
using CopyMap = std::unordered_map<const Object*, Object*>;

std::unique_ptr<GameObject> copyTree(const GameObject& src, CopyMap& map, std::vector<Component*>& made) {
    auto o = std::make_unique<GameObject>(src.name());
    o->setTag(src.tag());
    o->setActive(src.activeSelf());
    o->transform().setLocalPosition(src.transform().localPosition());
    o->transform().setLocalRotation(src.transform().localRotation());
    o->transform().setLocalScale(src.transform().localScale());
    map[&src] = o.get();
    for (auto& c : src.components()) {
        // A throw here happens before the engine has seen the copy: the half-built tree is freed
        // by its unique_ptr, and no handles or index entries are left behind.
        if (!c->type().clone) throw Fault(c->type().name + " cannot be copied");
        Component& copy = o->addComponent(c->type().clone(*c));
        map[c.get()] = &copy;
        made.push_back(&copy);
    }
    for (auto& ch : src.children()) o->addChild(copyTree(*ch, map, made));
    return o;
}

void remap(Component& c, const CopyMap& map) {
    for (const FieldInfo& f : c.type().fields) {
        if (f.kind != FieldKind::ObjectRef && f.kind != FieldKind::ComponentRef) continue;
        const size_t n = f.isArray ? f.length(c) : 1;
        for (size_t i = 0; i < n; ++i) {
            Value v = f.get(c, i);
            auto* o = std::get_if<Object*>(&v);
            if (!o || !*o) continue;
            // References within the copied tree move to the copy, others stay. If a copied turret
            // has one field for its own barrel and one for the player, the first ends up on the
            // new barrel and the second still names the same player.
            if (auto it = map.find(*o); it != map.end()) f.set(c, i, Value(it->second));
        }
    }
}
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    // Passes the original's world position and rotation, so the copy appears where the original
    // stands even when it gets a different parent.
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject& Engine::instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
    CopyMap map;
    std::vector<Component*> made;
    std::unique_ptr<GameObject> copy = copyTree(original, map, made);
    if (parent) {
        // The requested position is in world space and has to be stored relative to the parent.
        // Below an unrotated, unscaled parent at (10, 0, 0), a position of (12, 0, 0) becomes (2,
        // 0, 0). The scale is not converted: the copy keeps the original's local scale.
        copy->transform().setLocalPosition(glm::vec3(glm::inverse(parent->transform().worldMatrix()) *
                                                     glm::vec4(position, 1.0f)));
        copy->transform().setLocalRotation(glm::inverse(parent->transform().rotation()) * rotation);
    } else {
        copy->transform().setLocalPosition(position);
        copy->transform().setLocalRotation(rotation);
    }
    // Links are made once the copy has handles, before any of its callbacks run.
    GameObject& o = *copy;
    auto& list = parent ? parent->children_ : roots_;
    list.push_back(std::move(copy));
    attach(o, parent);
    for (Component* c : made) remap(*c, map);
    if (o.activeSelf_ && (parent ? parent->activeInHierarchy_ : true)) activate(o);
    return o;
}

// ---------------------------------------------------------------- scenes

const SceneRegistry::Entry& Engine::sceneEntry(std::string_view name) const {
    const auto* e = registry_.find(name);
    if (!e) throw Fault("no scene named \"" + std::string(name) + "\" in the build");
    return *e;
}

// An unknown name throws at the call, but the switch itself waits for the end of the frame. If
// several loads are requested before then, the last one wins.
void Engine::loadScene(std::string_view name) { pendingLoad_ = &sceneEntry(name); }

void Engine::loadScene(int buildIndex) {
    const auto* e = registry_.find(buildIndex);
    if (!e) throw Fault("no scene with build index " + std::to_string(buildIndex));
    pendingLoad_ = e;
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
    return startAsync(&sceneEntry(name));
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(int buildIndex) {
    const auto* e = registry_.find(buildIndex);
    if (!e) throw Fault("no scene with build index " + std::to_string(buildIndex));
    return startAsync(e);
}

std::shared_ptr<AsyncOperation> Engine::startAsync(const SceneRegistry::Entry* entry) {
    auto op = std::make_shared<AsyncOperation>();
    op->entry_ = entry;
    // The worker uses a plain pointer, which stays valid because loads_ keeps the operation until
    // advanceLoads or the destructor has joined the thread.
    AsyncOperation* raw = op.get();
    auto build = [raw] {
        try {
            raw->content_ = raw->entry_->build(raw->build_);
        } catch (...) {
            raw->error_ = std::current_exception();
        }
        // Reached after a failed build too, so that advanceLoads sees the work as complete. The
        // stored error surfaces later, in runSceneSwitch on the main thread.
        raw->build_.finish();
    };
    try {
        raw->worker_ = std::thread(build);
    } catch (const std::system_error&) {
        // No thread to build on (short of memory for its stack): built here and now instead; the
        // load reports the same progress in its turn.
        build();
    }
    loads_.push_back(std::move(op));
    return loads_.back();
}

void Engine::advanceLoads() {
    // Deterministic runs show the same progress sequence every time; the main thread waits for
    // the builder only if it is behind that sequence.
    static constexpr float kSteps[] = {0.3f, 0.6f, 0.9f};
    for (auto& op : loads_) {
        if (op->progress_ >= 0.9f) continue;
        if (deterministic_) {
            // The first call waits until a third is built and shows 0.3, the second waits for two
            // thirds and shows 0.6, the third waits for the whole build and shows 0.9. The check
            // above then skips the operation, so m stays within kSteps.
            const int m = op->milestone_++;
            op->build_.waitFor(m == 2 ? 1.0f : kSteps[m] / 0.9f);
            op->progress_ = kSteps[m];
        } else {
            const float built = op->build_.get();
            op->progress_ = built >= 1.0f ? 0.9f : std::min(0.9f, built * 0.9f);
        }
        // runSceneSwitch reads content_ and error_ once progress_ is at 0.9. Joining first
        // guarantees that the worker has finished writing them.
        if (op->progress_ >= 0.9f && op->worker_.joinable()) op->worker_.join();
    }
}

namespace {

// A scene that cannot be entered ends the run: the game would otherwise go on in the scene it
// meant to leave, and a bot or a script would report what happened there as if nothing failed.
// Memory running out stays itself; any other reason becomes one line.
[[noreturn]] void cannotEnter(const std::string& scene, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& e) {
        const std::string_view why = e.what();
        // Only the first line of the reason is kept and the others are counted: a message of three
        // lines gives the first one and "(and 2 more problems)". Without a line break, end is npos
        // and the whole text is used.
        const size_t end = why.find('\n');
        const auto more = std::count(why.begin(), why.end(), '\n');
        throw Fatal("the scene \"" + scene + "\" cannot be entered: " + std::string(why.substr(0, end)) +
                    (more ? " (and " + std::to_string(more) + " more problems)" : ""));
    }
}

}  // namespace

void Engine::runSceneSwitch() {
    // Cleared before building, so a loadScene called by the new scene's callbacks stays pending
    // for the next frame. A direct load goes ahead of finished asynchronous ones, which remain in
    // loads_.
    if (const auto* entry = std::exchange(pendingLoad_, nullptr)) {
        LoadProgress progress;
        std::unique_ptr<SceneContent> content;
        try {
            content = entry->build(progress);
        } catch (...) {
            cannotEnter(entry->name, std::current_exception());
        }
        switchTo(*entry, std::move(content));
        return;
    }
    for (auto it = loads_.begin(); it != loads_.end(); ++it) {
        AsyncOperation& op = **it;
        if (op.progress_ < 0.9f) continue;
        if (op.error_) {
            const std::string name = op.entry_->name;
            // Copied before the erase, which may free the operation.
            const std::exception_ptr error = op.error_;
            loads_.erase(it);
            cannotEnter(name, error);
        }
        if (!op.allowSceneActivation) continue;
        // Activation seen allowed in this frame replaces the scene at the end of the next one.
        if (op.allowedSince_ == 0) {
            op.allowedSince_ = time_.frameCount;
            continue;
        }
        if (op.allowedSince_ == time_.frameCount) continue;
        // Holds the operation after it leaves loads_, as the caller may have dropped its own
        // reference. The erase comes before the switch and the loop ends after it, because
        // callbacks in the new scene may start further loads and invalidate the iterator.
        std::shared_ptr<AsyncOperation> keep = *it;
        loads_.erase(it);
        switchTo(*keep->entry_, std::move(keep->content_));
        keep->done_ = true;
        return;
    }
}

// Builds and switches before returning instead of at the end of the frame. It must not be called
// from a callback of an object in the outgoing scene, since that object is destroyed on the way.
void Engine::enterScene(std::string_view name) {
    const auto& entry = sceneEntry(name);
    LoadProgress progress;
    std::unique_ptr<SceneContent> content;
    try {
        content = entry.build(progress);
    } catch (...) {
        cannotEnter(entry.name, std::current_exception());
    }
    switchTo(entry, std::move(content));
}

void Engine::switchTo(const SceneRegistry::Entry& entry, std::unique_ptr<SceneContent> content) {
    store_->flush();
    // A stage is finished for all roots before the next begins, so an onDestroy in one root can
    // still reach objects of another through their handles. The memory goes last, when roots_ is
    // cleared.
    for (auto& r : roots_)
        if (r->activeInHierarchy_) deactivate(*r);
    for (auto& r : roots_) teardown(*r);
    for (auto& r : roots_) detach(*r);
    roots_.clear();
    // Drop what the old scene left pending, so nothing of it is carried along.
    std::priority_queue<Delayed, std::vector<Delayed>, Later> keep;
    // Calls on surviving objects, such as persistent ones, stay scheduled. A priority queue cannot
    // be filtered in place, so the live entries are moved to a second one and swapped back.
    for (; !delayed_.empty(); delayed_.pop())
        if (delayed_.top().target) keep.push(delayed_.top());
    delayed_.swap(keep);
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](auto& r) { return !r; }),
                      startQueue_.end());

    sceneName_ = entry.name;
    sceneIndex_ = entry.buildIndex;
    sky_ = content->sky;
    ++sceneLoads_;
    roots_ = std::move(content->roots);
    for (auto& r : roots_) attach(*r, nullptr);
    // Links run when the last root has its handles and before the first callback, so onCreate can
    // rely on references between roots.
    for (auto& link : content->links) link();
    // A root may leave roots_ while the scene comes up (dontDestroyOnLoad in onCreate): go over the
    // roots as they were entered, so none after it is skipped.
    std::vector<GameObject*> entering;
    for (auto& r : roots_) entering.push_back(r.get());
    // Checked root by root at this point, as callbacks of an earlier root may already have
    // switched a later one on or off.
    for (GameObject* r : entering)
        if (r->activeSelf_ && !r->activeInHierarchy_) activate(*r);
}

// ---------------------------------------------------------------- services and faults

int Engine::randomRange(int min, int maxExclusive) {
    // The upper bound is excluded: 0 and 3 give 0, 1 or 2. An empty or reversed range returns min
    // without drawing, which leaves the random sequence where it was.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng_);
}

void Engine::reportFault(const Object* where, std::string_view callback, std::string_view message) noexcept {
    // Counts repeats as well, although they are logged once. A null where matches neither cast and
    // is reported as the engine itself.
    ++faults_;
    try {
        std::string place;
        if (auto* c = dynamic_cast<const Component*>(where))
            place = (c->owner_ ? c->owner_->path() : std::string("?")) + " " + c->type().name;
        else if (auto* o = dynamic_cast<const GameObject*>(where))
            place = o->path();
        // Once per place, callback and message: a fault repeated every frame logs one line.
        std::string key = place + "|" + std::string(callback) + "|" + std::string(message);
        if (faultsLogged_.insert(key).second)
            spdlog::error("scene-data fault in {} ({}): {}", place.empty() ? "the engine" : place, callback, message);
    } catch (...) {
        // Logging a fault must never become one.
    }
}

}  // namespace eng
