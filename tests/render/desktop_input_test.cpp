// Touches from SDL's events, without a display: each finger is a pointer of its own, so two
// buttons can be held at once, and the mouse events SDL makes up from a touch press nothing twice.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/render/desktop_input.h"

namespace {

using eng::GameObject;

class Touches : public ::testing::Test {
protected:
    eng::Engine engine;
    GameObject& canvas = engine.createObject("Canvas");
    eng::DesktopInput input;
    eng::UiPointer mouse;

    void SetUp() override { canvas.addComponent<eng::Canvas>(); }  // 1920 x 1080, drawn 1:1
    eng::Button& button(const char* name, glm::vec2 anchor) {
        GameObject& o = engine.createObject(name, &canvas);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = {200, 200};
        o.addComponent<eng::Image>();
        return o.addComponent<eng::Button>();
    }
    void send(const SDL_Event& e) {
        input.handle(e, engine, mouse, [&] { return eng::layoutUi(engine, {1920, 1080}); });
    }
    void finger(uint32_t type, SDL_FingerID id, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x;
        e.tfinger.y = 1 - at.y;  // anchors are from the bottom, touches from the top
        send(e);
    }
};

TEST_F(Touches, EachFingerHoldsItsOwnButton) {
    eng::Button& left = button("Left", {0.1f, 0.2f});
    eng::Button& gas = button("Gas", {0.9f, 0.2f});
    finger(SDL_FINGERDOWN, 1, {0.9f, 0.2f});
    finger(SDL_FINGERDOWN, 2, {0.1f, 0.2f});
    EXPECT_TRUE(gas.held());
    EXPECT_TRUE(left.held());
    finger(SDL_FINGERMOTION, 2, {0.11f, 0.21f});
    finger(SDL_FINGERUP, 2, {0.11f, 0.21f});
    EXPECT_TRUE(gas.held()) << "the other thumb is still down";
    EXPECT_FALSE(left.held());

    // SDL's mouse copy of a touch goes nowhere: the finger has pressed already.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.x = 192;
    e.button.y = 864;
    send(e);
    EXPECT_FALSE(left.held());
    finger(SDL_FINGERUP, 1, {0.9f, 0.2f});
    EXPECT_FALSE(gas.held());
    finger(SDL_FINGERUP, 1, {0.9f, 0.2f});  // an up without its down changes nothing
}

}  // namespace
