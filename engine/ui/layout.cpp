#include "engine/ui/layout.h"

#include "engine/core/gameobject.h"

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

namespace {

glm::vec2 pivotOf(const GameObject& o, const Rect& r) {
    const auto* rt = o.getComponent<RectTransform>();
    return r.min + r.size() * (rt ? rt->pivot : glm::vec2(0.5f));
}

// Where a point of `o`'s layout lands in its canvas: each transform moves its element and scales
// it about its pivot, and everything inside it with it.
glm::vec2 drawnPoint(const GameObject* o, glm::vec2 p) {
    if (!o || o->getComponent<Canvas>()) return p;
    const glm::vec2 at = pivotOf(*o, layoutRect(o));
    const Transform& t = o->transform();
    return drawnPoint(o->parent(), at + glm::vec2(t.localPosition()) + (p - at) * glm::vec2(t.localScale()));
}

}  // namespace

glm::vec2 drawnPivot(const GameObject& object) { return drawnPoint(&object, pivotOf(object, layoutRect(&object))); }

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
