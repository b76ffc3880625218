// Failures the run cannot go on from: a scene that cannot be entered, and memory running out in
// any callback. Neither is a fault of the scene data to log and carry on past: each ends the frame
// with its exception, so that the game, a script or the autopilot stops with one line instead of
// playing on in the scene it meant to leave.

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "engine/core/engine.h"

namespace {

using eng::Engine;
using eng::GameObject;

// Throws from the callback it is told to.
class Thrower : public eng::Behaviour {
    ENG_COMPONENT(Thrower)
public:
    std::function<void()> update, delayed;
    void onUpdate() override {
        if (update) update();
    }
    void Later() { delayed(); }
};

}  // namespace

ENG_REGISTER(Thrower) { t.handler("Later", &Thrower::Later); }

namespace {

TEST(RunFailures, ASceneThatCannotBeEnteredEndsTheRunAndTheOldSceneStays) {
    struct Case {
        const char* name;
        bool async;
        std::function<void()> fail;
        const char* says;  // nullptr: memory ran out
    };
    const Case cases[] = {
        {"a problem of the scene file", false, [] { throw eng::Fault("scenes/Broken.json: /objects/0: unknown key\nsecond\nthird"); },
         "the scene \"Broken\" cannot be entered: scenes/Broken.json: /objects/0: unknown key (and 2 more problems)"},
        {"a problem of the scene file, loading in the background", true, [] { throw eng::Fault("no such prefab"); },
         "the scene \"Broken\" cannot be entered: no such prefab"},
        {"memory", false, [] { throw std::bad_alloc(); }, nullptr},
        {"memory, loading in the background", true, [] { throw std::bad_alloc(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.scenes().add("Broken", 3, [&c](eng::LoadProgress&) -> std::unique_ptr<eng::SceneContent> {
            c.fail();
            return nullptr;
        });
        e.createObject("InFirst");
        std::shared_ptr<eng::AsyncOperation> op;
        if (c.async)
            op = e.loadSceneAsync("Broken");
        else
            e.loadScene("Broken");
        bool ended = false;
        for (int i = 0; i < 5 && !ended; ++i) {
            try {
                e.frame(1 / 60.f);
            } catch (const eng::Fatal& f) {
                ASSERT_NE(c.says, nullptr) << f.what();
                EXPECT_EQ(std::string(f.what()), c.says);
                ended = true;
            } catch (const std::bad_alloc&) {
                EXPECT_EQ(c.says, nullptr);
                ended = true;
            }
        }
        EXPECT_TRUE(ended) << "the failed load was let pass";
        EXPECT_EQ(e.faultCount(), 0u);
        EXPECT_NE(e.find("InFirst"), nullptr);
        EXPECT_FALSE(op && op->isDone());
    }
}

TEST(RunFailures, MemoryRunningOutInACallbackIsNoFaultOfTheData) {
    struct Case {
        const char* name;
        std::function<void(Thrower&)> arm;
    };
    const Case cases[] = {
        {"every frame", [](Thrower& t) { t.update = [] { throw std::bad_alloc(); }; }},
        {"a delayed call",
         [](Thrower& t) {
             t.delayed = [] { throw std::bad_alloc(); };
             t.invoke("Later", 0);
         }},
        {"a routine",
         [](Thrower& t) {
             t.startRoutine([]() -> eng::Routine {
                 co_await eng::nextFrame();
                 throw std::bad_alloc();
             }());
         }},
        {"a failure the run cannot go on from", [](Thrower& t) { t.update = [] { throw eng::Fatal("the folder is gone"); }; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        auto& thrower = e.createObject("Thrower").addComponent<Thrower>();
        c.arm(thrower);
        bool ended = false;
        for (int i = 0; i < 5 && !ended; ++i) {
            try {
                e.frame(1 / 60.f);
            } catch (const std::bad_alloc&) {
                ended = true;
            } catch (const eng::Fatal&) {
                ended = true;
            }
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(e.faultCount(), 0u);
    }
}

}  // namespace
