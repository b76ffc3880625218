#pragma once
// Rectangle layout of the UI: a canvas is the root of a UI tree, and every element's rectangle
// follows from its parent's through anchors, pivot, size and offset.

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

namespace eng {

// Canvas units, +Y up, origin at the canvas's lower-left corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
};

class Canvas : public Behaviour {
    ENG_COMPONENT(Canvas)
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};  // the size the layout is designed at
    int32_t sortingOrder = 0;                         // higher canvases are drawn over lower ones

    Rect rect() const { return {glm::vec2(0.0f), referenceResolution}; }
};

class RectTransform : public Component {
    ENG_COMPONENT(RectTransform)
public:
    // Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};       // size beyond the distance between the anchors
    glm::vec2 anchoredPosition{0.0f};  // pivot relative to the anchors' reference point

    // This element's rectangle inside a parent rectangle.
    Rect rectIn(const Rect& parent) const;
    // Inside the parent's rectangle, up to the canvas at the root of the tree.
    Rect rect() const;
};

// The rectangle an object lays its children out in: a canvas's own, an element's rectangle, or,
// for a plain object, its parent's passed through. Outside any canvas: an empty rectangle.
Rect layoutRect(const GameObject* object);

// Where an element's pivot is drawn, in its canvas's units: its laid-out place moved and scaled by
// its parents' transforms and moved by its own, as the window draws it. A scroll view moves its
// content by the content's layout and transform, so this, not the transform's position, is where
// an item of a scrolling strip is seen.
glm::vec2 drawnPivot(const GameObject& object);

}  // namespace eng
