// One physics step of the busiest field level of the gameplay scene, the tractor working it,
// against Bullet stepping the same world directly. Then a synthetic field level (a ground, 100
// trigger patches, a tractor on four wheels driving in circles over them): alone, with 24 more such
// levels present but inactive, and the same bodies stepped in a Bullet world of their own. Triggers
// in raw Bullet are also measured three ways, to show which kind of trigger the world should use.

#include <chrono>

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "bench/bench_util.h"
#include "bench/game.h"
#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/physics/wheel.h"

namespace {

constexpr int kPatchesPerSide = 10;
constexpr float kSpacing = 3;
constexpr float kStep = 0.02f;
constexpr float kCruise = 4;  // m/s: the tractor circles over the patches at working speed

float throttle(float speed) { return speed < kCruise ? 1500.0f : 0.0f; }

// ---- the real level

// "Bullet directly" is the played world's own btDiscreteDynamicsWorld::stepSimulation: the same
// bodies, triggers, vehicle, pair cache and manifolds, at the same moments of play, so the two
// differ only by the engine's work around Bullet (moves made by code handed to it, poses and
// velocities written back, wheels driven, contacts collected and reported). A mirror world built
// from the same shapes would do the same Bullet work but drift from the played one within steps.
// Triggers that ride on a body stay where the engine last put them during Bullet's own steps, so
// the engine's side also carries what Bullet's broadphase spends on moving them.
//
// Each working frame gets one extra step, the engine's and Bullet's in turn, so that the machine's
// load falls on both alike. A Bullet step leaves the engine one step behind, which its next step
// reads back as it reads any step.
void LevelStepAgainstBullet(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    static bench::Game g;
    auto& world = dynamic_cast<eng::BulletWorld&>(g.engine().physics());
    const size_t wanted = static_cast<size_t>(bench::samples(4000));
    std::vector<double> engineUs, bulletUs;
    size_t colliders = 0;
    for (auto _ : state)
        while (bulletUs.size() < wanted)
            g.play(g.busiest, [&](app::Host& host, app::Stage stage) {
                host.frame();
                if (stage != app::Stage::Working || bulletUs.size() >= wanted) return;
                const bool engine = engineUs.size() == bulletUs.size();
                const auto start = Clock::now();
                if (engine)
                    world.step(kStep);
                else
                    world.bullet().stepSimulation(kStep, 0, kStep);
                (engine ? engineUs : bulletUs).push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                colliders = world.colliders();
            });
    state.counters["engine_us"] = bench::median(engineUs);
    state.counters["bullet_us"] = bench::median(bulletUs);
    state.counters["ratio"] = bench::median(engineUs) / bench::median(bulletUs);
    state.counters["colliders"] = static_cast<double>(colliders);
}
BENCHMARK(LevelStepAgainstBullet)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- a synthetic level

// Built inactive, so every collider starts with its fields in place.
eng::GameObject& makeLevel(eng::Engine& engine, float x0) {
    eng::GameObject& level = engine.createObject("Level");
    level.setActive(false);
    level.transform().setPosition({x0, 0, 0});
    auto& ground = engine.createObject("Ground", &level).addComponent<eng::TerrainCollider>();
    ground.size = {100, 1, 100};
    ground.transform().setLocalPosition({-50, 0, -50});
    for (int i = 0; i < kPatchesPerSide * kPatchesPerSide; ++i) {
        auto& patch = engine.createObject("Patch", &level).addComponent<eng::BoxCollider>();
        patch.isTrigger = true;
        patch.size = {2, 2, 2};
        patch.transform().setLocalPosition({static_cast<float>(i % kPatchesPerSide) * kSpacing - 13.5f, 0,
                                            static_cast<float>(i / kPatchesPerSide) * kSpacing - 13.5f});
    }
    eng::GameObject& tractor = engine.createObject("Tractor", &level);
    tractor.transform().setLocalPosition({0, 1.2f, -8});
    tractor.addComponent<eng::Rigidbody>().mass = 1500;
    tractor.addComponent<eng::BoxCollider>().size = {2, 1, 4};
    for (int w = 0; w < 4; ++w) {
        auto& wheel = engine.createObject("Wheel", &tractor).addComponent<eng::Wheel>();
        wheel.transform().setLocalPosition({w % 2 ? 1.1f : -1.1f, -0.4f, w < 2 ? 1.5f : -1.5f});
        if (w < 2) wheel.steerAngle = 20;
    }
    return level;
}

void stepEngine(benchmark::State& state, int inactiveLevels) {
    eng::BulletWorld world;
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
    for (int i = 0; i < inactiveLevels; ++i) makeLevel(engine, 200.0f * static_cast<float>(i + 1));
    eng::GameObject& level = makeLevel(engine, 0);
    level.setActive(true);
    eng::GameObject& tractor = *level.findChild("Tractor");
    auto& rb = *tractor.getComponent<eng::Rigidbody>();
    auto drive = [&] {
        for (auto& w : tractor.children()) w->getComponent<eng::Wheel>()->motorForce = throttle(glm::length(rb.velocity));
        world.step(kStep);
    };
    for (int i = 0; i < 100; ++i) drive();  // on the ground and driving
    size_t touching = 0;
    for (auto _ : state) {
        drive();
        touching += world.touchingPairs();
    }
    state.counters["bulletObjects"] = static_cast<double>(world.collisionObjects());
    state.counters["touchingPerStep"] = benchmark::Counter(static_cast<double>(touching), benchmark::Counter::kAvgIterations);
    state.counters["speed"] = glm::length(rb.velocity);
}

void LevelAlone(benchmark::State& state) { stepEngine(state, 0); }
BENCHMARK(LevelAlone);

void LevelWith24Inactive(benchmark::State& state) { stepEngine(state, 24); }
BENCHMARK(LevelWith24Inactive);

// ---- the same level in Bullet alone

// Wheels stand on solid ground, not on the trigger patches.
struct SolidRaycaster : btVehicleRaycaster {
    struct Solid : btCollisionWorld::ClosestRayResultCallback {
        Solid(const btVector3& a, const btVector3& b, const btCollisionObject* s) : ClosestRayResultCallback(a, b), self(s) {}
        bool needsCollision(btBroadphaseProxy* p) const override {
            auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
            return o != self && o->hasContactResponse() && ClosestRayResultCallback::needsCollision(p);
        }
        const btCollisionObject* self;
    };
    SolidRaycaster(btDynamicsWorld& w, const btCollisionObject* s) : world(w), self(s) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Solid ray(from, to, self);
        world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }
    btDynamicsWorld& world;
    const btCollisionObject* self;
};

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<float> heights = std::vector<float>(4, 0.0f);
    btHeightfieldTerrainShape groundShape{2, 2, heights.data(), 0.0f, 1.0f, 1, false};
    btRigidBody ground{0, nullptr, &groundShape};
    btBoxShape patchShape{btVector3(1, 1, 1)};
    std::vector<std::unique_ptr<btCollisionObject>> patches;
    btBoxShape chassisShape{btVector3(1, 0.5f, 2)};
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> chassis;
    std::unique_ptr<SolidRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        groundShape.setLocalScaling(btVector3(100, 1, 100));
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
        world.addRigidBody(&ground);
        compound.addChildShape(btTransform::getIdentity(), &chassisShape);
        btVector3 inertia;
        compound.calculateLocalInertia(1500, inertia);
        chassis = std::make_unique<btRigidBody>(1500, nullptr, &compound, inertia);
        chassis->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.2f, -8)));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(chassis.get());
        raycaster = std::make_unique<SolidRaycaster>(world, chassis.get());
        btRaycastVehicle::btVehicleTuning tuning;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis.get(), raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int w = 0; w < 4; ++w) {
            btWheelInfo& info = vehicle->addWheel(btVector3(w % 2 ? 1.1f : -1.1f, -0.1f, w < 2 ? 1.5f : -1.5f),
                                                  btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.5f, tuning, w < 2);
            info.m_suspensionStiffness = 20;
            info.m_maxSuspensionForce = 1500 * 9.81f * 4;
            if (w < 2) vehicle->setSteeringValue(0.35f, w);
        }
        world.addAction(vehicle.get());
    }
    void drive() {
        const float f = throttle(std::abs(vehicle->getCurrentSpeedKmHour()) / 3.6f);
        for (int w = 0; w < 4; ++w) vehicle->applyEngineForce(f, w);
        world.stepSimulation(kStep, 0, kStep);
    }
    ~RawWorld() {
        world.removeAction(vehicle.get());
        world.removeRigidBody(chassis.get());
        world.removeRigidBody(&ground);
        for (auto& p : patches) world.removeCollisionObject(p.get());
    }
    template <class T>
    void addPatches(int flags) {
        for (int i = 0; i < kPatchesPerSide * kPatchesPerSide; ++i) {
            auto p = std::make_unique<T>();
            p->setCollisionShape(&patchShape);
            p->setCollisionFlags(p->getCollisionFlags() | flags);
            p->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             btVector3(static_cast<float>(i % kPatchesPerSide) * kSpacing - 13.5f, 0,
                                                       static_cast<float>(i / kPatchesPerSide) * kSpacing - 13.5f)));
            world.addCollisionObject(p.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            patches.push_back(std::move(p));
        }
    }
};

// Counts the patches touched after a step through the manifolds, as the engine's world does.
int touchingByManifolds(btCollisionDispatcher& d) {
    int n = 0;
    for (int i = 0; i < d.getNumManifolds(); ++i) n += d.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    return n;
}

void BulletDirect(benchmark::State& state) {
    RawWorld raw;
    raw.addPatches<btCollisionObject>(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    for (int i = 0; i < 100; ++i) raw.drive();
    for (auto _ : state) {
        raw.drive();
        benchmark::DoNotOptimize(touchingByManifolds(raw.dispatcher));
    }
}
BENCHMARK(BulletDirect);

// Triggers as ghost objects: the broadphase pairs they keep still need a narrow-phase test.
void BulletGhostTriggers(benchmark::State& state) {
    RawWorld raw;
    btGhostPairCallback ghosts;
    raw.broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghosts);
    raw.addPatches<btGhostObject>(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    for (int i = 0; i < 100; ++i) raw.drive();
    for (auto _ : state) {
        raw.drive();
        int n = 0;
        for (auto& p : raw.patches) n += static_cast<btGhostObject&>(*p).getNumOverlappingObjects();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BulletGhostTriggers);

// Triggers kept out of the world and tested against it one by one after each step.
void BulletContactTestTriggers(benchmark::State& state) {
    RawWorld raw;
    std::vector<btCollisionObject> patches(kPatchesPerSide * kPatchesPerSide);
    for (size_t i = 0; i < patches.size(); ++i) {
        patches[i].setCollisionShape(&raw.patchShape);
        patches[i].setWorldTransform(btTransform(
            btQuaternion::getIdentity(), btVector3(static_cast<float>(i % kPatchesPerSide) * kSpacing - 13.5f, 0,
                                                   static_cast<float>(i / kPatchesPerSide) * kSpacing - 13.5f)));
    }
    struct Count : btCollisionWorld::ContactResultCallback {
        int n = 0;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            ++n;
            return 0;
        }
    };
    for (int i = 0; i < 100; ++i) raw.drive();
    for (auto _ : state) {
        raw.drive();
        Count c;
        for (auto& p : patches) raw.world.contactTest(&p, c);
        benchmark::DoNotOptimize(c.n);
    }
}
BENCHMARK(BulletContactTestTriggers);

}  // namespace

BENCHMARK_MAIN();
