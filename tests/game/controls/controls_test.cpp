// The game's driving buttons: the gear switch, the implement's effects and its lift, the revealed
// control and the control scheme switch, and the sound a held button makes.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/controls/BtnsController.h"
#include "game/controls/ChangeControls.h"
#include "game/controls/Clambtn.h"
#include "game/controls/GearSlider.h"
#include "game/controls/ImplementLift.h"
#include "game/controls/Sound.h"
#include "packages/vehicle/driving_controls.h"

namespace {

using eng::GameObject;

// Checks the driving controls one at a time, each test on an engine of its own with just the
// objects that control needs. Fields and event bindings are wired by hand, then the test calls a
// handler or steps frames and reads back active flags, heights, sprites or playback. The two lift
// tests share the Linkage rig. The chosen control scheme is static and outlives an engine, so its
// test carries it from one engine to the next and puts it back at the end.
TEST(GearSlider, SnapsOutOfTheMiddleAndShowsTheGear) {
    struct Case {
        float value;
        bool once;
        float settles;
        bool reverse;
    };
    // From the middle, once decides the end and not the distance: 0.3 goes to 0.75 although 0.25
    // is nearer. Values already at an end stay there.
    for (const Case& c : {Case{0.3f, true, 0.75f, true}, Case{0.6f, false, 0.25f, false},
                          Case{0.25f, false, 0.25f, false}, Case{0.75f, true, 0.75f, true}}) {
        SCOPED_TRACE(c.value);
        eng::Engine engine;
        GameObject& o = engine.createObject("Gear");
        // Inactive while it is wired, so the fields and the binding are in place when the
        // component wakes.
        o.setActive(false);
        auto& sb = o.addComponent<eng::Scrollbar>();
        auto& gear = o.addComponent<GearSlider>();
        gear.sb = &sb;
        gear.D = &engine.createObject("D", &o);
        gear.R = &engine.createObject("R", &o);
        gear.P = &engine.createObject("P", &o);
        sb.onValueChanged.bindings.push_back({&o, &GearSlider::staticType(), GearSlider::staticType().handler("ValueChanged"), {}, {}});
        o.setActive(true);
        // Set after activation and just before the move, so the case's value is the one in effect
        // when the slider reacts.
        gear.once = c.once;
        sb.setValue(c.value);
        EXPECT_FLOAT_EQ(sb.value(), c.settles);
        EXPECT_EQ(gear.R->activeSelf(), c.reverse);
        EXPECT_EQ(gear.D->activeSelf(), !c.reverse);
        EXPECT_FALSE(gear.P->activeSelf());
    }
}

TEST(BtnsController, TheImplementsTagSaysHowManyEffectsFollowIt) {
    struct Case {
        const char* tag;
        size_t effects;
    };
    for (const Case& c : {Case{"Sprayer", 8}, Case{"Plougher", 3}, Case{"Harvester", 3}, Case{"Untagged", 0}}) {
        SCOPED_TRACE(c.tag);
        eng::Engine engine;
        // Picks the second of the two machines below, the one whose effects are counted.
        engine.store().setInt("SelectedVehicle", 1);
        auto& btns = engine.createObject("Buttons").addComponent<BtnsController>();
        btns.btnUp = &engine.createObject("Up");
        btns.btnDown = &engine.createObject("Down");
        for (int v = 0; v < 2; ++v) {
            GameObject& machine = engine.createObject("Machine");
            machine.setTag(c.tag);
            // Ten effects are more than any case expects, so the count shows where the switching
            // stops: a Sprayer lights 8 and leaves 2 off.
            for (int i = 0; i < 10; ++i) engine.createObject("Effect", &machine).setActive(false);
            btns.machines.emplace_back(&machine);
        }
        auto on = [&] {
            size_t n = 0;
            for (auto& e : btns.machines[1]->children()) n += e->activeSelf();
            return n;
        };
        // One call toggles between lowered and raised. Lowering shows btnUp, the way back, and
        // this holds for an untagged machine too, though it has no effects to start.
        btns.MachineUpDown();
        EXPECT_TRUE(btns.machineDownStatus);
        EXPECT_EQ(on(), c.effects);
        EXPECT_TRUE(btns.btnUp->activeSelf());
        EXPECT_FALSE(btns.btnDown->activeSelf());
        btns.MachineUpDown();
        EXPECT_EQ(on(), 0u);
        EXPECT_FALSE(btns.btnUp->activeSelf());
        EXPECT_TRUE(btns.btnDown->activeSelf());
    }
}

// A plough on a tractor's linkage, and the Lower and Raise buttons of its kind.
struct Linkage {
    // Comes first because the references below are initialised from it in declaration order.
    eng::Engine engine;
    BtnsController& btns = engine.createObject("Buttons").addComponent<BtnsController>();
    GameObject& plough = engine.createObject("Plough", &engine.createObject("Tractor"));
    ImplementLift* lift = nullptr;

    explicit Linkage(bool lowered) {
        btns.btnUp = &engine.createObject("Up");
        btns.btnDown = &engine.createObject("Down");
        btns.machines.emplace_back(&plough);
        // Must be set before the plough is activated, since the lift takes its opening height from
        // it.
        btns.machineDownStatus = lowered;
        plough.setActive(false);
        // This is the lowered pose. Raised is 0.8 higher, and the x of 0.5 and z of -3 must
        // survive the movement.
        plough.transform().setLocalPosition({0.5f, 0, -3});
        lift = &plough.addComponent<ImplementLift>();
        lift->controls = &btns;
        plough.setActive(true);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.frame(1 / 60.f);
    }
    float height() const { return plough.transform().localPosition().y; }
};

TEST(ImplementLift, OpensWhereItsButtonsSayWithoutSwinging) {
    for (const bool lowered : {false, true}) {
        SCOPED_TRACE(lowered);
        Linkage l(lowered);
        l.run(1 / 60.f);
        // A single frame has run, so a lift that eased into place would still be on its way.
        EXPECT_FLOAT_EQ(l.height(), lowered ? 0 : 0.8f);
    }
}

TEST(ImplementLift, LowerAndRaiseMoveItAlongTheLinkageOverItsSeconds) {
    Linkage l(false);
    l.run(0.1f);
    l.btns.MachineUpDown();
    // 15 frames. Half of the 0.8 travel is done in a quarter second, so the whole move takes half
    // a second.
    l.run(0.25f);
    EXPECT_NEAR(l.height(), 0.4f, 0.01f) << "halfway down at half the time";
    // Frames still run with their usual step while the scale is 0, so the lift has to count scaled
    // time.
    l.engine.setTimeScale(0);
    l.run(1);
    EXPECT_NEAR(l.height(), 0.4f, 0.01f) << "a paused game holds it where it is";
    l.engine.setTimeScale(1);
    l.run(0.25f);
    // Compared exactly: after 15 + 15 frames the move must end on the target itself and not merely
    // close to it.
    EXPECT_EQ(l.plough.transform().localPosition(), glm::vec3(0.5f, 0, -3)) << "down where the scene puts it";
    l.btns.MachineUpDown();
    l.run(0.05f);
    EXPECT_LT(l.height(), 0.1f) << "it starts up gently";
    // 27 frames, which with the 3 above make the 30 of a full move.
    l.run(0.45f);
    EXPECT_EQ(l.plough.transform().localPosition(), glm::vec3(0.5f, 0.8f, -3));
}

TEST(Clambtn, WaitsThreeSecondsOfGameTimeOutAPause) {
    eng::Engine engine;
    GameObject& clam = engine.createObject("Clam");
    clam.setActive(false);
    GameObject& host = engine.createObject("Host");
    host.setActive(false);
    host.addComponent<Clambtn>().Clam = &clam;
    // Paused before the host wakes, so the wait begins during the pause.
    engine.setTimeScale(0);
    host.setActive(true);
    auto run = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.frame(1 / 60.f);
    };
    // 300 paused frames, longer than the wait itself, must count for nothing.
    run(5);
    EXPECT_FALSE(clam.activeSelf());
    engine.setTimeScale(1);
    // 174 frames leave the wait just short of three seconds; the 12 that follow carry it to 3.1.
    run(2.9f);
    EXPECT_FALSE(clam.activeSelf());
    run(0.2f);
    EXPECT_TRUE(clam.activeSelf());
}

TEST(ChangeControls, SwitchesBetweenTouchButtonsAndTheWheelAndTheNextSceneKeepsIt) {
    auto sprite = [](const char* n) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = n;
        return s;
    };
    auto arrows = sprite("arrows"), steering = sprite("steering");
    // Builds the switch in the given engine and returns the component, which is valid as long as
    // that engine lives.
    auto scene = [&](eng::Engine& engine) -> ChangeControls& {
        engine.createObject("ClickSound").addComponent<eng::AudioSource>();
        GameObject& o = engine.createObject("Switch");
        o.setActive(false);
        auto& image = o.addComponent<eng::Image>();
        auto& button = o.addComponent<eng::Button>();
        auto& cc = o.addComponent<ChangeControls>();
        cc.controlChanger = &button;
        cc.arrows = arrows;
        cc.steering = steering;
        o.setActive(true);
        engine.frame(1 / 60.f);
        // The picture is of the scheme a press would bring: with 0, touch buttons in use, it shows
        // the steering wheel.
        EXPECT_EQ(image.sprite, ChangeControls::controlType == 0 ? steering : arrows);
        return cc;
    };
    {
        // The block destroys this engine before the next is built, so what carries over is static
        // state.
        eng::Engine first;
        scene(first).ChangeControlsBtn();
        EXPECT_EQ(ChangeControls::controlType, 1);
        EXPECT_EQ(pkg::DrivingControls::scheme(), pkg::kSteeringWheel);
    }
    pkg::DrivingControls::selectScheme(pkg::kTouchButtons);  // as if the package forgot: the next scene re-applies
    {
        eng::Engine next;
        ChangeControls& cc = scene(next);
        EXPECT_EQ(pkg::DrivingControls::scheme(), pkg::kSteeringWheel);
        cc.ChangeControlsBtn();
        EXPECT_EQ(ChangeControls::controlType, 0);
        EXPECT_EQ(pkg::DrivingControls::scheme(), pkg::kTouchButtons);
        ChangeControls::controlType = 5;
        cc.ChangeControlsBtn();
        EXPECT_EQ(ChangeControls::controlType, 5) << "other values change nothing";
        // A static left at 5 would leak into later tests in the same process.
        ChangeControls::controlType = 0;
    }
}

}  // namespace

namespace {

TEST(Sound, SoundsWhileItsButtonIsHeldAndStopsWhenTheButtonIsHidden) {
    eng::Engine engine;
    auto clip = std::make_shared<eng::AudioClip>();
    clip->length = 1;
    auto& horn = engine.createObject("HornSound").addComponent<eng::AudioSource>();
    horn.clip = clip;
    // A looping clip does not end by itself, so a stop has to come from the button.
    horn.loop = true;
    // Otherwise the horn could be playing without the press.
    horn.playOnAwake = false;
    GameObject& button = engine.createObject("Honk");
    auto& sound = button.addComponent<Sound>();
    sound.obj = &horn.gameObject();
    sound.OnPressed();
    EXPECT_TRUE(horn.isPlaying());
    sound.OnReleased();
    EXPECT_FALSE(horn.isPlaying());
    sound.OnPressed();
    // OnReleased is not called and no frame runs here, so deactivating the button must itself stop
    // the horn.
    button.setActive(false);
    EXPECT_FALSE(horn.isPlaying()) << "hidden while held: let go";
}

}  // namespace
