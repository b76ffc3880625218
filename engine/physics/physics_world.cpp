/*
 * Turns the pairs that touch after a step into enter, stay, exit and collision reports. Simulated
 * pairs and those made by hand are merged, then compared with the previous step's pairs to tell
 * new contacts from lasting and ended ones. Pairs hold handles instead of pointers, because a
 * callback may destroy a collider that later pairs still name.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace eng {

namespace {

enum class Report { Enter, Stay, Exit, CollisionEnter };

// Pairs are only ever made of colliders, and a handle resolves to the object it was issued for or
// to nothing.
Collider* resolve(HandleId id) { return static_cast<Collider*>(HandleTable::get().resolve(id)); }

// The index decides and the generation breaks ties: (3,1) comes before (3,2), and both before
// (4,0).
bool idLess(HandleId a, HandleId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

void callOn(GameObject& target, Collider& self, Collider& other, Report r) {
    Engine& engine = *target.engine();
    Collision collision;
    if (r == Report::CollisionEnter) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        const Rigidbody* mine = self.attachedRigidbody();
        // The other side's velocity as seen from this one: 5 against 2 along X gives 3. A side
        // without a body counts as still.
        collision.relativeVelocity = (collision.rigidbody ? collision.rigidbody->velocity : glm::vec3(0)) -
                                     (mine ? mine->velocity : glm::vec3(0));
    }
    static constexpr const char* kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit", "onCollisionEnter"};
    // Walks by index and reads the size afresh each round, since a callback may add components and
    // so invalidate iterators.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (!c->type().isBehaviour) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (!b->isActiveAndEnabled()) continue;
        engine.guard(b, kNames[static_cast<int>(r)], [&] {
            switch (r) {
                case Report::Enter: b->onTriggerEnter(other); break;
                case Report::Stay: b->onTriggerStay(other); break;
                case Report::Exit: b->onTriggerExit(other); break;
                case Report::CollisionEnter: b->onCollisionEnter(collision); break;
            }
        });
    }
}

// To the collider's object and, if different, the object of its body `rb`.
void notify(Collider& self, const Rigidbody* rb, Collider& other, Report r) {
    Ref<GameObject> own(&self.gameObject());
    // Left null when the body sits on the collider's own object, so those behaviours are not
    // called twice.
    Ref<GameObject> body(rb && &rb->gameObject() != &self.gameObject() ? &rb->gameObject() : nullptr);
    callOn(*own, self, other, r);
    if (GameObject* b = body.get()) callOn(*b, self, other, r);
}

}  // namespace

PhysicsWorld::Pair PhysicsWorld::makePair(const Collider& a, const Collider& b) {
    HandleId x = a.handleId(), y = b.handleId();
    // The smaller handle goes first, so (a, b) and (b, a) make the same pair and compare equal.
    if (idLess(y, x)) std::swap(x, y);
    return {x, y};
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3&, const glm::vec3&, float, bool, const Rigidbody*) const {
    return std::nullopt;
}

void PhysicsWorld::beginContact(Collider& a, Collider& b) {
    const Pair p = makePair(a, b);
    // Kept once however often it is begun, so a single endContact ends it.
    if (std::find(forced_.begin(), forced_.end(), p) == forced_.end()) forced_.push_back(p);
}

void PhysicsWorld::endContact(Collider& a, Collider& b) {
    const Pair p = makePair(a, b);
    forced_.erase(std::remove(forced_.begin(), forced_.end(), p), forced_.end());
}

void PhysicsWorld::removeCollider(Collider& c) {
    // Leaving the world ends its contacts without an exit report.
    const HandleId id = c.handleId();
    auto has = [&](const Pair& p) { return p.a == id || p.b == id; };
    // Pairs in forced_ stay: if the collider is enabled again, they enter anew at the next step.
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), has), touching_.end());
    colliderRemoved(c);
}

void PhysicsWorld::step(float dt) {
    simulate(dt);
    current_.clear();
    collectContacts(current_);
    for (const Pair& p : forced_)
        if (std::find(current_.begin(), current_.end(), p) == current_.end()) current_.push_back(p);
    deliver();
}

void PhysicsWorld::deliver() {
    auto order = [](const Pair& x, const Pair& y) {
        return x.a == y.a ? idLess(x.b, y.b) : idLess(x.a, y.a);
    };
    // Both colliders still running: callbacks may switch either off.
    auto running = [](const Pair& p) {
        Collider* a = resolve(p.a);
        Collider* b = resolve(p.b);
        return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
    };
    // A contact needs both colliders running and a body on at least one side. The bodies are looked
    // up once, as the step's pairs are gathered: a pair that counts then is reported while both run.
    std::sort(current_.begin(), current_.end(), order);
    bodies_.clear();
    auto kept = current_.begin();
    // Compacts in place: `kept` never overtakes the pair being read, so no unread pair is
    // overwritten. bodies_ grows in step with it, which makes bodies_[i] belong to current_[i].
    for (const Pair& p : current_) {
        if (!running(p)) continue;
        const Bodies b{resolve(p.a)->attachedRigidbody(), resolve(p.b)->attachedRigidbody()};
        if (!b.a && !b.b) continue;
        *kept++ = p;
        bodies_.push_back(b);
    }
    current_.erase(kept, current_.end());
    // Last step's pairs; both buffers keep their capacity, so a step allocates nothing.
    std::vector<Pair>& before = before_;
    // touching_ is replaced before any callback runs, so a removeCollider from a callback strikes
    // its pairs from the new list. The loops below walk current_ and before_, which that call
    // leaves alone.
    before.swap(touching_);
    touching_.assign(current_.begin(), current_.end());
    std::sort(before.begin(), before.end(), order);

    for (size_t i = 0; i < current_.size(); ++i) {
        const Pair& p = current_[i];
        if (!running(p)) continue;
        Collider& a = *resolve(p.a);
        Collider& b = *resolve(p.b);
        const bool was = std::binary_search(before.begin(), before.end(), p, order);
        const bool trigger = a.isTrigger || b.isTrigger;
        // Two solid colliders report only the step they meet, with no stay and no exit.
        if (!trigger && was) continue;
        const Report r = trigger ? (was ? Report::Stay : Report::Enter) : Report::CollisionEnter;
        // Counts once per pair, not per side: a trigger touched for three steps and then left adds
        // 1, 0, 0 and 1.
        changes_ += r != Report::Stay;
        notify(a, bodies_[i].a, b, r);
        // The first side's callbacks may have switched either collider off, so the pair is checked
        // again.
        if (running(p)) notify(b, bodies_[i].b, a, r);
    }
    for (const Pair& p : before) {
        if (std::binary_search(current_.begin(), current_.end(), p, order) || !running(p)) continue;
        Collider& a = *resolve(p.a);
        Collider& b = *resolve(p.b);
        // bodies_ covers only the current pairs, so ended ones look theirs up here. If neither
        // side has a body any more, the contact ends without a report.
        Rigidbody* ra = a.attachedRigidbody();
        Rigidbody* rb = b.attachedRigidbody();
        if ((!ra && !rb) || (!a.isTrigger && !b.isTrigger)) continue;
        ++changes_;
        notify(a, ra, b, Report::Exit);
        if (running(p)) notify(b, rb, a, Report::Exit);
    }
}

}  // namespace eng
