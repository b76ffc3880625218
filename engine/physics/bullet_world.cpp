// The physics world on Bullet. Sections: conversions and shapes, the entries that tie Bullet
// objects to colliders and bodies, membership, wheels, joints, the step, queries.

#include "engine/physics/bullet_world.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel.h"

namespace eng {

namespace {

// ---------------------------------------------------------------- conversions and shapes

btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion bt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat gl(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};
Pose poseOf(const GameObject& o) { return {o.transform().position(), o.transform().rotation()}; }
btTransform bt(const Pose& p) { return btTransform(bt(p.rotation), bt(p.position)); }

// An object's world pose as last given to Bullet or written back, with its transform's change
// stamp then: while the stamp stays, the pose is not derived again (deriving walks the parents).
struct Seen {
    Pose pose;
    uint64_t stamp = 0;
    void take(const GameObject& o) { pose = poseOf(o), stamp = o.transform().changeStamp(); }
    // Takes the object's pose again if its transform changed (its stamp is `now`); true if the
    // pose did.
    bool follow(const GameObject& o, uint64_t now) {
        if (now == stamp) return false;
        const Pose was = pose;
        pose = poseOf(o), stamp = now;
        return pose != was;
    }
    bool follow(const GameObject& o) { return follow(o, o.transform().changeStamp()); }
};

glm::vec3 lossyScale(const GameObject& o) {
    const glm::mat4 m = o.transform().worldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

constexpr float kMinMass = 1e-3f;
constexpr float kHoldSpeed = 0.15f;  // m/s along the ground, below which braked wheels hold
constexpr float kTeleport = 2;       // metres in one step: a kinematic body moved so far is put there
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// A collider's shape at its object's scale, and where it sits in the object's frame.
struct Shape {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> heights;  // a height field reads its samples from here
    btTransform offset = btTransform::getIdentity();
};

Shape makeShape(const Collider& c) {
    const glm::vec3 s = lossyScale(c.gameObject());
    Shape out;
    glm::vec3 at = c.center * s;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        out.shape = std::make_unique<btBoxShape>(bt(glm::abs(box->size * s) * 0.5f));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        out.shape = std::make_unique<btSphereShape>(sphere->radius * std::max({s.x, s.y, s.z}));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        // The height runs cap to cap along the object's Y axis.
        const float r = capsule->radius * std::max(s.x, s.z);
        out.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, capsule->height * s.y - 2 * r));
    } else if (auto* terrain = dynamic_cast<const TerrainCollider*>(&c)) {
        out.heights = terrain->sampleHeights();
        const int n = terrain->resolution;
        const glm::vec3 size = terrain->size * s;
        auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, out.heights.data(), 0.0f, terrain->size.y, 1, false);
        field->setLocalScaling(btVector3(size.x / static_cast<float>(n - 1), s.y, size.z / static_cast<float>(n - 1)));
        out.shape = std::move(field);
        at += size * 0.5f;  // Bullet centres a height field on its bounds; ours starts at the object
    } else {
        throw Fault(c.type().name + " has no shape the physics world can simulate");
    }
    out.offset.setOrigin(bt(at));
    return out;
}

// ---------------------------------------------------------------- entries

struct Body;
struct ColliderEntry;

// What a Bullet object stands for: its user pointer.
struct Member {
    Body* body = nullptr;               // the body it moves with, if any
    ColliderEntry* collider = nullptr;  // its own collider; null for a body's compound
};

// A running collider: a child of its body's compound (solid colliders of a body), or a Bullet object
// of its own (triggers, and colliders without a body) that follows its scene object.
struct ColliderEntry {
    Collider* collider = nullptr;
    Body* compoundOf = nullptr;
    Shape shape;
    Member member;
    std::unique_ptr<btCollisionObject> object;  // own object only
    Seen seen;                                  // own object: its scene object
};

struct Body {
    Rigidbody* rb = nullptr;
    Member member;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;
    std::vector<ColliderEntry*> children;  // compound child i
    std::vector<ColliderEntry*> riders;    // own objects that move with this body
    std::vector<Wheel*> wheels;            // vehicle wheel i
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    Seen seen;  // to notice moves made by code
    float mass = 0;  // as last given to Bullet
    bool held = false;  // braked to a stop: this step leaves it where it is, its tyres unturned
    btTransform heldAt;
    std::vector<btScalar> heldTurns;  // each wheel's angle about its axle when held
    size_t depth = 0;  // ancestors of its object: bodies write back parents first
};

// A running joint; `constraint` is set while both its bodies are in the world.
struct JointEntry {
    Joint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Body* a = nullptr;
    Body* b = nullptr;
};

// Pairs of objects that move with the same body never touch.
struct SameBodyFilter : btOverlapFilterCallback {
    static const Member* memberOf(const btBroadphaseProxy* p) {
        return static_cast<const Member*>(static_cast<const btCollisionObject*>(p->m_clientObject)->getUserPointer());
    }
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const Member* ma = memberOf(a);
        const Member* mb = memberOf(b);
        return !(ma && mb && ma->body && ma->body == mb->body);
    }
};

// The nearest hit that counts, and which child of a compound it was.
struct Ray : btCollisionWorld::ClosestRayResultCallback {
    Ray(const btVector3& from, const btVector3& to, bool triggers, const btCollisionObject* skip,
        const Rigidbody* skipBody = nullptr)
        : ClosestRayResultCallback(from, to), triggers_(triggers), skip_(skip), skipBody_(skipBody) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return ClosestRayResultCallback::needsCollision(p) && o != skip_ && (triggers_ || o->hasContactResponse()) &&
               !(skipBody_ && movesWith(*o, skipBody_));
    }
    static bool movesWith(const btCollisionObject& o, const Rigidbody* rb);
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int part = -1;

private:
    bool triggers_;
    const btCollisionObject* skip_;
    const Rigidbody* skipBody_;
};

// Wheels see solid ground only: not triggers, not their own body.
struct WheelRaycaster : btVehicleRaycaster {
    WheelRaycaster(const btDynamicsWorld& w, const btCollisionObject& self) : world(w), chassis(self) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Ray ray(from, to, false, &chassis);
        world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }
    const btDynamicsWorld& world;
    const btCollisionObject& chassis;
};

bool Ray::movesWith(const btCollisionObject& o, const Rigidbody* rb) {
    const auto* m = static_cast<const Member*>(o.getUserPointer());
    return m && m->body && m->body->rb == rb;
}

Collider* colliderAt(const btCollisionObject* o, int part) {
    const auto* m = static_cast<const Member*>(o->getUserPointer());
    if (!m) return nullptr;
    if (m->collider) return m->collider->collider;
    const auto& ch = m->body->children;
    if (ch.size() == 1) return ch[0]->collider;
    return part >= 0 && static_cast<size_t>(part) < ch.size() ? ch[static_cast<size_t>(part)]->collider : nullptr;
}

// Whether every point on the object names the same collider (all but compounds of several).
bool oneCollider(const btCollisionObject* o) {
    const auto* m = static_cast<const Member*>(o->getUserPointer());
    return !m || m->collider || m->body->children.size() <= 1;
}

// Change stamps of the objects of own entries in turn. Entries of one parent (a field's patches)
// come one after another, so its chain is walked once for all of them; nothing moves meanwhile.
struct Stamps {
    const GameObject* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t of(const GameObject& o) {
        if (!parent || o.parent() != parent) {
            parent = o.parent();
            parentStamp = parent ? parent->transform().changeStamp() : 0;
        }
        return std::max(o.transform().localChangeStamp(), parentStamp);
    }
};

template <class T>
void eraseOne(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Every component of type T in the object's tree.
template <class T, class F>
void eachInTree(GameObject& o, const F& f) {
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    for (auto& ch : o.children()) eachInTree<T>(*ch, f);
}

}  // namespace

// ---------------------------------------------------------------- the world and membership

struct BulletWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    SameBodyFilter filter;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<Body>> bodies;
    std::unordered_map<const Wheel*, Body*> wheels;  // null: no running body to carry it yet
    std::unordered_map<const Joint*, std::unique_ptr<JointEntry>> joints;
    std::vector<ColliderEntry*> own;                 // entries with an object of their own
    // The bodies, parents before children: a body's pose written back moves those below it, which
    // then write theirs.
    std::vector<Body*> order;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
    ~Impl() {
        for (auto& [j, e] : joints)
            if (e->constraint) world.removeConstraint(e->constraint.get());
        for (auto& [rb, b] : bodies) {
            if (b->vehicle) world.removeAction(b->vehicle.get());
            world.removeRigidBody(b->object.get());
        }
        for (ColliderEntry* e : own) world.removeCollisionObject(e->object.get());
    }

    Body* bodyFor(const Rigidbody* rb) {
        auto it = rb ? bodies.find(rb) : bodies.end();
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // Puts a running collider into Bullet as its body (if any) requires. Returns the body whose
    // compound now needs rebuilding, if any.
    Body* place(Collider& c) {
        auto e = std::make_unique<ColliderEntry>();
        e->collider = &c;
        e->shape = makeShape(c);  // a fault here leaves the collider out
        Body* body = bodyFor(c.attachedRigidbody());
        ColliderEntry& entry = *e;
        colliders[&c] = std::move(e);
        if (body && !c.isTrigger && !dynamic_cast<TerrainCollider*>(&c)) {
            entry.compoundOf = body;
            body->children.push_back(&entry);
            return body;
        }
        entry.member = {body, &entry};
        entry.seen.take(c.gameObject());
        if (c.isTrigger) {
            entry.object = std::make_unique<btCollisionObject>();
            entry.object->setCollisionShape(entry.shape.shape.get());
            entry.object->setCollisionFlags(entry.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        } else {
            entry.object = std::make_unique<btRigidBody>(0.0f, nullptr, entry.shape.shape.get());
        }
        entry.object->setWorldTransform(bt(entry.seen.pose) * entry.shape.offset);
        entry.object->setUserPointer(&entry.member);
        if (body) body->riders.push_back(&entry);
        own.push_back(&entry);
        world.addCollisionObject(entry.object.get(), body ? kBodyGroup : kStaticGroup,
                                 body ? btBroadphaseProxy::AllFilter : kStaticMask);
        return nullptr;
    }

    // Takes a collider out of Bullet; a body it was part of gets a compound without it.
    void unplace(const Collider& c) {
        auto it = colliders.find(&c);
        if (it == colliders.end()) return;
        std::unique_ptr<ColliderEntry> e = std::move(it->second);
        colliders.erase(it);
        if (e->object) {
            world.removeCollisionObject(e->object.get());
            if (e->member.body) eraseOne(e->member.body->riders, e.get());
            eraseOne(own, e.get());
        }
        if (Body* b = e->compoundOf) {
            eraseOne(b->children, e.get());
            rebuild(*b);  // before the shape goes: the old compound still points at it
        }
    }

    // A new compound of the body's solid colliders, in their current poses relative to the body.
    void rebuild(Body& b) {
        if (b.object->isInWorld()) {
            world.removeRigidBody(b.object.get());
        } else {  // new, or kept out of the world and so not following its object
            b.seen.take(b.rb->gameObject());
            b.object->setWorldTransform(bt(b.seen.pose));
            b.object->setInterpolationWorldTransform(bt(b.seen.pose));
        }
        auto compound = std::make_unique<btCompoundShape>();
        const Pose at = poseOf(b.rb->gameObject());
        const glm::quat inv = glm::conjugate(at.rotation);
        for (ColliderEntry* e : b.children) {
            const Pose p = poseOf(e->collider->gameObject());
            const btTransform rel(bt(inv * p.rotation), bt(inv * (p.position - at.position)));
            compound->addChildShape(rel * e->shape.offset, e->shape.shape.get());
        }
        b.object->setCollisionShape(compound.get());
        b.compound = std::move(compound);
        add(b);
    }

    // A kinematic body without solid colliders or wheels gives Bullet nothing to simulate. It stays
    // out of the Bullet world (its triggers are objects of their own), so carrying it costs nothing.
    static bool simulated(const Body& b) {
        return !b.rb->isKinematic() || b.compound->getNumChildShapes() > 0 || !b.wheels.empty();
    }

    // Adds the body, if simulated, with the flags and mass its kinematic state asks for.
    void add(Body& b) {
        btRigidBody& o = *b.object;
        const bool kinematic = b.rb->isKinematic();
        const int flags = o.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        o.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
        o.setFriction(b.rb->friction);
        applyMass(b);
        if (!simulated(b)) return;
        world.addRigidBody(&o, kBodyGroup, btBroadphaseProxy::AllFilter);
        // Bodies never sleep: a parked tractor must answer its driver at once.
        o.forceActivationState(DISABLE_DEACTIVATION);
    }

    void applyMass(Body& b) {
        const float mass = b.rb->isKinematic() ? 0.0f : std::max(b.rb->mass, kMinMass);
        b.mass = b.rb->mass;
        btVector3 inertia(0, 0, 0);
        if (mass > 0 && b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        b.object->setMassProps(mass, inertia);
        b.object->updateInertiaTensor();
    }

    void addBody(Rigidbody& rb) {
        auto b = std::make_unique<Body>();
        b->rb = &rb;
        b->member = {b.get(), nullptr};
        b->compound = std::make_unique<btCompoundShape>();
        b->object = std::make_unique<btRigidBody>(0.0f, nullptr, b->compound.get());
        b->object->setUserPointer(&b->member);
        Body& body = *b;
        bodies[&rb] = std::move(b);
        for (const GameObject* o = rb.gameObject().parent(); o; o = o->parent()) ++body.depth;
        auto at = std::find_if(order.begin(), order.end(), [&](const Body* x) { return x->depth > body.depth; });
        order.insert(at, &body);
        // Colliders and wheels already running below it now move with it.
        eachInTree<Collider>(rb.gameObject(), [&](Collider& c) {
            if (colliders.count(&c) && c.attachedRigidbody() == &rb) unplace(c), place(c);
        });
        rebuild(body);
        body.object->setLinearVelocity(bt(rb.velocity));
        body.object->setAngularVelocity(bt(rb.angularVelocity));
        eachInTree<Wheel>(rb.gameObject(), [&](Wheel& w) {
            if (wheels.count(&w) && w.attachedRigidbody() == &rb) wheels[&w] = &body, body.wheels.push_back(&w);
        });
        rebuildVehicle(body);
        for (auto& [j, e] : joints) connect(*e);
    }

    void removeBody(const Rigidbody& rb) {
        auto it = bodies.find(&rb);
        if (it == bodies.end()) return;
        Body& b = *it->second;
        for (auto& [j, e] : joints)
            if (e->a == &b || e->b == &b) disconnect(*e);
        eraseOne(order, &b);
        if (b.vehicle) world.removeAction(b.vehicle.get());
        world.removeRigidBody(b.object.get());
        for (Wheel* w : b.wheels) wheels[w] = nullptr;
        std::vector<Collider*> moving;
        for (ColliderEntry* e : b.children) {
            e->compoundOf = nullptr;  // no compound to rebuild: the body goes
            moving.push_back(e->collider);
        }
        for (ColliderEntry* e : b.riders) moving.push_back(e->collider);
        for (Collider* c : moving) unplace(*c);
        bodies.erase(it);
        // They stay in the world, now without a body.
        for (Collider* c : moving) place(*c);
    }

    // Switching kinematic keeps the pose and starts from rest.
    void bodyChanged(Rigidbody& rb) {
        Body* b = bodyFor(&rb);
        if (!b) return;
        world.removeRigidBody(b->object.get());
        b->seen.take(rb.gameObject());
        b->object->setWorldTransform(bt(b->seen.pose));
        b->object->setInterpolationWorldTransform(bt(b->seen.pose));
        rb.velocity = rb.angularVelocity = glm::vec3(0);
        b->object->setLinearVelocity(btVector3(0, 0, 0));
        b->object->setAngularVelocity(btVector3(0, 0, 0));
        add(*b);
    }

    // ---------------------------------------------------------------- wheels

    void rebuildVehicle(Body& b) {
        if (b.vehicle) world.removeAction(b.vehicle.get());
        b.vehicle.reset();
        if (b.wheels.empty()) return;
        b.raycaster = std::make_unique<WheelRaycaster>(world, *b.object);
        btRaycastVehicle::btVehicleTuning tuning;
        b.vehicle = std::make_unique<btRaycastVehicle>(tuning, b.object.get(), b.raycaster.get());
        b.vehicle->setCoordinateSystem(0, 1, 2);
        const Pose at = poseOf(b.rb->gameObject());
        const glm::quat inv = glm::conjugate(at.rotation);
        for (Wheel* w : b.wheels) {
            const glm::vec3 centre = inv * (w->transform().position() - at.position);
            // Bullet hangs the wheel below its connection point by the rest length.
            const glm::vec3 top = centre + glm::vec3(0, w->suspensionDistance, 0);
            btWheelInfo& info = b.vehicle->addWheel(bt(top), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                    w->suspensionDistance, w->radius, tuning, centre.z > 0);
            const float k = w->suspensionStiffness;
            info.m_suspensionStiffness = k;
            info.m_wheelsDampingCompression = 0.3f * 2 * std::sqrt(k);
            info.m_wheelsDampingRelaxation = 0.5f * 2 * std::sqrt(k);
            info.m_frictionSlip = w->friction;
            info.m_maxSuspensionTravelCm = w->suspensionDistance * 100;
            info.m_maxSuspensionForce = std::max(b.rb->mass, kMinMass) * 9.81f * 4;
        }
        world.addAction(b.vehicle.get());
        if (!b.object->isInWorld()) rebuild(b);  // now it has wheels
    }

    void addWheel(Wheel& w) {
        Body* b = bodyFor(w.attachedRigidbody());
        wheels[&w] = b;
        if (!b) return;
        b->wheels.push_back(&w);
        rebuildVehicle(*b);
    }

    void removeWheel(const Wheel& w) {
        auto it = wheels.find(&w);
        if (it == wheels.end()) return;
        Body* b = it->second;
        wheels.erase(it);
        if (!b) return;
        eraseOne(b->wheels, const_cast<Wheel*>(&w));
        rebuildVehicle(*b);
    }

    // ---------------------------------------------------------------- joints

    // Holds the joint if both its bodies are in the world, from how they stand now.
    void connect(JointEntry& e) {
        if (e.constraint) return;
        const Joint& j = *e.joint;
        Body* a = bodyFor(j.ownBody());
        Body* b = bodyFor(j.otherBody());
        if (!a || !b || a == b) return;
        const glm::mat4 m = j.transform().worldMatrix();
        const glm::vec3 point(m * glm::vec4(j.anchor, 1));
        const Pose pa = poseOf(a->rb->gameObject());
        const Pose pb = poseOf(b->rb->gameObject());
        const glm::quat ia = glm::conjugate(pa.rotation);
        const glm::quat ib = glm::conjugate(pb.rotation);
        const btTransform inA(btQuaternion::getIdentity(), bt(ia * (point - pa.position)));
        const btTransform inB(bt(ib * pa.rotation), bt(ib * (point - pb.position)));
        // Yaw first: the middle angle of the order is the one held within a quarter turn.
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->object, *b->object, inA, inB, RO_YXZ);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        const btVector3 limit(glm::radians(j.pitchLimit), glm::radians(j.yawLimit), glm::radians(j.rollLimit));
        c->setAngularLowerLimit(-limit);
        c->setAngularUpperLimit(limit);
        for (int axis = 3; axis < 6 && j.angularDamping > 0; ++axis) {
            c->enableSpring(axis, true);
            c->setStiffness(axis, 0);
            c->setDamping(axis, j.angularDamping);
        }
        world.addConstraint(c.get(), true);  // the two bodies do not collide
        e.constraint = std::move(c);
        e.a = a, e.b = b;
    }

    void disconnect(JointEntry& e) {
        if (e.constraint) world.removeConstraint(e.constraint.get());
        e.constraint.reset();
        e.a = e.b = nullptr;
    }

    void addJoint(Joint& j) {
        auto& e = joints[&j];
        if (e) return;
        e = std::make_unique<JointEntry>();
        e->joint = &j;
        connect(*e);
    }

    void removeJoint(const Joint& j) {
        auto it = joints.find(&j);
        if (it == joints.end()) return;
        disconnect(*it->second);
        joints.erase(it);
    }

    // ---------------------------------------------------------------- the step

    // Bullet's wheels brake after the step has moved the body, so a braked vehicle would creep down
    // any slope. One that has stopped, every wheel braked on the ground, holds still instead, on
    // slopes its tyres can grip.
    static bool holds(const Body& b) {
        if (!b.vehicle || b.rb->isKinematic()) return false;
        float grip = 1e9f;
        for (int i = 0; i < b.vehicle->getNumWheels(); ++i) {
            const Wheel& w = *b.wheels[static_cast<size_t>(i)];
            if (!(w.brakeForce > 0) || w.motorForce != 0 || !b.vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact)
                return false;
            grip = std::min(grip, w.friction);
        }
        const btVector3 up = b.object->getWorldTransform().getBasis().getColumn(1);
        const float cosine = up.y();
        if (cosine <= 0 || std::sqrt(1 - cosine * cosine) >= grip * cosine) return false;
        btVector3 v = b.object->getLinearVelocity();
        v -= up * v.dot(up);
        return v.length() < kHoldSpeed;
    }

    // Code may have moved objects, set velocities or driven wheels since the last step.
    // Bullet's step derives the bounds of every object it holds anew, so moved ones need no update here.
    void beforeStep(float dt) {
        const btVector3 gravity = world.getGravity();
        for (Body* b : order) {
            if (!b->object->isInWorld()) continue;
            const Rigidbody& rb = *b->rb;
            const btVector3 was = b->object->getWorldTransform().getOrigin();
            if (b->seen.follow(rb.gameObject())) {
                b->object->setWorldTransform(bt(b->seen.pose));
                // A kinematic body moves there during the step, unless it jumped; a dynamic one is
                // put there.
                if (!rb.isKinematic() || was.distance(bt(b->seen.pose.position)) > kTeleport)
                    b->object->setInterpolationWorldTransform(bt(b->seen.pose));
            }
            if (!rb.isKinematic()) {
                b->object->setLinearVelocity(bt(rb.velocity));
                b->object->setAngularVelocity(bt(rb.angularVelocity));
                if (b->mass != rb.mass) applyMass(*b);
                b->object->setGravity(rb.useGravity ? gravity : btVector3(0, 0, 0));
            }
            for (int i = 0; b->vehicle && i < b->vehicle->getNumWheels(); ++i) {
                const Wheel& w = *b->wheels[static_cast<size_t>(i)];
                b->vehicle->applyEngineForce(w.motorForce, i);
                b->vehicle->setBrake(std::max(0.0f, w.brakeForce) * dt, i);  // Bullet takes an impulse
                b->vehicle->setSteeringValue(glm::radians(w.steerAngle), i);
            }
            b->held = holds(*b);
            if (b->held) {
                b->heldAt = b->object->getWorldTransform();
                b->heldTurns.resize(static_cast<size_t>(b->vehicle->getNumWheels()));  // keeps its room
                for (int i = 0; i < b->vehicle->getNumWheels(); ++i)
                    b->heldTurns[static_cast<size_t>(i)] = b->vehicle->getWheelInfo(i).m_rotation;
            }
        }
        Stamps stamps;
        for (ColliderEntry* e : own) {
            const GameObject& o = e->collider->gameObject();
            if (!e->seen.follow(o, stamps.of(o))) continue;
            e->object->setWorldTransform(bt(e->seen.pose) * e->shape.offset);
        }
    }

    // Dynamic bodies write their pose and velocity back to their objects.
    void afterStep() {
        for (Body* b : order) {
            Rigidbody& rb = *b->rb;
            for (int i = 0; b->vehicle && i < b->vehicle->getNumWheels(); ++i) {
                btWheelInfo& info = b->vehicle->getWheelInfo(i);
                Wheel& w = *b->wheels[static_cast<size_t>(i)];
                w.setGrounded(info.m_raycastInfo.m_isInContact);
                // A held body's step is undone, and with it the turn its wheels made in it.
                if (b->held) info.m_rotation = b->heldTurns[static_cast<size_t>(i)], info.m_deltaRotation = 0;
                // Bullet's angle only turns the wheel's picture: kept within a turn, it keeps its precision.
                info.m_rotation = std::fmod(info.m_rotation, SIMD_2_PI);
                if (info.m_rotation < 0) info.m_rotation += SIMD_2_PI;
                const float lift = info.m_raycastInfo.m_isInContact
                                       ? info.getSuspensionRestLength() - info.m_raycastInfo.m_suspensionLength
                                       : 0.0f;
                w.setRolling(glm::degrees(info.m_rotation), lift);
            }
            if (rb.isKinematic()) continue;
            if (b->held) {
                b->object->setWorldTransform(b->heldAt);
                b->object->setInterpolationWorldTransform(b->heldAt);
                b->object->setLinearVelocity(btVector3(0, 0, 0));
                b->object->setAngularVelocity(btVector3(0, 0, 0));
            }
            const btTransform& t = b->object->getWorldTransform();
            Transform& tr = rb.gameObject().transform();
            tr.setPosition(gl(t.getOrigin()));
            tr.setRotation(gl(t.getRotation()));
            b->seen.take(rb.gameObject());
            rb.velocity = gl(b->object->getLinearVelocity());
            rb.angularVelocity = gl(b->object->getAngularVelocity());
        }
    }
};

BulletWorld::BulletWorld() : impl_(std::make_unique<Impl>()) {}
BulletWorld::~BulletWorld() = default;

void BulletWorld::addCollider(Collider& c) {
    if (impl_->colliders.count(&c)) return;
    if (Body* b = impl_->place(c)) impl_->rebuild(*b);
}
void BulletWorld::colliderRemoved(Collider& c) { impl_->unplace(c); }
void BulletWorld::addBody(Rigidbody& rb) {
    if (!impl_->bodies.count(&rb)) impl_->addBody(rb);
}
void BulletWorld::removeBody(Rigidbody& rb) { impl_->removeBody(rb); }
void BulletWorld::bodyChanged(Rigidbody& rb) { impl_->bodyChanged(rb); }
void BulletWorld::addWheel(Wheel& w) {
    if (!impl_->wheels.count(&w)) impl_->addWheel(w);
}
void BulletWorld::removeWheel(Wheel& w) { impl_->removeWheel(w); }
void BulletWorld::addJoint(Joint& j) { impl_->addJoint(j); }
void BulletWorld::removeJoint(Joint& j) { impl_->removeJoint(j); }
size_t BulletWorld::collisionObjects() const { return static_cast<size_t>(impl_->world.getNumCollisionObjects()); }

size_t BulletWorld::overlappingPairs() const {
    return static_cast<size_t>(impl_->world.getPairCache()->getNumOverlappingPairs());
}

size_t BulletWorld::colliders() const { return impl_->colliders.size(); }

size_t BulletWorld::holdingJoints() const {
    return static_cast<size_t>(std::count_if(impl_->joints.begin(), impl_->joints.end(),
                                             [](const auto& j) { return j.second->constraint != nullptr; }));
}
btDiscreteDynamicsWorld& BulletWorld::bullet() { return impl_->world; }

void BulletWorld::simulate(float dt) {
    impl_->beforeStep(dt);
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->afterStep();
}

// ---------------------------------------------------------------- queries

void BulletWorld::collectContacts(std::vector<Pair>& out) {
    const size_t first = out.size();
    btDispatcher& d = *impl_->world.getDispatcher();
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
        const bool onePair = oneCollider(m.getBody0()) && oneCollider(m.getBody1());
        for (int k = 0; k < (onePair ? std::min(m.getNumContacts(), 1) : m.getNumContacts()); ++k) {
            const btManifoldPoint& p = m.getContactPoint(k);
            Collider* a = colliderAt(m.getBody0(), p.m_index0);
            Collider* b = colliderAt(m.getBody1(), p.m_index1);
            if (a && b && a != b) out.push_back(makePair(*a, *b));
        }
    }
    // Several points, and several manifolds of one compound, name the same pair.
    auto key = [](const Pair& p) { return std::tuple(p.a.index, p.a.generation, p.b.index, p.b.generation); };
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [&](const Pair& x, const Pair& y) { return key(x) < key(y); });
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

std::optional<RaycastHit> BulletWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                               bool hitTriggers, const Rigidbody* ignore) const {
    if (!(maxDistance > 0) || glm::length(direction) == 0) return std::nullopt;
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + glm::normalize(direction) * maxDistance);
    Ray ray(from, to, hitTriggers, nullptr, ignore);
    impl_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    Collider* c = colliderAt(ray.m_collisionObject, ray.part);
    if (!c) return std::nullopt;
    return RaycastHit{c, gl(ray.m_hitPointWorld), gl(ray.m_hitNormalWorld.normalized()),
                      ray.m_closestHitFraction * maxDistance};
}

}  // namespace eng
