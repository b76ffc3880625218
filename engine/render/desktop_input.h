#pragma once
// The desktop's devices into the engine: keys and pads through the key bindings into the input
// model, the mouse into the pointer, each finger on a touch screen into a pointer of its own (a
// thumb on the throttle while the other steers), gamepads opened and closed as they come and go.

#include <functional>
#include <cstdint>
#include <map>

#include "engine/render/gamepad_map.h"
#include "engine/render/ui_pointer.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class Engine;

class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // `view` lays the UI out as it is now, for the pointer to hit-test.
    void handle(const SDL_Event& e, Engine& engine, UiPointer& pointer, const std::function<UiView()>& view);
    // After the frame's events: what the pads hold, into the key bindings.
    void endEvents(Engine& engine);
    size_t pads() const { return pads_.size(); }

private:
    std::map<int, std::pair<_SDL_GameController*, PadState>> pads_;  // by joystick instance
    std::map<int64_t, UiPointer> fingers_;                            // by touch finger, while down
};

}  // namespace eng
