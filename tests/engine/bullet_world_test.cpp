// The Bullet world under the engine: bodies, kinematic switching, triggers and their reports,
// membership that follows activity, raycasts, bodies under bodies, and joints.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/terrain_collider.h"

namespace {

// One log for all recorders, in the order the reports arrive. SetUp() empties it for each test,
// and tests that loop over cases and count reports clear it themselves, or counts from one case
// would add to the next.
std::vector<std::string> heard;

// Turns physics callbacks into lines of the form "Ball enter Gate": the object that heard it, what
// it heard, and the object of the other collider. The checks compare these strings, so object
// names are part of what they test.
class Recorder : public eng::Behaviour {
    ENG_COMPONENT(Recorder)
public:
    void onTriggerEnter(eng::Collider& o) override { rec("enter", o); }
    void onTriggerStay(eng::Collider& o) override { rec("stay", o); }
    void onTriggerExit(eng::Collider& o) override { rec("exit", o); }
    void onCollisionEnter(eng::Collision& c) override { rec("hit", *c.collider); }

private:
    void rec(const char* what, eng::Collider& other) {
        heard.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

}  // namespace

ENG_REGISTER(Recorder) {}

namespace {

using eng::GameObject;

// What one object heard, with repeats of the same report folded into one.
std::vector<std::string> foldedFor(const std::string& name) {
    std::vector<std::string> out;
    // The space after the name keeps "Ball" from matching a longer name that starts the same. Only
    // neighbouring repeats within this object's own reports fold: enter, stay, stay, exit becomes
    // three entries, while a second enter after the exit would show up again.
    for (const auto& h : heard)
        if (h.rfind(name + " ", 0) == 0 && (out.empty() || out.back() != h)) out.push_back(h);
    return out;
}

// Matches the whole line and counts repeats, which foldedFor() hides.
size_t count(const std::string& report) { return static_cast<size_t>(std::count(heard.begin(), heard.end(), report)); }

// Most tests here build a small scene, advance physics with step() and then read poses or the log.
// Physics is stepped directly, without engine.frame(); the zero-length frames between cases follow
// destroy() so that the next case starts without the old objects.
class BulletWorldTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    // A step is 0.02 s, so 50 steps make one second. Expected distances below are speed times n *
    // 0.02.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine.physics().step(0.02f);
    }
    // A ball with its own body, gravity off, moving at `v`.
    eng::Rigidbody& ball(const glm::vec3& at, const glm::vec3& v, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject("Ball", parent);
        o.setActive(false);  // shapes are made as colliders start running
        // Set as a world position after parenting, so `at` means the same place with or without a
        // parent.
        o.transform().setPosition(at);
        auto& rb = o.addComponent<eng::Rigidbody>();
        rb.useGravity = false;
        rb.velocity = v;
        o.addComponent<eng::SphereCollider>().radius = 0.5f;
        o.addComponent<Recorder>();
        o.setActive(true);
        return rb;
    }
    // A trigger cube reaching 1 m from its centre on each axis, with no body of its own. The ball
    // of radius 0.5 therefore overlaps it while their centres are less than 1.5 m apart along one
    // axis.
    GameObject& gate(const glm::vec3& at) {
        GameObject& o = engine.createObject("Gate");
        o.setActive(false);
        o.transform().setPosition(at);
        auto& box = o.addComponent<eng::BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        o.addComponent<Recorder>();
        o.setActive(true);
        return o;
    }

    // Declared before the engine, which is given a pointer to it: members are destroyed in reverse
    // order, so the world outlives the engine that uses it.
    eng::BulletWorld world;
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
};

TEST_F(BulletWorldTest, KinematicBodyOnASlopeHoldsItsPoseUntilReleased) {
    // Ground rising along +Z at 20 degrees.
    const float rise = 20 * std::tan(glm::radians(20.0f));
    GameObject& slope = engine.createObject("Ground");
    slope.setActive(false);
    auto& ground = slope.addComponent<eng::TerrainCollider>();
    ground.size = {20, rise, 20};
    // Heights are fractions of size.y: 0 along the near Z edge and 1 along the far one, a climb of
    // about 7.28 m over 20 m. With the corner at -10, -10 the origin lies mid-slope, at half that
    // height.
    ground.heights = {0, 0, 1, 1};
    slope.transform().setPosition({-10, 0, -10});
    slope.setActive(true);

    GameObject& crate = engine.createObject("Crate");
    crate.transform().setEulerAngles({-20, 0, 0});  // lying flat on the slope
    // Mid-slope height 3.64, plus the half-thickness 0.5 measured vertically through a box tilted
    // by 20 degrees (0.5 / cos 20 = 0.53), plus a 1 cm gap: about 4.18. Without the cosine the box
    // would start inside the ground.
    crate.transform().setPosition({0, rise / 2 + 0.5f / std::cos(glm::radians(20.0f)) + 0.01f, 0});
    crate.addComponent<eng::BoxCollider>();
    auto& rb = crate.addComponent<eng::Rigidbody>();
    rb.setKinematic(true);
    const glm::vec3 pos = crate.transform().position();
    const glm::quat rot = crate.transform().rotation();

    step(250);  // 5 s
    // Compared exactly, not within a tolerance: a held body's pose may not pick up even rounding
    // from a trip through the simulation.
    EXPECT_EQ(crate.transform().position(), pos);
    EXPECT_EQ(crate.transform().rotation(), rot);

    rb.setKinematic(false);
    step(100);
    EXPECT_LT(crate.transform().position().z, pos.z - 0.5f) << "it slides down the slope";
    EXPECT_LT(crate.transform().position().y, pos.y);
}

TEST_F(BulletWorldTest, BodyThroughATriggerHearsEnterStaysExitAlsoFromAChildTrigger) {
    struct Case {
        const char* name;
        bool childTrigger;  // the moving side is a trigger on a child of the body
    };
    for (const Case& c : {Case{"own solid collider", false}, Case{"trigger on a child", true}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        GameObject& g = gate({0, 0, 0});
        eng::Rigidbody& rb = ball({-5, 0, 0}, {5, 0, 0});
        std::string mover = "Ball";
        if (c.childTrigger) {
            // With the ball's own collider off, the sensor is the one shape left to touch the
            // gate. The Ball's recorder still has to hear it, as the sensor belongs to its body,
            // while the gate names the sensor itself.
            rb.gameObject().getComponent<eng::SphereCollider>()->setEnabled(false);
            GameObject& sensor = engine.createObject("Sensor", &rb.gameObject());
            sensor.setActive(false);
            sensor.addComponent<eng::SphereCollider>().isTrigger = true;
            sensor.setActive(true);
            mover = "Sensor";
        }
        step(100);  // 2 s: from x = -5 to 5
        EXPECT_EQ(foldedFor("Ball"), (std::vector<std::string>{"Ball enter Gate", "Ball stay Gate", "Ball exit Gate"}));
        EXPECT_EQ(foldedFor("Gate"), (std::vector<std::string>{"Gate enter " + mover, "Gate stay " + mover,
                                                               "Gate exit " + mover}));
        // Folding hides how often stay came, so it is counted here. The ball overlaps the gate for
        // about 3 m at 5 m/s, some 0.6 s or 30 steps, which leaves a wide margin over 5.
        EXPECT_GT(count("Ball stay Gate"), 5u);
        engine.destroy(g);
        engine.destroy(rb.gameObject());
        engine.frame(0);
    }
}

TEST_F(BulletWorldTest, ColliderSwitchedOffMidContactGivesNoExit) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate);
        heard.clear();
        GameObject& g = gate({0, 0, 0});
        // Starts overlapping the gate and moves slowly: after all 53 steps it has gone 0.53 m, to
        // about x = -0.47, and is still inside. An exit could therefore come only from switching
        // the gate off, not from the ball leaving.
        ball({-1, 0, 0}, {0.5f, 0, 0});
        step(3);
        ASSERT_EQ(count("Ball enter Gate"), 1u);
        if (deactivate)
            g.setActive(false);
        else
            g.getComponent<eng::Collider>()->setEnabled(false);
        step(50);
        EXPECT_EQ(count("Ball exit Gate") + count("Gate exit Ball"), 0u);
        EXPECT_EQ(count("Ball enter Gate"), 1u);
        // The pair has to be forgotten too, not just kept silent, or it would linger as touching.
        EXPECT_EQ(engine.physics().touchingPairs(), 0u);
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(BulletWorldTest, OnlyRunningCollidersAreInTheBulletWorld) {
    GameObject& level = engine.createObject("Level");
    level.setActive(false);
    for (int i = 0; i < 100; ++i) {
        auto& patch = engine.createObject("Patch", &level).addComponent<eng::BoxCollider>();
        patch.isTrigger = true;
        // A 10 by 10 grid, 3 m apart; the integer division picks the row. Patch 37 lands at x =
        // 21, z = 9.
        patch.transform().setPosition({static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3});
    }
    level.setActive(true);
    // Placed under the level so that it goes in and out with it: 100 patches and the ball make
    // 101, then 0 when the level is off, and 100 once it is back with one patch disabled.
    ball({0, 5, 0}, {0, 0, 0}, &level);
    EXPECT_EQ(world.collisionObjects(), 101u);
    level.setActive(false);
    EXPECT_EQ(world.collisionObjects(), 0u);
    level.setActive(true);
    level.child(0).getComponent<eng::Collider>()->setEnabled(false);
    EXPECT_EQ(world.collisionObjects(), 100u);
}

TEST_F(BulletWorldTest, FallingBodyHitsTheGroundOnceAndComesToRestOnIt) {
    auto& ground = engine.createObject("Ground").addComponent<eng::TerrainCollider>();
    ground.transform().setPosition({-50, 0, -50});
    ground.gameObject().addComponent<Recorder>();
    eng::Rigidbody& rb = ball({0, 3, 0}, {0, 0, 0});
    rb.useGravity = true;
    step(150);
    // A hit is reported when contact begins, not on each step of it: the body rests on the ground
    // for the later part of the 3 s and the count must stay at one on both sides.
    EXPECT_EQ(count("Ball hit Ground"), 1u);
    EXPECT_EQ(count("Ground hit Ball"), 1u);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb.velocity.y, 0, 0.05f);
}

TEST_F(BulletWorldTest, CodeSetsVelocityAndMovesDynamicBodies) {
    eng::Rigidbody& rb = ball({0, 0, 0}, {0, 0, 3});
    step(50);
    EXPECT_NEAR(rb.transform().position().z, 3, 0.01f);
    rb.transform().setPosition({10, 0, 0});
    // Cleared along with the move, since the old 3 m/s would carry the ball 0.06 m in the next
    // step and fail the check against the new position.
    rb.velocity = {0, 0, 0};
    step();
    EXPECT_NEAR(glm::length(rb.transform().position() - glm::vec3(10, 0, 0)), 0, 1e-4f);
}

TEST_F(BulletWorldTest, TriggerFollowsMovesOfItsObjectOrItsParentsMadeByCode) {
    struct Case {
        const char* name;
        // Each move brings the gate's centre to (10, 0, 0) by a different route. Turning the
        // holder by -90 degrees about Z, for instance, swings the offset (0, 10, 0) round to (10,
        // 0, 0) although the gate's local position never changes.
        std::function<void(GameObject& gate, GameObject& holder)> move;  // onto the ball at x = 10
    };
    // The gate starts 10 above the holder, which stands at the origin.
    const Case cases[] = {
        {"the gate itself", [](GameObject& g, GameObject&) { g.transform().setPosition({10, 0, 0}); }},
        {"its parent", [](GameObject&, GameObject& h) { h.transform().setPosition({10, -10, 0}); }},
        {"its parent turned", [](GameObject&, GameObject& h) { h.transform().setEulerAngles({0, 0, -90}); }},
        {"moved under another parent", [this](GameObject& g, GameObject&) {
             GameObject& there = engine.createObject("There");
             there.transform().setPosition({10, -10, 0});
             // Passing false keeps the local position (0, 10, 0), which under a parent at (10,
             // -10, 0) comes out on the ball. Keeping the world position would leave the gate 10 m
             // above the origin.
             g.setParent(&there, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        GameObject& holder = engine.createObject("Holder");
        GameObject& g = gate({0, 10, 0});
        g.setParent(&holder);
        ball({10, 0, 0}, {0, 0, 0});
        step(5);
        ASSERT_EQ(count("Ball enter Gate"), 0u);
        c.move(g, holder);
        step(5);
        EXPECT_EQ(count("Ball enter Gate"), 1u);
        for (auto& r : engine.roots()) engine.destroy(*r);
        engine.frame(0);
    }
}

TEST_F(BulletWorldTest, KinematicBodyWithOnlyTriggersStaysOutOfBulletYetCarriesThemAndJoinsWithASolid) {
    GameObject& cart = engine.createObject("Cart");
    cart.setActive(false);
    cart.addComponent<eng::Rigidbody>().setKinematic(true);
    engine.createObject("Sensor", &cart).addComponent<eng::BoxCollider>().isTrigger = true;
    auto& bumper = engine.createObject("Bumper", &cart).addComponent<eng::BoxCollider>();
    // Disabled before the cart is activated, so the cart starts with triggers alone and no solid
    // shape.
    bumper.setEnabled(false);
    cart.setActive(true);
    gate({10, 0, 0});
    EXPECT_EQ(world.collisionObjects(), 2u) << "the sensor and the gate, not the cart";

    cart.transform().setPosition({10, 0, 0});
    step(2);
    EXPECT_EQ(count("Gate enter Sensor"), 1u);

    bumper.setEnabled(true);
    EXPECT_EQ(world.collisionObjects(), 3u);
    // The gate surrounds the same spot with its top at y = 1. The hit at 0.5, the bumper's top,
    // shows both that the ray ignores triggers and that the bumper is at the cart's new place.
    const auto hit = world.raycast({10, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit) << "the cart joins where it was moved to while out of the world";
    EXPECT_EQ(hit->collider, &bumper);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
}

TEST_F(BulletWorldTest, RaycastsFindTheChildColliderOfABodyAndSkipTriggersUnlessAsked) {
    GameObject& cart = engine.createObject("Cart");
    cart.addComponent<eng::Rigidbody>().setKinematic(true);
    // Both boxes belong to the cart's one body, so the hit has to be traced back to the child it
    // struck. They leave a gap between x = -1.5 and 1.5, through which the ray at x = 0 later
    // passes.
    for (float x : {-2.0f, 2.0f}) {
        GameObject& side = engine.createObject(x < 0 ? "Left" : "Right", &cart);
        side.transform().setLocalPosition({x, 0, 0});
        side.addComponent<eng::BoxCollider>();
    }
    gate({2, 3, 0});
    const glm::vec3 down(0, -1, 0);

    auto hit = world.raycast({2, 10, 0}, down, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Right");
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);

    // With triggers included, the gate above the right box comes first: its top is at y = 4,
    // against 0.5 for the box.
    hit = world.raycast({2, 10, 0}, down, 20, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Gate");
    ASSERT_TRUE(world.raycast({-2, 10, 0}, down, 20));
    EXPECT_EQ(world.raycast({-2, 10, 0}, down, 20)->collider->gameObject().name(), "Left");
    EXPECT_FALSE(world.raycast({0, 10, 0}, down, 20));
    // A ray of 5 m ends at y = 5, above both the gate and the box.
    EXPECT_FALSE(world.raycast({2, 10, 0}, down, 5));
}

// Bodies under bodies (a trailer under its tractor, bales under the trailer) each move as their own
// simulation has them: a parent's pose written back never carries a child along.
TEST_F(BulletWorldTest, BodiesUnderBodiesEachMoveAsSimulated) {
    std::vector<std::pair<eng::Rigidbody*, glm::vec3>> moving;
    for (int i = 0; i < 6; ++i) {
        eng::Rigidbody& parent = ball({4.0f * static_cast<float>(i), 0, 0}, {0, 0, 2});
        // Parent and child move along different axes. If the parent's written-back pose carried
        // the child, the child would end 2 m off in Z after the second, far beyond the 0.01 m
        // tolerance.
        eng::Rigidbody& child = ball({4.0f * static_cast<float>(i), 0, 20}, {1, 0, 0}, &parent.gameObject());
        moving.push_back({&parent, parent.transform().position() + glm::vec3(0, 0, 2)});
        moving.push_back({&child, child.transform().position() + glm::vec3(1, 0, 0)});
    }
    step(50);  // 1 s
    for (auto& [rb, expected] : moving)
        EXPECT_LT(glm::length(rb->transform().position() - expected), 0.01f) << rb->gameObject().path();
}

TEST_F(BulletWorldTest, PlacedAtRestABodyTreeStandsAsLaidOutWhereItWasPut) {
    eng::Rigidbody& cart = ball({0, 0, 0}, {3, 0, 0});
    eng::Rigidbody& load = ball({0, 2, 0}, {0, 0, 5}, &cart.gameObject());
    load.angularVelocity = {0, 4, 0};
    step(30);
    // Makes sure there is something to undo: in 0.6 s the cart moves 1.8 m along X and the load 3
    // m along Z, so the load has left its starting offset.
    ASSERT_GT(glm::length(load.transform().localPosition() - glm::vec3(0, 2, 0)), 1);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    eng::placeAtRest(cart.gameObject(), {50, 0, 0}, turned);
    // Stepping on after the placement shows that the poses hold: any leftover velocity would move
    // the bodies away again.
    step(30);
    EXPECT_LT(glm::length(cart.transform().position() - glm::vec3(50, 0, 0)), 1e-3f);
    EXPECT_LT(glm::length(load.transform().localPosition() - glm::vec3(0, 2, 0)), 1e-3f);
    EXPECT_LT(glm::length(load.transform().position() - glm::vec3(50, 2, 0)), 1e-3f);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation, so a dot product near -1 is a match as well.
    EXPECT_GT(std::abs(glm::dot(load.transform().rotation(), turned)), 1 - 1e-5f);
    for (eng::Rigidbody* rb : {&cart, &load}) {
        EXPECT_EQ(rb->velocity, glm::vec3(0));
        EXPECT_EQ(rb->angularVelocity, glm::vec3(0));
    }
}

TEST_F(BulletWorldTest, TouchingBodiesGripWithTheirFriction) {
    auto& ground = engine.createObject("Ground").addComponent<eng::TerrainCollider>();
    ground.transform().setPosition({-50, 0, -50});
    float slid[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject& crate = engine.createObject("Crate");
        crate.setActive(false);
        // The crates get lanes 10 m apart, as the first one is still in the scene while the second
        // slides.
        crate.transform().setPosition({0, 0.5f, 10.0f * static_cast<float>(i)});
        crate.addComponent<eng::BoxCollider>();
        auto& rb = crate.addComponent<eng::Rigidbody>();
        rb.friction = i == 0 ? 0.1f : 1.0f;
        rb.velocity = {4, 0, 0};
        crate.setActive(true);
        step(100);
        slid[i] = crate.transform().position().x;
    }
    // 0.05 and 0.5 against the ground's own 0.5: 7 m in the 2 s, and 1.6 m to rest.
    EXPECT_GT(slid[0], 6);
    // Stopping distance is v² / 2a: 16 / (2 * 0.5 * 9.81), about 1.6 m. The slippery crate slows
    // by only 0.49 m/s², so it covers 4 * 2 - 0.49 * 2 = 7 m and is still moving.
    EXPECT_LT(slid[1], 2.5f);
}

// A trailer (gravity off) on its hitch behind a tractor that code holds still: spun about each of
// its axes, it turns about the hitch point and stops at that axis's limit.
TEST_F(BulletWorldTest, AJointHoldsItsPointAndStopsTheTurnAtItsLimits) {
    struct Case {
        const char* name;
        glm::vec3 spin;  // rad/s about the trailer's own axes
        float limit;
    };
    for (const Case& c : {Case{"yaw", {0, 6, 0}, 60}, Case{"pitch", {6, 0, 0}, 20}, Case{"roll", {0, 0, 6}, 15}}) {
        SCOPED_TRACE(c.name);
        GameObject& tractor = engine.createObject("Tractor");
        tractor.addComponent<eng::Rigidbody>().setKinematic(true);
        tractor.addComponent<eng::BoxCollider>().size = {2, 1, 3};
        GameObject& trailer = engine.createObject("Trailer", &tractor);
        // Kept inactive until the body, its spin, the shape and the joint's anchor and limit are
        // all set, so the joint starts with its final values.
        trailer.setActive(false);
        trailer.transform().setLocalPosition({0, 0, -5});
        auto& rb = trailer.addComponent<eng::Rigidbody>();
        rb.useGravity = false;
        rb.mass = 400;
        rb.angularVelocity = c.spin;
        trailer.addComponent<eng::BoxCollider>().size = {2, 1, 3};
        auto& joint = trailer.addComponent<eng::Joint>();
        // In the trailer's own space: 2.5 m ahead of its centre at z = -5 puts the hitch at z =
        // -2.5. The boxes end at -1.5 and -3.5, leaving room for the trailer to turn without its
        // box meeting the tractor's at once.
        joint.anchor = {0, 0, 2.5f};
        // Only yaw is set here. The 20 and 15 degrees expected for pitch and roll come from the
        // joint's defaults, so changing those defaults means changing the cases as well.
        joint.yawLimit = 60;
        trailer.setActive(true);
        ASSERT_EQ(world.holdingJoints(), 1u);
        float most = 0;
        for (int i = 0; i < 100; ++i) {
            step();
            const glm::quat rel = glm::conjugate(tractor.transform().rotation()) * trailer.transform().rotation();
            // The trailer's whole turn relative to the tractor, about whatever axis. The largest
            // value is kept because the trailer may swing back from its limit before the 100 steps
            // are over.
            most = std::max(most, glm::degrees(glm::angle(rel)));
            const glm::vec3 hitch = trailer.transform().position() + trailer.transform().rotation() * joint.anchor;
            // Checked on each step, not just at the end, so that a hitch that is pulled apart for
            // a moment and snaps back still fails.
            ASSERT_LT(glm::length(hitch - glm::vec3(0, 0, -2.5f)), 0.05f) << "step " << i;
        }
        EXPECT_GT(most, c.limit - 3) << "it turned as far as its limit";
        EXPECT_LT(most, c.limit + 3) << "and no further";
        // The trailer is a child of the tractor and goes with it, which must also release the
        // joint from the world.
        engine.destroy(tractor);
        engine.frame(0);
        EXPECT_EQ(world.holdingJoints(), 0u);
    }
}

}  // namespace
