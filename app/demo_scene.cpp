#include "app/demo_scene.h"

#include <spdlog/spdlog.h>

namespace app {

DemoReport& demoReport() {
    static DemoReport r;
    return r;
}

// Turns about Y at a fixed rate and counts whole turns.
class DemoSpinner : public eng::Behaviour {
    ENG_COMPONENT(DemoSpinner)
public:
    float degreesPerSecond = 90;
    void onUpdate() override {
        turned_ += degreesPerSecond * engine().time().deltaTime;
        transform().rotate({0, degreesPerSecond * engine().time().deltaTime, 0});
        if (turned_ >= 360) {
            turned_ -= 360;
            ++demoReport().spins;
        }
    }

private:
    float turned_ = 0;
};

ENG_REGISTER(DemoSpinner) { t.field("degreesPerSecond", &DemoSpinner::degreesPerSecond); }

// Ticks once a second from a routine and re-arms a delayed call every two seconds.
class DemoTicker : public eng::Behaviour {
    ENG_COMPONENT(DemoTicker)
public:
    void onStart() override {
        startRoutine(tick());
        invoke("Ring", 2);
    }
    void Ring() {
        ++demoReport().invokes;
        spdlog::debug("demo: delayed call at {:.2f} s", engine().time().time);
        invoke("Ring", 2);
    }

private:
    eng::Routine tick() {
        for (;;) {
            co_await eng::waitSeconds(1);
            ++demoReport().ticks;
        }
    }
};

ENG_REGISTER(DemoTicker) { t.handler("Ring", &DemoTicker::Ring); }

void registerDemoScene(eng::Engine& engine) {
    engine.scenes().add("Demo", 99, [](eng::LoadProgress& progress) {
        auto content = std::make_unique<eng::SceneContent>();
        auto root = std::make_unique<eng::GameObject>("Demo");
        auto& spinner = root->addChild("Spinner");
        spinner.addComponent<DemoSpinner>();
        root->addChild("Ticker").addComponent<DemoTicker>();
        // Many objects that are switched off: they must cost the frame nothing.
        auto& idle = root->addChild("Idle");
        idle.setActive(false);
        for (int i = 0; i < 1000; ++i) idle.addChild("Sleeper").addComponent<DemoSpinner>();
        progress.set(1.0f);
        content->roots.push_back(std::move(root));
        return content;
    });
}

}  // namespace app
