// Objectives whose results a scenario cannot read: texture offsets, materials and local scales,
// on small scenes built here.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/visual/render_data.h"
#include "game/gameplay/LevelFailedPanel.h"
#include "game/gameplay/Manager.h"
#include "engine/ui/layout.h"
#include "game/objectives/DistanceFinder.h"
#include "game/objectives/PatchTrigger.h"
#include "game/objectives/Water.h"
#include "game/objectives/forReSpawn.h"

namespace {

// Exercises objective components on small engines built in the tests and reads the results from
// their fields, materials and transforms. Scenes are assembled by hand, run() advances them by
// whole frames, and contacts are raised directly through the physics object instead of by moving
// bodies together. Several tests also compare the engine's fault count, which shows whether a
// missing piece was logged or passed over quietly. The order inside a test matters: objects are
// wired first, and state carries over from one step to the next.
void run(eng::Engine& engine, int frames, float fps = 60) {
    for (int i = 0; i < frames; ++i) engine.frame(1.0f / fps);
}

// Running fps frames of 1 / fps seconds gives one second at each rate, so the offset must come to
// the same 0.2 on both axes: 30 long frames or 144 short ones. The second run, at time scale 0,
// must add nothing to it.
TEST(Water, ScrollsWithGameTimeAtAnyFrameRateAndStandsAtScaleZero) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        eng::Engine engine;
        eng::GameObject& pond = engine.createObject("Pond");
        auto& renderer = pond.addComponent<eng::MeshRenderer>();
        pond.addComponent<Water>();
        run(engine, static_cast<int>(fps), fps);
        EXPECT_NEAR(renderer.textureOffset.x, 0.2f, 1e-4f);
        EXPECT_EQ(renderer.textureOffset.x, renderer.textureOffset.y);
        engine.setTimeScale(0);
        run(engine, static_cast<int>(fps), fps);
        EXPECT_NEAR(renderer.textureOffset.x, 0.2f, 1e-4f);
    }
}

// Two failures in one physics step (the last heart and a fence): the panel says the first.
TEST(LevelFailedPanel, TheFirstReasonToldStands) {
    eng::Engine engine;
    eng::GameObject& panel = engine.createObject("FailPanel");
    panel.setActive(false);
    auto& line = engine.createObject("Reason", &panel).addComponent<eng::Text>();
    auto& failed = panel.addComponent<LevelFailedPanel>();
    failed.reasonText = &line;
    // The lines stand in the order none, out of hearts, crash, dropped cargo, so Crash picks entry
    // 2. OutOfHearts is told second and has a lower place in the list, which shows that the time
    // of telling decides and not the order of the reasons.
    failed.reasons = {"", "hearts", "crash", "cargo"};
    using R = LevelFailedPanel::Reason;
    LevelFailedPanel::tell(panel, R::Crash);
    LevelFailedPanel::tell(panel, R::OutOfHearts);
    EXPECT_EQ(failed.reason, R::Crash);
    EXPECT_EQ(line.text, "crash");
    // An object without a LevelFailedPanel must be passed over without a logged fault.
    eng::GameObject& bare = engine.createObject("NoPanel");
    LevelFailedPanel::tell(bare, R::DroppedCargo);  // nothing to tell
    EXPECT_EQ(engine.faultCount(), 0u);
}

// Two of three patches are worked, one by each implement, and the third stays untouched so that
// the bar ends at 2 / 3 and not full.
TEST(PatchTrigger, SeedingTurnsThePatchAndGivesItTheSeederMaterialPloughingKeepsItsOwn) {
    eng::Engine engine;
    auto soil = std::make_shared<eng::Material>();
    auto seeded = std::make_shared<eng::Material>();
    eng::GameObject& panel = engine.createObject("Panel");
    auto& fill = engine.createObject("Fill", &panel).addComponent<eng::Image>();
    eng::GameObject& field = engine.createObject("Field");
    auto& manager = field.addComponent<Manager>();
    manager.pBar = &fill;
    manager.SeederMat = seeded;
    // Makes a patch as a child of the field, with a trigger collider to be touched and a hidden
    // renderer in the plain soil material. Both patches share that material, so a change to one
    // shows as a different pointer.
    auto patch = [&](const char* name) -> eng::GameObject& {
        eng::GameObject& p = engine.createObject(name, &field);
        p.addComponent<eng::BoxCollider>().isTrigger = true;
        auto& r = p.addComponent<eng::MeshRenderer>();
        r.material = soil;
        r.setEnabled(false);
        p.addComponent<PatchTrigger>();
        return p;
    };
    eng::GameObject& sown = patch("Sown");
    eng::GameObject& ploughed = patch("Ploughed");
    patch("Untouched");
    // The tag is what tells a patch which work is being done; the colliders of the two implements
    // are otherwise alike. The body is kinematic, so gravity does not move it during the frames
    // that follow.
    auto implement = [&](const char* tag) -> eng::Collider& {
        eng::GameObject& i = engine.createObject(tag);
        i.setTag(tag);
        i.addComponent<eng::Rigidbody>().setKinematic(true);
        return i.addComponent<eng::BoxCollider>();
    };
    // Lets the components have their first frame before a contact reaches them.
    run(engine, 1);
    engine.physics().beginContact(implement("Seeder"), sown.requireComponent<eng::BoxCollider>());
    engine.physics().beginContact(implement("Plougher"), ploughed.requireComponent<eng::BoxCollider>());
    run(engine, 3);

    EXPECT_EQ(sown.requireComponent<eng::MeshRenderer>().material, seeded);
    EXPECT_NEAR(sown.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(ploughed.requireComponent<eng::MeshRenderer>().material, soil);
    EXPECT_NEAR(ploughed.transform().eulerAngles().y, 0, 1e-3);
    EXPECT_EQ(manager.patchesDone, 2);
    EXPECT_NEAR(fill.fillAmount(), 2.0f / 3, 1e-5);
    EXPECT_EQ(engine.faultCount(), 0u);
}

// A distance from the centre along x and the scale expected there after one frame.
struct Band {
    float distance;
    glm::vec3 scale;
};

TEST(DistanceFinder, ScalesByDistanceBandsAndLeavesAZeroScaleAlone) {
    eng::Engine engine;
    eng::GameObject& centre = engine.createObject("Centre");
    eng::GameObject& item = engine.createObject("Item");
    auto& finder = item.addComponent<DistanceFinder>();
    finder.centre = &centre;
    finder.max1 = 1;
    finder.max2 = 2;
    finder.max3 = 3;
    finder.zoomValue1 = glm::vec3(3);
    finder.zoomValue2 = glm::vec3(2);
    finder.zoomValue3 = glm::vec3(1);
    finder.speed = 1000;  // the whole way in one frame
    // The upper bounds belong to their bands: 1.0 still gives 3 and 2.0 still gives 2, while 1.01
    // has passed into the second band. Beyond max3 the scale drops to 0. The row order matters,
    // because one item goes through them all: at 0.0 it keeps the zero scale left by the 3.5 row,
    // and at 0.5 it is back at 3.
    const Band bands[] = {{1.0f, glm::vec3(3)}, {1.01f, glm::vec3(2)}, {2.0f, glm::vec3(2)},
                          {2.5f, glm::vec3(1)}, {3.5f, glm::vec3(0)},  {0.0f, glm::vec3(0)},
                          {0.5f, glm::vec3(3)}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.distance);
        item.transform().setPosition({b.distance, 0, 0});
        run(engine, 1);
        EXPECT_EQ(item.transform().localScale(), b.scale);
    }
}

// On a UI strip the items stand still in their transforms while the strip's content scrolls them
// by layout: each measures where it is drawn.
TEST(DistanceFinder, AStripItemMeasuresWhereItIsDrawn) {
    eng::Engine engine;
    eng::GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::Canvas>().referenceResolution = {800, 600};
    eng::GameObject& centre = engine.createObject("Centre", &canvas);
    centre.addComponent<eng::RectTransform>();
    eng::GameObject& content = engine.createObject("Content", &canvas);
    auto& strip = content.addComponent<eng::RectTransform>();
    eng::GameObject& item = engine.createObject("Item", &content);
    item.addComponent<eng::RectTransform>().anchoredPosition = {10, 0};
    auto& finder = item.addComponent<DistanceFinder>();
    finder.centre = &centre;
    finder.max1 = 50;
    // With one wide band after the first, the later distance of 310 lies past 50 but within 1000
    // and gives scale 1, not 0.
    finder.max2 = finder.max3 = 1000;
    finder.zoomValue1 = glm::vec3(2);
    finder.zoomValue2 = finder.zoomValue3 = glm::vec3(1);
    finder.speed = 1000;
    run(engine, 1);
    EXPECT_EQ(item.transform().localScale(), glm::vec3(2)) << "by the middle";
    // Only the parent moves; the item's own anchoredPosition stays at 10. The distance of 300 + 10
    // = 310 can come out only if the parent's layout is counted in.
    strip.anchoredPosition = {300, 0};
    run(engine, 1);
    EXPECT_EQ(finder.distance, 310);
    EXPECT_EQ(item.transform().localScale(), glm::vec3(1)) << "scrolled aside";
}

TEST(DistanceFinder, ArmsTheSlideOnlyForTheStoredLevel) {
    eng::Engine engine;
    eng::GameObject& centre = engine.createObject("Centre");
    // The fields are set while the object is inactive, and the test reads the result without
    // running a frame, so the choice is made during setActive(true). The speed of 7 is there to
    // show whether it was overwritten: the matching level sets it to 0, the other leaves it.
    auto make = [&](int32_t level) -> DistanceFinder& {
        eng::GameObject& o = engine.createObject("Item");
        o.setActive(false);
        auto& f = o.addComponent<DistanceFinder>();
        f.centre = &centre;
        f.level_no = level;
        f.movingSpeed = 7;
        o.setActive(true);
        return f;
    };
    // no stored "unlock_levels" reads 0
    DistanceFinder& first = make(0);
    EXPECT_TRUE(first.is_move);
    EXPECT_EQ(first.movingSpeed, 0);
    DistanceFinder& other = make(1);
    EXPECT_FALSE(other.is_move);
    EXPECT_EQ(other.movingSpeed, 7);
}

// A level without a guidance arrow and a HUD of three hearts for the fourth tractor: each missing
// piece is logged and the rest of the handler still runs.
TEST(forReSpawn, MissingArrowAndShortHeartArraysAreLoggedAndTheHandlersGoOn) {
    // Walks one trailer through start, checkpoint and respawn with pieces left out on purpose. The
    // fault count is cumulative, 2, 3, 4 and then 5, so an added or lost log line shifts the later
    // checks as well.
    eng::Engine engine;
    // Stored before the first frame, so that the respawn component finds it when it starts; this
    // choice gives five hearts.
    engine.store().setInt("SelectedVehicle", 3);
    eng::GameObject& marker = engine.createObject("Marker");
    eng::GameObject& reset = engine.createObject("Reset");
    reset.setActive(false);
    eng::GameObject& failed = engine.createObject("Failed");
    failed.setActive(false);
    eng::GameObject& trailer = engine.createObject("Model_Trailer");
    trailer.addComponent<eng::Rigidbody>();
    trailer.addComponent<eng::BoxCollider>();
    auto& respawn = trailer.addComponent<forReSpawn>();
    respawn.empty = &marker;
    respawn.resetButton = &reset;
    respawn.lvlFail = &failed;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& heart = engine.createObject("Heart");
        heart.setActive(false);
        respawn.hearts.emplace_back(&heart);
        eng::GameObject& red = engine.createObject("Red", &heart);
        red.addComponent<eng::Animator>().setEnabled(false);
        respawn.redHearts.emplace_back(&red);
    }
    run(engine, 1);
    // The number of hearts follows the vehicle, not the length of the array: it is 5 although only
    // three are wired, and those three are still shown.
    EXPECT_EQ(respawn.numberOfHearts, 5);
    EXPECT_TRUE(respawn.hearts[2]->activeSelf());
    EXPECT_EQ(engine.faultCount(), 2u);  // hearts 3 and 4

    // Makes a new trigger object for the given tag, so the two contacts do not share a collider.
    auto trigger = [&](const char* tag) -> eng::Collider& {
        eng::GameObject& o = engine.createObject(tag);
        o.setTag(tag);
        auto& c = o.addComponent<eng::BoxCollider>();
        c.isTrigger = true;
        return c;
    };
    engine.physics().beginContact(trailer.requireComponent<eng::BoxCollider>(), trigger("CheckPoint"));
    run(engine, 3);
    EXPECT_EQ(respawn.arrowCount, 1);
    EXPECT_TRUE(respawn.trollyArrow);
    EXPECT_TRUE(reset.activeSelf());
    EXPECT_EQ(engine.faultCount(), 3u);  // no arrow to tell

    // the fifth heart has no red heart to play: logged, and the respawn goes on
    engine.physics().beginContact(trailer.requireComponent<eng::BoxCollider>(), trigger("respawn"));
    run(engine, 3);
    // Five hearts less one leaves 4, and entry 4 of redHearts is the one looked up; the array ends
    // at entry 2.
    EXPECT_EQ(respawn.numberOfHearts, 4);
    EXPECT_TRUE(respawn.isDead);
    EXPECT_EQ(engine.faultCount(), 4u);
    // One more second of frames lets the delayed part of the respawn finish. The body must be free
    // again even though the heart's own step failed.
    run(engine, 60);
    EXPECT_FALSE(trailer.requireComponent<eng::Rigidbody>().isKinematic());
    EXPECT_EQ(engine.faultCount(), 5u);  // destroyRedHeart finds no entry 4 either
}

}  // namespace
