/*
 * Works out UI rectangles on demand: layoutRect() climbs from an object to the nearest canvas,
 * then applies each element's anchors on the way back down. Nothing is cached, so each call
 * repeats the climb.
 */
#include "engine/ui/layout.h"

namespace eng {

Rect RectTransform::rectIn(const Rect& parent) const {
    const glm::vec2 lo = parent.min + parent.size() * anchorMin;
    const glm::vec2 hi = parent.min + parent.size() * anchorMax;
    const glm::vec2 size = hi - lo + sizeDelta;
    // Across a parent 200 wide starting at 0, with both anchors and the pivot at 0.5, sizeDelta
    // 100 and offset 10: lo and hi are 100, so min is 100 + 10 - 50 = 60 and max is 160.
    const glm::vec2 min = glm::mix(lo, hi, pivot) + anchoredPosition - size * pivot;
    return {min, min + size};
}

Rect RectTransform::rect() const {
    return layoutRect(&gameObject());
}

Rect layoutRect(const GameObject* object) {
    if (!object) return {};
    // A canvas is always a root of layout, even below another canvas.
    if (const auto* canvas = object->getComponent<Canvas>()) return canvas->rect();
    const Rect parent = layoutRect(object->parent());
    const auto* rt = object->getComponent<RectTransform>();
    return rt ? rt->rectIn(parent) : parent;
}

ENG_REGISTER(Canvas) {
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("sortingOrder", &Canvas::sortingOrder);
}

ENG_REGISTER(RectTransform) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace eng
