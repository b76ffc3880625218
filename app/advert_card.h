#pragma once
// The house network's adverts in the window: a full-screen card over the game while one shows,
// with what it is and its countdown. An interstitial gets its close button once its wait is over;
// a rewarded advert counts down to its reward and can be skipped, which closes it without one.
// Drawn with Dear ImGui, whose window takes the pointer and keys from the game while it shows.

#include <glm/glm.hpp>

namespace eng {
class Engine;
}

namespace app {

class AdvertCards {
public:
    // Makes the engine's house networks interactive: the window counts their cards down and the
    // player closes them.
    explicit AdvertCards(eng::Engine& engine);
    // Real seconds, paused game or not: an advert runs on the clock on the wall.
    void tick(float seconds);
    // Inside an ImGui frame.
    void draw(glm::vec2 window);
    bool showing() const;
    // The keyboard's or gamepad's close or skip, as the card's button: Enter, Escape or the back key.
    void closeShown();

private:
    eng::Engine& engine_;
};

}  // namespace app
