// The lifecycle of behaviours: order of callbacks at load, activation, enabling, removal.

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

// Shared by all recorders, so one list shows the order of callbacks across objects. Tests clear it
// to drop the setup's calls and look at a single action.
std::vector<std::string> calls;

// Records every callback as "object name:callback".
class Recorder : public eng::Behaviour {
    ENG_COMPONENT(Recorder)
public:
    void onCreate() override { rec("create"); }
    void onEnable() override { rec("enable"); }
    void onStart() override { rec("start"); }
    void onUpdate() override { rec("update"); }
    void onDisable() override { rec("disable"); }
    void onDestroy() override { rec("destroy"); }

private:
    void rec(const char* what) { calls.push_back(gameObject().name() + ":" + what); }
};

}  // namespace

ENG_REGISTER(Recorder) {}

namespace {

using eng::Engine;
using eng::GameObject;

// Also usable on an object that is not in an engine yet, as when a scene's content is built; the
// callbacks then wait for the scene to be entered.
Recorder& recorder(GameObject& o) { return o.addComponent<Recorder>(); }

// A scene of: A (active) > [B (active) > [C], D (inactive) > [E]], each with a recorder.
void registerTree(Engine& engine) {
    // The loader only builds the objects and hands over the root. Callbacks run once enterScene
    // has taken the content, and D and E stay silent as long as D is inactive.
    engine.scenes().add("Tree", 0, [](eng::LoadProgress&) {
        auto content = std::make_unique<eng::SceneContent>();
        auto a = std::make_unique<GameObject>("A");
        recorder(*a);
        auto& b = a->addChild("B");
        recorder(b);
        recorder(b.addChild("C"));
        auto& d = a->addChild("D");
        d.setActive(false);
        recorder(d);
        recorder(d.addChild("E"));
        content->roots.push_back(std::move(a));
        return content;
    });
}

// Makes one new object with a recorder from its first update.
class Spawner : public eng::Behaviour {
    ENG_COMPONENT(Spawner)
public:
    bool done = false;
    void onUpdate() override {
        // exchange returns the old value and sets the flag in one go: the first update goes on to
        // create "Late", and later ones return here.
        if (std::exchange(done, true)) return;
        recorder(engine().createObject("Late"));
    }
};

// Derived from a registered behaviour without registering itself: its own onUpdate must still run.
class QuietRecorder : public Recorder {
public:
    // Writes a text of its own, so a call that reached Recorder's onUpdate instead would show up
    // as "update".
    void onUpdate() override { calls.push_back(gameObject().name() + ":quiet update"); }
};

// Registered, with the onUpdate it inherits.
class PlainRecorder : public Recorder {
    ENG_COMPONENT(PlainRecorder)
};

}  // namespace

ENG_REGISTER(Spawner) {}
// Names Recorder as the registered base. PlainRecorder has no onUpdate of its own, and the one it
// inherits must still be called each frame.
ENG_REGISTER(PlainRecorder) { t.inherits<Recorder>(); }

namespace {

// Each test drives a new engine by entering a scene, creating objects or running frames, then
// compares `calls` with the exact order expected. The shared list has to be cleared in SetUp, as
// it outlives the fixture.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(Lifecycle, SceneLoadCreatesInSceneOrderAndStartsBeforeFirstUpdate) {
    registerTree(engine);
    // Create and enable run inside enterScene, each object finishing both before the next begins
    // and parents going before children. Start waits for the first frame.
    engine.enterScene("Tree");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:create", "A:enable", "B:create", "B:enable", "C:create",
                                               "C:enable"}));
    calls.clear();
    engine.frame(1 / 60.f);
    // All starts come before the first update, so an update may rely on every object of the scene
    // having started.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:start", "B:start", "C:start", "A:update", "B:update",
                                               "C:update"}));
    calls.clear();
    engine.frame(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:update", "B:update", "C:update"}));
}

TEST_F(Lifecycle, FirstActivationOfAnInactiveObjectCreatesItsComponentsThen) {
    registerTree(engine);
    engine.enterScene("Tree");
    engine.frame(1 / 60.f);
    calls.clear();
    GameObject* d = engine.roots()[0]->findChild("D");
    // E is active itself and only held back by D, so activating D creates both, the parent first.
    d->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"D:create", "D:enable", "E:create", "E:enable"}));
    d->setActive(false);
    calls.clear();
    d->setActive(true);  // created once only
    EXPECT_EQ(calls, (std::vector<std::string>{"D:enable", "E:enable"}));
}

TEST_F(Lifecycle, DeactivatingAParentStopsItsChildren) {
    registerTree(engine);
    engine.enterScene("Tree");
    engine.frame(1 / 60.f);
    calls.clear();
    // Disabling reaches the children within the call, so C falls out of the very next frame.
    engine.roots()[0]->findChild("B")->setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:disable", "C:disable"}));
    calls.clear();
    engine.frame(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:update"}));
    EXPECT_FALSE(engine.roots()[0]->findChild("B")->child(0).activeInHierarchy());
    // C keeps its own active flag; only its state in the hierarchy changes. That is how it can
    // come back when B is activated again.
    EXPECT_TRUE(engine.roots()[0]->findChild("B")->child(0).activeSelf());
}

TEST_F(Lifecycle, EnablingWhileTheObjectIsInactiveDoesNotRun) {
    GameObject& o = engine.createObject("O");
    Recorder& r = recorder(o);
    r.setEnabled(false);
    o.setActive(false);
    // Drops the create, enable and disable from the setup. Create does not appear again below,
    // because the recorder was created when it was added to an active object.
    calls.clear();
    // Sets the flag only: enabled on an inactive object, the component must neither get a callback
    // nor count as running. Activating the object is what enables it.
    r.setEnabled(true);
    engine.frame(1 / 60.f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(r.isActiveAndEnabled());
    o.setActive(true);
    engine.frame(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"O:enable", "O:start", "O:update"}));
}

TEST_F(Lifecycle, StartRunsOnceEvenAcrossDisable) {
    GameObject& o = engine.createObject("O");
    Recorder& r = recorder(o);
    engine.frame(1 / 60.f);
    // Switched off and on between two frames; the second frame must not treat the component as new
    // and start it again.
    r.setEnabled(false);
    r.setEnabled(true);
    engine.frame(1 / 60.f);
    const auto starts = std::count(calls.begin(), calls.end(), "O:start");
    EXPECT_EQ(starts, 1);
}

TEST_F(Lifecycle, DisabledBeforeItsFirstFrameStartsWhenItFirstRuns) {
    GameObject& o = engine.createObject("O");
    Recorder& r = recorder(o);
    r.setEnabled(false);
    // The frame passes over the disabled recorder without using up its start, which has to wait
    // for the first frame in which it runs.
    engine.frame(1 / 60.f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "O:start"), 0);
    r.setEnabled(true);
    engine.frame(1 / 60.f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "O:start"), 1);
}

TEST_F(Lifecycle, RemovalAtTheEndOfTheFrameAndWeakHandles) {
    GameObject& o = engine.createObject("O");
    Recorder& r = recorder(o);
    // Weak handles: they do not keep their target alive, and they test false once it is gone.
    eng::Ref<GameObject> ro(&o);
    eng::Ref<Recorder> rr(&r);
    engine.frame(1 / 60.f);
    calls.clear();
    engine.destroy(o);
    EXPECT_TRUE(ro);  // still there until the frame ends
    engine.frame(1 / 60.f);
    // An object marked for removal still gets its update in that frame and is disabled and
    // destroyed after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"O:update", "O:disable", "O:destroy"}));
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rr);
    EXPECT_EQ(engine.find("O"), nullptr);
    // Reaching through a dead handle raises a Fault instead of touching freed memory.
    EXPECT_THROW((void)rr->enabled(), eng::Fault);
}

TEST(Handles, OutliveTheirEngineAsNull) {
    // Declared outside the block, so it is still there after the engine and its objects are
    // destroyed and has to notice that by itself.
    eng::Ref<GameObject> kept;
    {
        Engine engine;
        kept = &engine.createObject("Left behind");
    }
    EXPECT_FALSE(kept);
}

TEST_F(Lifecycle, RemovalAfterAScaledDelay) {
    GameObject& o = engine.createObject("O");
    eng::Ref<GameObject> ro(&o);
    engine.destroy(o, 0.5f);
    // The delay counts scaled time: 60 frames at scale 0 take nothing off the 0.5 s. At scale 1
    // the object outlasts 29 frames, about 0.483 s, and goes with the 30th, which completes the
    // half second.
    engine.setTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.frame(1 / 60.f);
    EXPECT_TRUE(ro);
    engine.setTimeScale(1);
    for (int i = 0; i < 29; ++i) engine.frame(1 / 60.f);
    EXPECT_TRUE(ro);
    engine.frame(1 / 60.f);
    EXPECT_FALSE(ro);
}

TEST_F(Lifecycle, BehavioursAddedDuringUpdateWaitForTheNextFrame) {
    GameObject& o = engine.createObject("O");
    recorder(o);
    o.addComponent<Spawner>();
    calls.clear();
    engine.frame(1 / 60.f);
    // "Late" is made in the middle of the updates. It is created and enabled at once, but is not
    // updated in the same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"O:start", "O:update", "Late:create", "Late:enable"}));
    calls.clear();
    engine.frame(1 / 60.f);
    // "Late" starts ahead of O's update because starts due in a frame run before its updates.
    // Among the updates it comes after O, being the younger object.
    EXPECT_EQ(calls, (std::vector<std::string>{"Late:start", "O:update", "Late:update"}));
}

TEST_F(Lifecycle, EachBehaviourUpdatesAsItsOwnClassDoes) {
    engine.createObject("Base").addComponent<Recorder>();
    engine.createObject("Unregistered").addComponent<QuietRecorder>();
    engine.createObject("Registered").addComponent<PlainRecorder>();
    engine.frame(1 / 60.f);
    // The first frame takes care of the starts, so the second one shows updates alone.
    calls.clear();
    engine.frame(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Base:update", "Unregistered:quiet update", "Registered:update"}));
}

TEST(Find, ActiveObjectsOnlyInSceneOrderByNameAndTag) {
    Engine engine;
    GameObject& a = engine.createObject("Thing");
    GameObject& b = engine.createObject("Thing");
    a.setTag("CheckPoint");
    b.setTag("CheckPoint");
    EXPECT_EQ(engine.find("Thing"), &a);
    // The second argument is an index among the active objects with that tag, in scene order; 1
    // asks for the second.
    EXPECT_EQ(engine.findWithTag("CheckPoint", 1), &b);
    // The inactive object drops out of lookups by name and by tag alike, and out of the count.
    a.setActive(false);
    EXPECT_EQ(engine.find("Thing"), &b);
    EXPECT_EQ(engine.countWithTag("CheckPoint"), 1u);
    // Renaming must show at once in both directions: the old name finds nothing and the new one
    // finds the object. The same holds for the tag below.
    b.setName("Other");
    EXPECT_EQ(engine.find("Thing"), nullptr);
    EXPECT_EQ(engine.find("Other"), &b);
    b.setTag("respawn");
    EXPECT_EQ(engine.findWithTag("CheckPoint"), nullptr);
    EXPECT_EQ(engine.findWithTag("respawn"), &b);
}

// A component that points at other objects, to check how copies remap references.
class Pointer : public eng::Behaviour {
    ENG_COMPONENT(Pointer)
public:
    eng::Ref<GameObject> inside, outside;
    std::vector<eng::Ref<GameObject>> list;
    int value = 0;
};

}  // namespace

ENG_REGISTER(Pointer) {
    t.field("inside", &Pointer::inside);
    t.field("outside", &Pointer::outside);
    // The list is registered as one field, yet each handle in it has to be remapped on its own:
    // the copy's first entry must point to the new child and its second still to "Other".
    t.field("list", &Pointer::list);
    t.field("value", &Pointer::value);
}

namespace {

TEST(Copy, ReferencesInsideTheCopyPointIntoItOthersStay) {
    Engine engine;
    GameObject& other = engine.createObject("Other");
    GameObject& root = engine.createObject("Root");
    GameObject& child = root.addChild("Child");
    auto& p = root.addComponent<Pointer>();
    p.inside = &child;
    p.outside = &other;
    p.list = {&child, &other};
    p.value = 7;

    // Only references to objects below root are redirected; "Other" lies outside it, so the copy
    // shares it with the original. Plain values such as 7 are carried over.
    GameObject& copy = engine.instantiate(root, {1, 2, 3}, eng::quatFromEuler({0, 90, 0}));
    auto* cp = copy.getComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->inside.get(), &copy.child(0));
    EXPECT_EQ(cp->outside.get(), &other);
    EXPECT_EQ(cp->list[0].get(), &copy.child(0));
    EXPECT_EQ(cp->list[1].get(), &other);
    EXPECT_EQ(cp->value, 7);
    EXPECT_NEAR(copy.transform().position().z, 3, 1e-5);
    EXPECT_NEAR(copy.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(cp->isActiveAndEnabled());
}

// Indexes past the end of its array every frame, then would count.
class Faulty : public eng::Behaviour {
    ENG_COMPONENT(Faulty)
public:
    // Three elements, so the index 5 used below is past the end.
    std::vector<int> values = std::vector<int>(3);
    int reached = 0;
    void onUpdate() override {
        // at raises a Fault for an index out of range, which leaves the callback before `reached`
        // is counted up.
        eng::at(values, 5, "values") = 1;
        ++reached;
    }
};

}  // namespace

ENG_REGISTER(Faulty) {}

namespace {

TEST(Faults, AFaultAbortsTheCallbackAndTheGameGoesOn) {
    calls.clear();
    Engine engine;
    GameObject& o = engine.createObject("O");
    auto& bad = o.addComponent<Faulty>();
    recorder(engine.createObject("P"));
    for (int i = 0; i < 3; ++i) engine.frame(1 / 60.f);
    EXPECT_EQ(bad.reached, 0);
    // One fault for each of the three frames: a behaviour that failed is called again in the next
    // frame. P comes after it and must still get all three updates.
    EXPECT_EQ(engine.faultCount(), 3u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "P:update"), 3);
}

TEST(Faults, AMissingChildIsAFaultNotACrash) {
    Engine engine;
    GameObject& o = engine.createObject("O");
    EXPECT_THROW(o.child(0), eng::Fault);
    EXPECT_THROW(engine.loadScene("NoSuchScene"), eng::Fault);
}

}  // namespace

namespace {

// Keeps its object alive across scene loads as soon as it is created.
class Keeper : public eng::Behaviour {
    ENG_COMPONENT(Keeper)
public:
    // Runs while the engine is still going through the roots of the scene being entered, and takes
    // this object out of them.
    void onCreate() override { engine().dontDestroyOnLoad(gameObject()); }
};

}  // namespace

ENG_REGISTER(Keeper) {}

namespace {

TEST_F(Lifecycle, ARootKeptInOnCreateSkipsNoRootAfterItAndSurvivesTheNextLoad) {
    engine.scenes().add("Kept", 0, [](eng::LoadProgress&) {
        auto content = std::make_unique<eng::SceneContent>();
        auto keep = std::make_unique<GameObject>("Keep");
        keep->addComponent<Keeper>();
        content->roots.push_back(std::move(keep));
        // X and Y follow the kept root. If moving "Keep" away shortened the list under a loop that
        // counts by index, X would be passed over and its callbacks would be absent below.
        for (const char* name : {"X", "Y"}) {
            auto o = std::make_unique<GameObject>(name);
            recorder(*o);
            content->roots.push_back(std::move(o));
        }
        return content;
    });
    registerTree(engine);
    engine.enterScene("Kept");
    EXPECT_EQ(calls, (std::vector<std::string>{"X:create", "X:enable", "Y:create", "Y:enable"}));
    // Entering the next scene must leave "Keep" in place, held among the persistent roots and
    // still found by name.
    engine.enterScene("Tree");
    ASSERT_EQ(engine.persistentRoots().size(), 1u);
    EXPECT_EQ(engine.persistentRoots()[0]->name(), "Keep");
    EXPECT_NE(engine.find("Keep"), nullptr);
}

}  // namespace
