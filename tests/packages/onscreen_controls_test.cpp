// The vehicle package's on-screen controls worked through the UI pointer, as the window's mouse
// or a finger works them: the touch scheme's held buttons and the steering wheel with its pedals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/ui_pointer.h"
#include "packages/vehicle/driving_controls.h"
#include "packages/vehicle/onscreen_controls.h"

namespace {

using eng::GameObject;
using pkg::DriveButton;
using pkg::DrivingControls;

class OnScreenControls : public ::testing::Test {
protected:
    eng::Engine engine;
    GameObject& canvas = engine.createObject("Controls");
    GameObject& touch = engine.createObject("Touch", &canvas);
    GameObject& wheelScheme = engine.createObject("Wheel", &canvas);
    eng::UiPointer pointer;
    const glm::vec2 window{1920, 1080};  // canvas units are pixels

    void SetUp() override {
        canvas.setActive(false);
        canvas.addComponent<eng::Canvas>();
        auto& controls = canvas.addComponent<DrivingControls>();
        controls.schemes = {&touch, nullptr, &wheelScheme};
        using A = DriveButton::Action;
        button(touch, "Left", {0.1f, 0.2f}, A::Left);
        button(touch, "Right", {0.25f, 0.2f}, A::Right);
        button(touch, "Reverse", {0.75f, 0.2f}, A::Reverse);
        button(touch, "Throttle", {0.9f, 0.2f}, A::Throttle);
        GameObject& w = element(wheelScheme, "SteeringWheel", {0.2f, 0.3f}, {400, 400});
        w.addComponent<eng::Image>();
        dial = &w.addComponent<eng::Dial>();
        dial->maxAngle = 180;
        w.addComponent<pkg::SteeringWheel>();
        button(wheelScheme, "Brake", {0.75f, 0.2f}, A::Reverse);
        button(wheelScheme, "Gas", {0.9f, 0.2f}, A::Throttle);
        DrivingControls::selectScheme(pkg::kTouchButtons);
        canvas.setActive(true);
    }
    void TearDown() override { DrivingControls::selectScheme(pkg::kTouchButtons); }

    GameObject& element(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size) {
        GameObject& o = engine.createObject(name, &parent);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = size;
        return o;
    }
    void button(GameObject& parent, const std::string& name, glm::vec2 anchor, DriveButton::Action action) {
        GameObject& o = element(parent, name, anchor, {150, 150});
        o.addComponent<eng::Image>();
        o.addComponent<eng::Button>();
        o.addComponent<DriveButton>().action = action;
    }
    eng::UiElement laidOut(const std::string& name) {
        view = eng::layoutUi(engine, window);
        for (const auto& e : view.elements)
            if (e.object->name() == name) return e;
        throw std::runtime_error("not shown: " + name);
    }
    void down(const std::string& name) { pointer.down(view, laidOut(name).centre()); }
    pkg::DriveInput asked() {
        return pkg::VehicleController::readInput(engine.input(), pkg::onScreenInput(engine)).total();
    }

    eng::Dial* dial = nullptr;
    eng::UiView view;
};

TEST_F(OnScreenControls, TouchButtonsDriveWhileHeld) {
    struct Case {
        const char* button;
        float throttle, steer;
    };
    for (const Case& c : {Case{"Throttle", 1, 0}, Case{"Reverse", -1, 0}, Case{"Left", 0, -1}, Case{"Right", 0, 1}}) {
        down(c.button);
        engine.frame(1 / 60.f);
        EXPECT_EQ(asked().throttle, c.throttle) << c.button;
        EXPECT_EQ(asked().steer, c.steer) << c.button;
        // Let go off the button, as a thumb slides away: it stops all the same.
        pointer.up(view, {0, 0});
        EXPECT_EQ(asked().throttle, 0) << c.button;
        EXPECT_EQ(asked().steer, 0) << c.button;
    }
}

TEST_F(OnScreenControls, TheKeysAndTheScreenAddUpWithinFullInput) {
    down("Right");
    engine.input().pressKey(eng::Key::D);
    engine.frame(1 / 60.f);
    EXPECT_EQ(asked().steer, 1);
    engine.input().releaseKey(eng::Key::D);
    engine.input().pressKey(eng::Key::A);
    engine.frame(1 / 60.f);
    EXPECT_EQ(asked().steer, 0);
}

TEST_F(OnScreenControls, OnlyTheSelectedSchemeIsShownAndAsks) {
    down("Throttle");
    EXPECT_EQ(asked().throttle, 1);
    // Switching the scheme under a held button lets go of it.
    DrivingControls::selectScheme(pkg::kSteeringWheel);
    engine.frame(1 / 60.f);
    EXPECT_EQ(asked().throttle, 0);
    EXPECT_THROW(laidOut("Throttle"), std::runtime_error);
    pointer.up(view, {0, 0});
    down("Gas");
    EXPECT_EQ(asked().throttle, 1);
    pointer.up(view, {0, 0});
    down("Brake");
    EXPECT_EQ(asked().throttle, -1);
    pointer.up(view, {0, 0});
    canvas.setActive(false);  // the tractor left: nothing on screen, nothing asked
    EXPECT_EQ(asked().throttle, 0);
}

TEST_F(OnScreenControls, TheWheelTurnsWithThePointerAndCentresWhenLetGo) {
    DrivingControls::selectScheme(pkg::kSteeringWheel);
    engine.frame(1 / 60.f);
    const glm::vec2 c = laidOut("SteeringWheel").centre();
    // The pointer on a circle round the wheel's centre, at `degrees` clockwise from the top.
    const auto at = [&](float degrees) {
        const float a = glm::radians(degrees);
        return c + 150.0f * glm::vec2(std::sin(a), -std::cos(a));
    };
    float now = 0;
    const auto sweep = [&](float to) {
        for (; std::abs(to - now) > 0.5f; now += std::clamp(to - now, -10.0f, 10.0f)) pointer.move(view, at(now));
        pointer.move(view, at(now = to));
    };
    pointer.down(view, at(0));
    EXPECT_EQ(dial->angle(), 0) << "taking hold does not turn it";
    sweep(90);
    EXPECT_NEAR(dial->angle(), 90, 1e-3f);
    EXPECT_NEAR(asked().steer, 0.5f, 1e-4f);
    sweep(170);
    sweep(190);  // past the bottom, still the same way round
    EXPECT_NEAR(dial->angle(), 180, 1e-3f) << "held at its lock";
    sweep(100);  // back at once from the lock, not from where the pointer went
    EXPECT_NEAR(dial->angle(), 90, 1e-3f);
    sweep(-200);  // all the way back and on to the left
    EXPECT_NEAR(dial->angle(), -180, 1e-3f) << "the other lock";
    sweep(-110);
    EXPECT_NEAR(dial->angle(), -90, 1e-3f);
    EXPECT_NEAR(asked().steer, -0.5f, 1e-4f);
    engine.frame(1 / 60.f);
    EXPECT_NEAR(dial->angle(), -90, 1e-3f) << "held: stays";
    pointer.up(view, at(0));
    engine.frame(0.125f);  // 360 degrees a second back to the centre
    EXPECT_NEAR(dial->angle(), -45, 1e-3f);
    engine.frame(1);
    EXPECT_EQ(dial->angle(), 0);
}

}  // namespace
