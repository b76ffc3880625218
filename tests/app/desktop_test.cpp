// The desktop's glue on the gameplay fixture, without a window: the mouse presses the pause button
// through the real pointer path, and losing the focus pauses a running level once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/host.h"
#include "engine/core/engine.h"
#include "engine/render/ui_pointer.h"
#include "engine/render/ui_view.h"

namespace {

// A store on disk, so that a flush has something to commit to.
app::HostOptions fixtures() {
    app::HostOptions o;
    o.fixtures = FL_FIXTURES_DIR;
    o.dataDir = std::filesystem::temp_directory_path() / ("fl-desktop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(o.dataDir);
    return o;
}

class Desktop : public ::testing::Test {
protected:
    app::Host host{fixtures()};
    eng::Engine& engine = host.engine();
    eng::UiPointer pointer;

    void SetUp() override {
        engine.enterScene("GamePlay");
        host.frame();
    }
    bool active(const char* name) const {
        const eng::GameObject* o = engine.find(name);
        return o && o->activeInHierarchy();
    }
    void clickAt(glm::vec2 p) {
        const glm::vec2 window(1280, 720);
        pointer.down(eng::layoutUi(engine, window), p);
        pointer.up(eng::layoutUi(engine, window), p);
    }
};

TEST_F(Desktop, TheMousePressesTheTopMostButtonAsAPlayerWould) {
    const eng::UiView view = eng::layoutUi(engine, {1280, 720});
    const int hit = view.controlOf(view.hit({640, 360}));
    ASSERT_GE(hit, 0);
    EXPECT_EQ(view.elements[static_cast<size_t>(hit)].object->path(), "/HUD/PauseButton");
    clickAt({640, 360});
    host.frame();
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(active("PauseDialog"));
    EXPECT_EQ(engine.faultCount(), 0u);
}

TEST_F(Desktop, LosingTheFocusPausesARunningLevelOnce) {
    engine.store().setInt("coins", 7);
    const auto commits = engine.store().commitCount();
    host.focusLost();
    EXPECT_FALSE(engine.store().dirty());
    EXPECT_EQ(engine.store().commitCount(), commits + 1);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(active("PauseDialog"));
    // Already paused: coming back and losing the focus again changes nothing.
    engine.find("PauseDialog")->setActive(false);
    host.focusLost();
    EXPECT_FALSE(active("PauseDialog"));
    EXPECT_EQ(engine.faultCount(), 0u);
}

TEST(DesktopWithoutALevel, LosingTheFocusOnlyCommitsTheStore) {
    app::Host host{fixtures()};
    host.engine().enterScene("Playground");
    host.frame();
    host.engine().store().setInt("coins", 3);
    host.focusLost();
    EXPECT_FALSE(host.engine().store().dirty());
    EXPECT_EQ(host.engine().time().timeScale, 1.0f);
    EXPECT_EQ(host.engine().faultCount(), 0u);
}

}  // namespace
