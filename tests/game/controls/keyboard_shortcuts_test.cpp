// E, Q and R press the HUD's door, implement and reset buttons, but only those a player could click
// now; W and Up hold the shown throttle pedal down.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/controls/BtnsController.h"
#include "game/controls/KeyboardShortcuts.h"

namespace {

using eng::GameObject;

// Feeds key presses to a small HUD and checks which on-screen buttons react. The fixture wires
// real buttons to a BtnsController or to probes that count calls, and lists them on the
// KeyboardShortcuts component by role. A test sets which buttons are shown, sends keys with tap or
// hold, which also step the engine, and then reads the counts. Key state and counts carry on
// through a test, so its steps depend on their order.
class DoorProbe : public eng::Behaviour {
    ENG_COMPONENT(DoorProbe)
public:
    int opened = 0;
    void Opened() { ++opened; }
};

// Registers the method under a name, which is how the bindings below look it up.
ENG_REGISTER(DoorProbe) { t.handler("Opened", &DoorProbe::Opened); }

// Counts downs and ups separately, so a pedal pressed twice or left without a release shows as
// unequal numbers.
class PedalProbe : public eng::Behaviour {
    ENG_COMPONENT(PedalProbe)
public:
    int downs = 0, ups = 0;
    void Down() { ++downs; }
    void Up() { ++ups; }
};

ENG_REGISTER(PedalProbe) {
    t.handler("Down", &PedalProbe::Down);
    t.handler("Up", &PedalProbe::Up);
}

class Shortcuts : public ::testing::Test {
protected:
    // The members below are built from engine and hud in declaration order, and button() uses
    // both, so these two must stay ahead of the buttons.
    eng::Engine engine;
    GameObject& hud = engine.createObject("HUD");
    KeyboardShortcuts& keys = hud.addComponent<KeyboardShortcuts>();
    BtnsController& implement = hud.addComponent<BtnsController>();
    GameObject& plough = engine.createObject("Plough");
    eng::Button& door = button("DoorButton");
    eng::Button& up = button("ImplementUp");
    eng::Button& down = button("ImplementDown");

    void SetUp() override {
        plough.setTag("Plougher");
        // Three effects, the number a Plougher switches on when it is lowered.
        for (int i = 0; i < 3; ++i) engine.createObject("Dust", &plough).setActive(false);
        implement.machines = {&plough};
        implement.btnUp = &up.gameObject();
        implement.btnDown = &down.gameObject();
        up.gameObject().setActive(false);  // raised: the lowering button is the one shown
        // Both buttons call the same toggle. If one key press reached both, the second call would
        // undo the first and machineDownStatus would end where it began.
        for (eng::Button* b : {&up, &down})
            b->onClick.bindings.push_back(
                {&hud, &BtnsController::staticType(), BtnsController::staticType().handler("MachineUpDown"), {}, {}});
        keys.door = {&door};
        keys.implement = {&up, &down};
    }
    eng::Button& button(const char* name) { return engine.createObject(name, &hud).addComponent<eng::Button>(); }
    // Steps a second frame after the tap, so a press that repeated would show in the counts as 2
    // instead of 1.
    void tap(eng::Key k) {
        engine.input().tapKey(k);
        engine.frame(1 / 60.f);
        engine.frame(1 / 60.f);
    }
    // A pedal whose pointer-down and pointer-up bindings count on the probe.
    eng::Button& pedal(const char* name, PedalProbe& probe) {
        eng::Button& b = button(name);
        const auto& type = PedalProbe::staticType();
        // A binding names an object and a component type, not the component itself, so the probe
        // is found through its game object.
        b.onPointerDown.bindings.push_back({&probe.gameObject(), &type, type.handler("Down"), {}, {}});
        b.onPointerUp.bindings.push_back({&probe.gameObject(), &type, type.handler("Up"), {}, {}});
        return b;
    }
    // Changes the key and steps one frame. The key keeps that state until a later call, so several
    // keys can be down at once.
    void hold(eng::Key k, bool pressed) {
        pressed ? engine.input().pressKey(k) : engine.input().releaseKey(k);
        engine.frame(1 / 60.f);
    }
};

TEST_F(Shortcuts, QPressesWhicheverImplementButtonIsShown) {
    tap(eng::Key::Q);
    EXPECT_TRUE(implement.machineDownStatus);
    EXPECT_TRUE(plough.child(0).activeSelf()) << "lowered: its dust flies";
    EXPECT_TRUE(up.gameObject().activeSelf());
    EXPECT_FALSE(down.gameObject().activeSelf());
    // The first tap swapped the buttons, so the same key now goes through the other one and raises
    // the implement.
    tap(eng::Key::Q);
    EXPECT_FALSE(implement.machineDownStatus) << "the key pressed one button, not both";
    EXPECT_FALSE(plough.child(0).activeSelf());
    up.gameObject().setActive(false);
    down.gameObject().setActive(false);  // on foot: neither shown
    // With both hidden the toggle must not run; had it run, the status would turn true again.
    tap(eng::Key::Q);
    EXPECT_FALSE(implement.machineDownStatus);
}

TEST_F(Shortcuts, EPressesTheDoorButtonOnlyWhileAPlayerCouldClickIt) {
    struct Case {
        bool shown, interactable, pressed;
    };
    auto& probe = hud.addComponent<DoorProbe>();
    // Bound once, outside the loop, because the same door serves all the cases and a second
    // binding would count each press twice.
    door.onClick.bindings.push_back({&hud, &DoorProbe::staticType(), DoorProbe::staticType().handler("Opened"), {}, {}});
    // Hidden or not interactable is each enough to block the key; the last case has neither
    // obstacle and counts one press.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        door.gameObject().setActive(c.shown);
        door.interactable = c.interactable;
        // The probe is shared by the cases, so an earlier press would otherwise be counted again.
        probe.opened = 0;
        tap(eng::Key::E);
        EXPECT_EQ(probe.opened, c.pressed ? 1 : 0) << c.shown << c.interactable;
    }
}

TEST_F(Shortcuts, RPressesTheResetButtonOnceItIsShown) {
    auto& probe = hud.addComponent<DoorProbe>();
    eng::Button& reset = button("ResetButton");
    reset.onClick.bindings.push_back({&hud, &DoorProbe::staticType(), DoorProbe::staticType().handler("Opened"), {}, {}});
    keys.reset = {&reset};
    reset.gameObject().setActive(false);  // before the first checkpoint
    tap(eng::Key::R);
    EXPECT_EQ(probe.opened, 0);
    // The earlier tap must not be saved up: once the button is shown, one new tap gives exactly
    // one press.
    reset.gameObject().setActive(true);
    tap(eng::Key::R);
    EXPECT_EQ(probe.opened, 1);
}

TEST_F(Shortcuts, WAndUpHoldTheShownThrottlePedalWhileEitherIsHeld) {
    auto& touchProbe = hud.addComponent<PedalProbe>();
    // On an object of its own, because two probes of one type on the HUD could not be told apart
    // by a binding.
    auto& wheelProbe = engine.createObject("WheelProbe").addComponent<PedalProbe>();
    eng::Button& touch = pedal("TouchThrottle", touchProbe);
    eng::Button& wheel = pedal("WheelThrottle", wheelProbe);
    wheel.gameObject().setActive(false);  // the touch scheme shows
    // Both pedals are listed, and which one the keys hold depends on which is shown.
    keys.throttle = {&touch, &wheel};

    hold(eng::Key::W, true);
    EXPECT_TRUE(touch.held());
    hold(eng::Key::Up, true);
    // W is let go while Up is still down, so the pedal stays held with one down and no up. The up
    // comes when the second key is released.
    hold(eng::Key::W, false);
    EXPECT_EQ(touchProbe.downs, 1) << "held once while either key is";
    EXPECT_EQ(touchProbe.ups, 0);
    hold(eng::Key::Up, false);
    EXPECT_FALSE(touch.held());
    EXPECT_EQ(touchProbe.ups, 1);

    // the scheme switched under the keys: the pedal shown now takes over
    hold(eng::Key::W, true);
    EXPECT_EQ(touchProbe.downs, 2);
    touch.gameObject().setActive(false);
    wheel.gameObject().setActive(true);
    // W has stayed down since before the switch, so this frame alone must move the hold to the
    // wheel pedal, without a new key press.
    engine.frame(1 / 60.f);
    EXPECT_TRUE(wheel.held());
    EXPECT_EQ(wheelProbe.downs, 1);
    hold(eng::Key::W, false);
    EXPECT_EQ(wheelProbe.ups, 1);
    // The touch pedal has had two downs and still one up, since it was hidden during the second
    // hold.
    EXPECT_EQ(touchProbe.ups, 1) << "a hidden pedal takes no pointer-up";

    // neither shown (on foot): the keys hold nothing
    wheel.gameObject().setActive(false);
    hold(eng::Key::W, true);
    // Two downs on the touch pedal and one on the wheel pedal came earlier, so a total of 3 means
    // this press added none.
    EXPECT_EQ(touchProbe.downs + wheelProbe.downs, 3);
}

}  // namespace
