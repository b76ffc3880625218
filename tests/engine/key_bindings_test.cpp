// The key bindings: what each device key and pad input presses in the game, before and after a
// player rebinds them, and which bindings are refused.

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/key_bindings.h"

namespace {

using eng::Key;
using P = eng::PadInput;

// The third field is the game key that a control presses, whichever of its device keys or pad
// inputs is used. The order matters: tests reach controls by index (0 forward, 3 handbrake, 4
// door), and one drops the last entry with pop_back.
std::vector<eng::Control> controls() {
    return {
        {"forward", "Forward", Key::W, {Key::W, Key::Up}, {P::DpadUp, P::StickUp, P::RightTrigger}},
        {"back", "Back", Key::S, {Key::S, Key::Down}, {P::DpadDown, P::StickDown, P::LeftTrigger}},
        {"left", "Left", Key::A, {Key::A, Key::Left}, {P::DpadLeft, P::StickLeft}},
        {"handbrake", "Handbrake", Key::Space, {Key::Space}, {P::A}},
        {"door", "Get in or out", Key::E, {Key::E}, {P::X}},
        {"right", "Right", Key::D, {Key::D, Key::Right}, {P::DpadRight, P::StickRight}},
    };
}

// Device keys go into bindings, which passes game keys on to input; the tests look only at what
// arrives in input.
class Bindings : public ::testing::Test {
protected:
    eng::KeyBindings bindings;
    eng::Input input;
    // gtest builds a new fixture for each test, so a rebinding made in one test does not carry
    // over to another.
    void SetUp() override { bindings.define(controls()); }

    // The game keys held after the device keys `held` went down (and back up afterwards).
    std::vector<Key> pressing(std::vector<Key> held) {
        // All of them go down before the frame begins, so they count as held together.
        for (Key k : held) bindings.press(k, input);
        input.beginFrame();
        std::vector<Key> out;
        // Walks the keys by number, so the result is in enum order however they were pressed: Down
        // then Left comes out as A, S.
        for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i)
            if (input.key(static_cast<Key>(i))) out.push_back(static_cast<Key>(i));
        // Let go again and run one more frame, or a later call in the same test would still find
        // these keys held.
        for (Key k : held) bindings.release(k, input);
        input.beginFrame();
        return out;
    }
};

TEST_F(Bindings, EachKeyPressesItsControlsKeyAndKeysNoControlReadsPassAsTheyAre) {
    // Each pair is the device keys held together and the game keys expected from them. Up arrives
    // as W alone, not as Up and W.
    const std::vector<std::pair<std::vector<Key>, std::vector<Key>>> cases = {
        {{Key::W}, {Key::W}},
        {{Key::Up}, {Key::W}},
        {{Key::Down, Key::Left}, {Key::A, Key::S}},  // in the order of keys
        {{Key::Escape}, {Key::Escape}},
        {{Key::Tab, Key::LeftShift}, {Key::Tab, Key::LeftShift}},
        {{Key::Num1}, {Key::Num1}},
        {{Key::I}, {Key::I}},
    };
    for (const auto& [held, game] : cases) {
        // Names the case after its first key, so a case needs at least one held key.
        SCOPED_TRACE(std::string(eng::keyName(held[0])));
        EXPECT_EQ(pressing(held), game);
    }
}

TEST_F(Bindings, AReboundKeyDoesTheOldOnesJobAndAKeyGivenAwayStops) {
    ASSERT_TRUE(bindings.bind(0, 0, Key::I));  // forward: I and Up
    EXPECT_EQ(pressing({Key::I}), std::vector{Key::W});
    EXPECT_EQ(pressing({Key::W}), std::vector<Key>{}) << "W was forward's and is no one's now";
    EXPECT_EQ(pressing({Key::Up}), std::vector{Key::W});
    // This succeeds only because forward gave W up above; a key still on another control is
    // refused.
    ASSERT_TRUE(bindings.bind(4, 0, Key::W));  // W now gets in or out
    EXPECT_EQ(pressing({Key::W}), std::vector{Key::E});
    EXPECT_EQ(pressing({Key::E}), std::vector<Key>{});
    bindings.reset();
    // The whole list is compared, so reset has to bring back both changed controls as define
    // received them.
    EXPECT_EQ(bindings.controls(), controls());
    EXPECT_EQ(pressing({Key::W}), std::vector{Key::W});
}

TEST_F(Bindings, TwoKeysOfOneControlHoldItUntilBothAreUp) {
    bindings.press(Key::W, input);
    bindings.press(Key::Up, input);
    // Up is let go first, while W is still down. Passing this release straight on would drop
    // forward with a finger still on it.
    bindings.release(Key::Up, input);
    input.beginFrame();
    EXPECT_TRUE(input.key(Key::W));
    bindings.release(Key::W, input);
    input.beginFrame();
    // Only the last of the two releases reaches the game.
    EXPECT_TRUE(input.keyUp(Key::W));
}

TEST_F(Bindings, KeptKeysAndKeysOfOtherControlsAreRefused) {
    // Taken before the refused calls, to show that a refusal changes neither the revision nor the
    // controls.
    const uint64_t before = bindings.revision();
    EXPECT_FALSE(bindings.bind(0, 0, Key::Escape));
    EXPECT_FALSE(bindings.bind(0, 1, Key::F11));
    EXPECT_FALSE(bindings.bind(0, 0, Key::E));
    // The holder lets a caller say which control already has the key that bind refused.
    ASSERT_NE(bindings.holder(Key::E), nullptr);
    EXPECT_EQ(bindings.holder(Key::E)->label, "Get in or out");
    EXPECT_FALSE(bindings.bind(9, 0, Key::I));
    EXPECT_FALSE(bindings.bind(0, eng::KeyBindings::kKeySlots, Key::I));
    EXPECT_EQ(bindings.revision(), before);
    EXPECT_EQ(bindings.controls(), controls());
}

TEST_F(Bindings, AKeyMovedWithinItsControlSwapsSlots) {
    // Up is already forward's second key. It moves to slot 0 and W takes the place it left, so the
    // control keeps both keys and neither appears twice.
    ASSERT_TRUE(bindings.bind(0, 0, Key::Up));
    EXPECT_EQ(bindings.controls()[0].keys, (std::vector{Key::Up, Key::W}));
    ASSERT_TRUE(bindings.bind(3, 1, Key::B));  // a second key where there was none
    EXPECT_EQ(bindings.controls()[3].keys, (std::vector{Key::Space, Key::B}));
    ASSERT_TRUE(bindings.bind(3, 1, Key::Space));  // the first key moved to the second slot
    EXPECT_EQ(bindings.controls()[3].keys, (std::vector{Key::B, Key::Space}));
}

TEST_F(Bindings, ProblemsOfWholeBindings) {
    // Edits a fresh copy of the good controls, so each case differs from them only by its own
    // change.
    const auto with = [](std::function<void(std::vector<eng::Control>&)> edit) {
        auto c = controls();
        edit(c);
        return c;
    };
    // The messages use the lower-case names of keys and pad inputs and the control's id. Losing a
    // control and renaming one give the same answer, because the set of controls must match what
    // was defined.
    const std::vector<std::pair<std::vector<eng::Control>, std::string>> cases = {
        {with([](auto& c) { c[0].keys = {Key::Enter}; }), "enter is kept for the menus"},
        {with([](auto& c) { c[0].keys = {Key::E}; }), "e is on two controls"},
        {with([](auto& c) { c[0].keys = {Key::I, Key::J, Key::K}; }), "forward has more than 2 keys"},
        {with([](auto& c) { c[1].pad = {P::X}; }), "x is on two controls"},
        {with([](auto& c) { c[1].pad = {P::Start}; }), "start is kept for the menus"},
        {with([](auto& c) { c.pop_back(); }), "not the game's controls"},
        {with([](auto& c) { c[2].id = "jump"; }), "not the game's controls"},
    };
    for (const auto& [bad, problem] : cases) {
        EXPECT_EQ(bindings.problem(bad), problem);
        // set refuses what problem reports and keeps the old controls, which are compared after
        // the loop.
        EXPECT_FALSE(bindings.set(bad));
    }
    EXPECT_EQ(bindings.controls(), controls());
    // A control may have no keys at all, and W may go to the door in the same step because forward
    // no longer holds it.
    EXPECT_EQ(bindings.problem(with([](auto& c) { c[0].keys = {}; c[4].keys = {Key::W}; })), std::nullopt);
}

TEST_F(Bindings, ACapturedKeyGoesToTheAskerNotTheGame) {
    // Capturing lasts for one key: the press ends it, and takeCaptured hands that key over once
    // and is then empty.
    bindings.capture(true);
    bindings.press(Key::I, input);
    // Begins a frame so that a press passed on by mistake would show in input.
    input.beginFrame();
    EXPECT_FALSE(input.key(Key::I));
    EXPECT_FALSE(bindings.capturing());
    EXPECT_EQ(bindings.takeCaptured(), Key::I);
    EXPECT_EQ(bindings.takeCaptured(), std::nullopt);
    bindings.release(Key::I, input);  // its release reaches nothing either
    bindings.capture(true);
    // Escape cannot be bound, yet it is captured like other keys, so the asker hears of it and the
    // game does not.
    bindings.tap(Key::Escape, input);
    input.beginFrame();
    EXPECT_FALSE(input.keyDown(Key::Escape));
    EXPECT_EQ(bindings.takeCaptured(), Key::Escape);
}

TEST_F(Bindings, SticksTriggersAndButtonsPressTheKeysOfTheirControlsAndTheMenus) {
    using eng::PadButton;
    struct Case {
        const char* what;
        std::function<void(eng::PadState&)> set;
        std::vector<Key> keys;
    };
    // Negative y is up on the stick, so {-0.8, -0.9} holds W and A. A drift of 0.3 or a trigger at
    // 0.1 presses nothing, while a trigger at 0.6 does. Some buttons also serve the menus: A gives
    // Enter besides the handbrake's Space, B and Start both give Escape, and Back gives Tab.
    const std::vector<Case> cases = {
        {"resting", [](eng::PadState&) {}, {}},
        {"stick drift", [](eng::PadState& p) { p.leftStick = {0.2f, -0.3f}; }, {}},
        {"stick up and left", [](eng::PadState& p) { p.leftStick = {-0.8f, -0.9f}; }, {Key::W, Key::A}},
        {"throttle and d-pad up", [](eng::PadState& p) { p.rightTrigger = 1; p[PadButton::DpadUp] = true; }, {Key::W}},
        {"brake", [](eng::PadState& p) { p.leftTrigger = 0.6f; }, {Key::S}},
        {"light brake", [](eng::PadState& p) { p.leftTrigger = 0.1f; }, {}},
        {"handbrake, door", [](eng::PadState& p) { p[PadButton::A] = p[PadButton::X] = true; },
         {Key::Space, Key::Enter, Key::E}},
        {"back and start", [](eng::PadState& p) { p[PadButton::B] = p[PadButton::Start] = true; }, {Key::Escape}},
        {"menu's next", [](eng::PadState& p) { p[PadButton::Back] = true; }, {Key::Tab}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::PadState pad;
        c.set(pad);
        bindings.pads({pad}, input);
        input.beginFrame();
        std::vector<Key> held;
        // Only these keys are looked at, and in this order, so the expected lists must follow it:
        // Space, Enter, E.
        for (Key k : {Key::W, Key::S, Key::A, Key::Space, Key::Enter, Key::E, Key::Escape, Key::Tab})
            if (input.key(k)) held.push_back(k);
        EXPECT_EQ(held, c.keys);
        // With no pads left, whatever they held is released, and the next case starts clean.
        bindings.pads({}, input);
        input.beginFrame();
    }
}

TEST_F(Bindings, APadInputMovedToAnotherControlPressesThatOne) {
    // Both controls change in one set: the right trigger leaves forward as the door takes it, so
    // at no point is it on two controls.
    auto c = controls();
    c[0].pad = {P::DpadUp, P::StickUp};
    c[4].pad = {P::X, P::RightTrigger};
    ASSERT_TRUE(bindings.set(c));
    eng::PadState pad;
    pad.rightTrigger = 1;
    bindings.pads({pad}, input);
    input.beginFrame();
    EXPECT_TRUE(input.key(Key::E));
    EXPECT_FALSE(input.key(Key::W));
}

// A stick's direction or a trigger drives in proportion only on its own control: moved to another
// (or to none) it must not still steer through the axes that the driving reads.
TEST_F(Bindings, PadAxesDriveOnlyWhileTheirInputsStayOnTheirOwnControls) {
    eng::PadState pad;
    pad.leftStick = {-1, -1};
    pad.rightTrigger = 1;
    // No frame is begun in this test: axes can be read as soon as pads returns.
    bindings.pads({pad}, input);
    EXPECT_LT(input.axis(eng::Axis::LeftStickX), -0.9f);
    EXPECT_LT(input.axis(eng::Axis::LeftStickY), -0.9f);
    EXPECT_GT(input.axis(eng::Axis::RightTrigger), 0.9f);

    auto c = controls();
    c[2].pad = {P::DpadLeft};              // the stick's left given away
    c[0].pad = {P::DpadUp, P::StickUp};    // the right trigger given away
    c[4].pad = {P::X, P::RightTrigger};    // ...to the door
    ASSERT_TRUE(bindings.set(c));
    // The pad has not moved; the same state is passed again so that the axes are worked out under
    // the new bindings.
    bindings.pads({pad}, input);
    // Exactly zero although the stick is still pushed fully left, since StickLeft is now on no
    // control. RightTrigger reads zero for another reason: it sits on the door.
    EXPECT_EQ(input.axis(eng::Axis::LeftStickX), 0);
    EXPECT_LT(input.axis(eng::Axis::LeftStickY), -0.9f) << "stick up stayed on forward";
    EXPECT_EQ(input.axis(eng::Axis::RightTrigger), 0);
    // The two halves of an axis are judged apart: StickRight is still on the right control, so
    // positive x passes while negative x does not.
    pad.leftStick = {1, 0};  // the other half of the same stick is still its own
    bindings.pads({pad}, input);
    EXPECT_GT(input.axis(eng::Axis::LeftStickX), 0.9f);
}

TEST(KeyNames, LabelsAndFileNames) {
    EXPECT_EQ(eng::keyLabel(Key::E), "E");
    EXPECT_EQ(eng::keyLabel(Key::Up), "Up");
    EXPECT_EQ(eng::keyLabel(Key::Space), "Space");
    EXPECT_EQ(eng::keyLabel(Key::LeftCtrl), "Left Ctrl");
    EXPECT_EQ(eng::keyLabel(Key::Num7), "7");
    // Every pad input up to Count must come back from its own name, so a new one without a
    // distinct name fails here.
    for (size_t i = 0; i < static_cast<size_t>(P::Count); ++i)
        EXPECT_EQ(eng::padInputFromName(eng::padInputName(static_cast<P>(i))), static_cast<P>(i));
    EXPECT_EQ(eng::padInputFromName("trigger"), std::nullopt);
    EXPECT_EQ(eng::padInputLabel(P::DpadUp), "D-pad up");
}

}  // namespace
