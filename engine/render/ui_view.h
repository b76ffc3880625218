#pragma once
// The UI as a window shows it: every active object under a running canvas with its rectangle in
// window pixels, back to front (canvases by sorting order, then depth first in scene order).
// Drawing and the pointer both work from this list, so what is hit is what is seen.

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/button.h"
#include "engine/ui/dial.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/shapes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace eng {

class Engine;

struct UiElement {
    GameObject* object;
    glm::vec2 min, max;  // window pixels, origin at the top left, +Y down
    float scale;         // pixels per canvas unit
    int parent;          // the nearest enclosing element of the same canvas, -1 for the canvas itself
    float turn = 0;      // degrees clockwise its image is drawn turned by: a dial's angle, less the
                         // object's own Z rotation (counter-clockwise, as a 3D turn about +Z looks)
    // Those of its components that are running; null otherwise.
    Image* image = nullptr;
    Text* text = nullptr;
    Outline* outline = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    Scrollbar* scrollbar = nullptr;
    Dial* dial = nullptr;
    ScrollView* scrollView = nullptr;
    UiShapes* shapes = nullptr;
    // What of it can be seen and hit: inside every enclosing scroll view's viewport.
    glm::vec2 clipMin{-1e9f}, clipMax{1e9f};

    bool contains(glm::vec2 p) const {
        const glm::vec2 lo = glm::max(min, clipMin), hi = glm::min(max, clipMax);
        return p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y;
    }
    bool clipped() const { return clipMin.x > -1e9f; }
    bool isControl() const { return button || slider || scrollbar || dial; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

struct UiView {
    glm::vec2 window{0.0f};
    std::vector<UiElement> elements;

    // The top-most element under `p` that catches the pointer (an image or a control); -1 if none.
    int hit(glm::vec2 p) const;
    // The control an element belongs to: itself or its nearest enclosing control; -1 if none.
    int controlOf(int element) const;
    // The top-most scroll view whose viewport holds `p`; -1 if none.
    int scrollViewAt(glm::vec2 p) const;
    // The scroll view an element lies in, or is; -1 if none.
    int scrollViewOf(int element) const;
};

// Pixels per canvas unit: the whole reference resolution fits in the window, and the canvas
// grows along the other axis, so that anchored elements follow the window's edges at any ratio.
float canvasScale(glm::vec2 reference, glm::vec2 window);

UiView layoutUi(Engine& engine, glm::vec2 window);

}  // namespace eng
