// Contact reports: enter, stay, exit and collision enter, delivered to the collider's object and
// its body's object; colliders that leave the world end their contacts silently.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace {

// Filled by all listeners in the order they are called, and emptied by SetUp before each test.
std::vector<std::string> reports;

class Listener : public eng::Behaviour {
    ENG_COMPONENT(Listener)
public:
    void onTriggerEnter(eng::Collider& o) override { rec("enter", o); }
    void onTriggerStay(eng::Collider& o) override { rec("stay", o); }
    void onTriggerExit(eng::Collider& o) override { rec("exit", o); }
    void onCollisionEnter(eng::Collision& c) override { rec("hit", *c.collider); }

private:
    void rec(const char* what, eng::Collider& other) {
        reports.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

}  // namespace

ENG_REGISTER(Listener) {}

namespace {

using eng::GameObject;

// Tests the bookkeeping of contacts without a physics world: the engine has its default
// configuration, and the tests announce touches themselves with beginContact and endContact. The
// reports go out when step runs. The car has the body and its child the collider, so a contact of
// the bumper is heard by two objects, while the gate has no body and hears once.
class Contacts : public ::testing::Test {
protected:
    void SetUp() override {
        reports.clear();
        car.addComponent<eng::Rigidbody>();
        car.addComponent<Listener>();
        bumper = &car.addChild("Bumper").addComponent<eng::BoxCollider>();
        bumper->gameObject().addComponent<Listener>();
        gate.addComponent<Listener>();
        trigger = &gate.addComponent<eng::BoxCollider>();
        trigger->isTrigger = true;
    }
    // Which side of a pair hears first follows handle order, which the test does not fix: the
    // reports of one step are compared sorted.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Only the reports added by this step are sorted, so the order from one step to the
            // next is still checked.
            const auto from = static_cast<std::ptrdiff_t>(reports.size());
            engine.physics().step(0.02f);
            std::sort(reports.begin() + from, reports.end());
        }
    }
    eng::Engine engine;
    // These references point into the engine, so they must stay declared after it.
    GameObject& car = engine.createObject("Car");
    GameObject& gate = engine.createObject("Gate");
    eng::BoxCollider* bumper = nullptr;
    eng::BoxCollider* trigger = nullptr;
};

TEST_F(Contacts, EnterStaysExitReachTheColliderAndItsBody) {
    // The first step gives the enters and the second the stays. After endContact, the third gives
    // the exits and the fourth nothing, which makes nine reports in all.
    engine.physics().beginContact(*bumper, *trigger);
    step(2);
    engine.physics().endContact(*bumper, *trigger);
    step(2);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "Bumper enter Gate", "Car enter Gate", "Gate enter Bumper",
                           "Bumper stay Gate", "Car stay Gate", "Gate stay Bumper",
                           "Bumper exit Gate", "Car exit Gate", "Gate exit Bumper"}));
}

TEST_F(Contacts, LeavingTheWorldEndsTheContactWithoutExit) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate);
        reports.clear();
        engine.physics().beginContact(*bumper, *trigger);
        step();
        if (deactivate)
            gate.setActive(false);
        else
            trigger->setEnabled(false);
        step(2);
        EXPECT_EQ(reports.size(), 3u);  // the three enters only
        EXPECT_EQ(engine.physics().touchingPairs(), 0u);
        // The pair is already forgotten here, so a late end of contact has to pass without a
        // report. Switching both the object and the collider back on readies the next pass,
        // whichever of the two was switched off.
        engine.physics().endContact(*bumper, *trigger);
        gate.setActive(true);
        trigger->setEnabled(true);
    }
}

TEST_F(Contacts, NoBodyNoContactAndSolidsCollideOnce) {
    auto& a = engine.createObject("A").addComponent<eng::SphereCollider>();
    auto& b = engine.createObject("B").addComponent<eng::SphereCollider>();
    // Neither side has a body, so the pair must stay silent. The gate does have a listener, so a
    // report would be seen.
    engine.physics().beginContact(a, *trigger);
    step(2);
    EXPECT_TRUE(reports.empty());
    engine.physics().beginContact(*bumper, b);
    // Added after the contact began but before the step, and still expected to hear the hit, since
    // reports go out during the step. Over three steps each listener hears a single hit and no
    // stay, as neither collider is a trigger.
    b.gameObject().addComponent<Listener>();
    step(3);
    EXPECT_EQ(reports, (std::vector<std::string>{"B hit Bumper", "Bumper hit B", "Car hit B"}));
}

}  // namespace
