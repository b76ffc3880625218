#pragma once
// Dear ImGui on the window: the game's UI model drawn into its background draw list (images with
// sprites and fills, texts in a proper font, buttons with their hover, pressed and disabled looks,
// sliders and scrollbars), and the debug overlay on top.

#include <string>
#include <vector>

#include "engine/render/textures.h"
#include "engine/render/ui_pointer.h"
#include "engine/render/ui_view.h"

struct ImFont;
struct ImVec2;
union SDL_Event;

namespace eng {

class Window;

class UiDrawer {
public:
    UiDrawer(Window& window, TextureCache& textures);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    // True when the overlay wants the event (typing into it, dragging it).
    bool handle(const SDL_Event& e);
    void beginFrame();
    // `focused`: the button the keyboard or gamepad would press, outlined.
    void draw(const UiView& view, const UiPointer& pointer, const Button* focused);
    // Lines of text in a small window at the top left.
    void overlay(const std::vector<std::string>& lines);
    void endFrame();

private:
    void drawImage(const UiElement& e, const UiPointer& pointer);
    void drawText(const UiElement& e);
    void drawSlider(const UiElement& e, bool hovered);
    void drawScrollbar(const UiElement& e, bool hovered);
    void drawShapes(const UiElement& e);

    TextureCache& textures_;
    ImFont* font_ = nullptr;  // the game's; the overlay keeps ImGui's own
    // Kept between frames, so that drawing the same UI again allocates nothing.
    struct Row {
        const char *begin, *end;
        float width;
    };
    std::vector<Row> rows_;               // of the text being drawn
    std::vector<glm::vec2> outline_;      // of the image being drawn
    std::vector<ImVec2> corners_;         // of the shape being drawn, in window pixels
};

}  // namespace eng
