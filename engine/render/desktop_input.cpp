/*
 * Turns SDL events into engine input. Keys go to KeyBindings at once, the mouse drives the shared
 * UiPointer, and each finger drives a pointer of its own. Pad events only update a stored
 * PadState, and endEvents hands all of those to KeyBindings together, so it has to run after the
 * frame's last handle call.
 */
#include "engine/render/desktop_input.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/render/key_bindings.h"

namespace eng {

namespace {

// The three ranges need Key to list its letters, digits and function keys in the same unbroken
// order as SDL: SDLK_c is two past SDLK_a and so becomes Key::A + 2. Keys not covered give
// nullopt, which handle ignores.
std::optional<Key> keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

// Buttons without a counterpart here, such as the shoulders, give nullopt and leave the pad's
// state alone.
std::optional<PadButton> padButtonOf(uint8_t b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return std::nullopt;
    }
}

// SDL's axes run from -32768 to 32767, so full positive is exactly 1 while full negative falls a
// hair below -1. Triggers start at 0 and give 0 to 1.
float axisValue(int16_t v) { return static_cast<float>(v) / 32767.0f; }

}  // namespace

// Has to run before SDL shuts its controller subsystem down, which frees the controllers these
// pointers name.
DesktopInput::~DesktopInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.first);
}

void DesktopInput::handle(const SDL_Event& e, Engine& engine, UiPointer& pointer, const std::function<UiView()>& view) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events marked as repeats; the bindings get only
            // the first press and the release.
            if (e.key.repeat) return;
            if (auto k = keyOf(e.key.keysym.sym)) {
                KeyBindings& bindings = engine.service<KeyBindings>();
                e.type == SDL_KEYDOWN ? bindings.press(*k, engine.input()) : bindings.release(*k, engine.input());
            }
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const UiView v = view();
            const glm::vec2 p = glm::vec2(e.tfinger.x, e.tfinger.y) * v.window;  // given as fractions
            // The index operator creates the finger's pointer on its first touch; the entry then
            // lives until the finger lifts.
            if (e.type == SDL_FINGERDOWN) return fingers_[e.tfinger.fingerId].down(v, p);
            const auto it = fingers_.find(e.tfinger.fingerId);
            // A motion or lift with no recorded touch is dropped rather than starting a pointer
            // halfway through a gesture.
            if (it == fingers_.end()) return;
            if (e.type == SDL_FINGERMOTION) return it->second.move(v, p);
            it->second.up(v, p);
            fingers_.erase(it);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // the first finger, already a pointer
            const glm::vec2 p(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            const UiView v = view();
            // In a window 720 high, a mouse at y 100 is stored as 620. The UI pointer below takes
            // the unflipped point.
            engine.input().setPointer({p.x, v.window.y - p.y});  // the model's pointer has +Y up
            pointer.move(v, p);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
            const glm::vec2 p(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            e.type == SDL_MOUSEBUTTONDOWN ? pointer.down(view(), p) : pointer.up(view(), p);
            return;
        }
        case SDL_MOUSEWHEEL: {
            // The mouse position is asked of SDL, so that the scroll goes to whatever lies under
            // the cursor.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // SDL marks a reversed scroll direction instead of undoing it: a flipped y of -1
            // becomes 1 here.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pointer.wheel(view(), {static_cast<float>(x), static_cast<float>(y)},
                          flip * glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, while in the other pad events it is the
            // joystick instance id. The map is keyed by instance id, so that has to be read from
            // the opened controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                if (!pads_.count(id)) pads_[id] = {c, PadState{}};
                spdlog::info("gamepad connected: {}", SDL_GameControllerName(c));
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                // Closed before the erase, which destroys the stored pointer. The pad's held
                // buttons go with the entry, so endEvents stops passing them on.
                SDL_GameControllerClose(it->second.first);
                pads_.erase(it);
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
                if (auto b = padButtonOf(e.cbutton.button)) it->second.second[*b] = e.type == SDL_CONTROLLERBUTTONDOWN;
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = pads_.find(e.caxis.which); it != pads_.end()) {
                PadState& s = it->second.second;
                const float v = axisValue(e.caxis.value);
                // The right stick's axes fall to the default and are ignored.
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX: s.leftStick.x = v; break;
                    case SDL_CONTROLLER_AXIS_LEFTY: s.leftStick.y = v; break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: s.leftTrigger = v; break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: s.rightTrigger = v; break;
                    default: break;
                }
            }
            return;
        default: return;
    }
}

void DesktopInput::endEvents(Engine& engine) {
    // Copied in order of instance id, as the map sorts them. With no pad connected, an empty list
    // is still passed on.
    std::vector<PadState> pads;
    for (const auto& [id, pad] : pads_) pads.push_back(pad.second);
    engine.service<KeyBindings>().pads(pads, engine.input());
}

}  // namespace eng
