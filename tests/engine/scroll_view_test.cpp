// The scroll view worked by the pointer as the window's mouse works it: its content follows the
// scrollbar, the wheel and a drag move it, and what lies outside the viewport can be neither seen
// nor pressed.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/ui_pointer.h"

namespace {

using eng::GameObject;

// The far end of the level buttons' bindings.
class StripProbe : public eng::Behaviour {
    ENG_COMPONENT(StripProbe)
public:
    std::vector<std::string> calls;
    void Up() { calls.push_back("up"); }
    void Click() { calls.push_back("click"); }
};

ENG_REGISTER(StripProbe) {
    t.handler("Up", &StripProbe::Up);
    t.handler("Click", &StripProbe::Click);
}

// A 600-unit strip in the middle of a 1920 x 1080 canvas (drawn 1:1), ten 100-unit level buttons
// side by side in its content, so the content reaches 400 units past it.
class Strip : public ::testing::Test {
protected:
    eng::Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    StripProbe& probe = engine.createObject("Probe").addComponent<StripProbe>();
    GameObject* strip = nullptr;
    GameObject* content = nullptr;
    eng::Scrollbar* bar = nullptr;
    eng::ScrollView* scroll = nullptr;
    eng::UiPointer pointer;
    eng::UiView view;

    void SetUp() override {
        canvas.addComponent<eng::Canvas>();
        strip = &element(canvas, "Strip", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200}, {0, 0});
        bar = &strip->addComponent<eng::Scrollbar>();
        content = &element(*strip, "Content", {0, 0}, {0, 1}, {100, 0}, {0, 0});
        content->getComponent<eng::RectTransform>()->pivot = {0, 0.5f};  // left-anchored, as tall as the strip
        for (int i = 0; i < 10; ++i) {
            GameObject& b = element(*content, "L" + std::to_string(i), {0, 0.5f}, {0, 0.5f}, {100, 100},
                                    {50.0f + 100.0f * static_cast<float>(i), 0});
            b.addComponent<eng::Image>();
            auto& button = b.addComponent<eng::Button>();
            const auto bind = [&](eng::EventList& l, const char* h) {
                l.bindings.push_back({&probe.gameObject(), &StripProbe::staticType(), StripProbe::staticType().handler(h), {}, {}});
            };
            bind(button.onPointerUp, "Up");
            bind(button.onClick, "Click");
        }
        scroll = &strip->addComponent<eng::ScrollView>();
        scroll->content = content;
        scroll->scrollbar = bar;
        frame();
    }

    GameObject& element(GameObject& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 size, glm::vec2 position) {
        GameObject& o = engine.createObject(name, &parent);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return o;
    }
    void frame() {
        engine.frame(1 / 60.f);
        view = eng::layoutUi(engine, {1920, 1080});
    }
    const eng::UiElement& laidOut(const std::string& name) {
        for (const auto& e : view.elements)
            if (e.object->name() == name) return e;
        throw std::runtime_error("not laid out: " + name);
    }
};

TEST_F(Strip, TheContentFollowsTheScrollbar) {
    EXPECT_FLOAT_EQ(scroll->overflow(), 400);
    EXPECT_FLOAT_EQ(bar->size(), 0.6f) << "the handle shows the part in view";
    const float left = 1920 / 2 - 300;
    struct Case {
        float value, firstButtonLeft;
    };
    for (const Case& c : {Case{0, left}, Case{0.5f, left - 200}, Case{1, left - 400}}) {
        bar->setValue(c.value);
        frame();
        EXPECT_FLOAT_EQ(laidOut("L0").min.x, c.firstButtonLeft) << c.value;
    }
    EXPECT_FLOAT_EQ(laidOut("L9").max.x, left + 600) << "at the end, the last one ends with the strip";
}

// Game code scrolls by moving the content's transform (the level strip opens on the highest
// unlocked level): the strip shows it there, within the content's reach, until the bar moves.
TEST_F(Strip, AContentMovedByItsTransformIsShownThereWithinReach) {
    const float left = 1920 / 2 - 300;
    const auto moveTo = [&](float x) {
        content->transform().setLocalPosition({x, 0, 0});
        frame();
        return laidOut("L0").min.x;
    };
    struct Case {
        float moved, firstButtonLeft;
    };
    for (const Case& c : {Case{-250, left - 250}, Case{-900, left - 400}, Case{100, left}})
        EXPECT_FLOAT_EQ(moveTo(c.moved), c.firstButtonLeft) << c.moved;
    EXPECT_FLOAT_EQ(bar->value(), 0);

    moveTo(-250);
    bar->setValue(0);  // a reset to where the bar already is changes nothing
    frame();
    EXPECT_FLOAT_EQ(laidOut("L0").min.x, left - 250);

    pointer.wheel(view, laidOut("Strip").centre(), {0, -1});  // on from where it is shown
    frame();
    EXPECT_FLOAT_EQ(bar->value(), (250.0f + 120) / 400);
    EXPECT_FLOAT_EQ(laidOut("L0").min.x, left - 370);

    moveTo(-100);
    bar->setValue(0.5f);  // the bar moved: it alone places the content
    frame();
    EXPECT_FLOAT_EQ(laidOut("L0").min.x, left - 200);
    EXPECT_EQ(content->transform().localPosition(), glm::vec3(0));
}

TEST_F(Strip, TheWheelAndADragScrollItAndOnlyATapClicks) {
    const glm::vec2 centre = laidOut("Strip").centre() + glm::vec2(50, 0);  // the middle of L3
    pointer.wheel(view, centre, {0, -1});  // a notch towards the player: on along the strip
    EXPECT_FLOAT_EQ(bar->value(), 120.0f / 400);
    pointer.wheel(view, {10, 10}, {0, -1});
    EXPECT_FLOAT_EQ(bar->value(), 120.0f / 400) << "not over the strip";
    pointer.wheel(view, centre, {0, 5});
    EXPECT_FLOAT_EQ(bar->value(), 0);

    frame();
    pointer.down(view, centre);
    pointer.move(view, centre - glm::vec2(5, 0));
    pointer.up(view, centre - glm::vec2(5, 0));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"up", "click"})) << "a tap that wobbles still clicks";
    probe.calls.clear();

    pointer.down(view, centre);
    for (float dx = 20; dx <= 200; dx += 20) pointer.move(view, centre - glm::vec2(dx, 0));
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "the content stays under the pointer";
    pointer.up(view, centre - glm::vec2(200, 0));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"up"})) << "a drag is no click";
}

TEST_F(Strip, WhatLiesOutsideTheStripIsNotPressed) {
    const eng::UiElement& last = laidOut("L9");  // beyond the strip's right end
    EXPECT_GT(last.min.x, laidOut("Strip").max.x);
    EXPECT_EQ(view.hit(last.centre()), -1);
    bar->setValue(1);
    frame();
    pointer.down(view, laidOut("L9").centre());
    pointer.up(view, laidOut("L9").centre());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"up", "click"}));
}

}  // namespace
