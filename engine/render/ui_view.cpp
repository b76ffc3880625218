#include "engine/render/ui_view.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

namespace {

template <class T>
T* running(const GameObject& o) {
    T* t = o.getComponent<T>();
    return t && t->isActiveAndEnabled() ? t : nullptr;
}

void findCanvases(GameObject& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = running<Canvas>(o)) out.push_back(c);
    for (auto& child : o.children()) findCanvases(*child, out);
}

// Where a laid-out element's own units land in the window: window = origin + local * scale (per
// axis, +Y flipped). Each element's transform moves and scales it and everything inside it, about
// its pivot, as tweens and game code do.
struct Placement {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 operator()(glm::vec2 p) const { return origin + p * scale; }
};

struct Builder {
    UiView& view;

    void add(GameObject& o, const Rect& rect, const Placement& outer, glm::vec2 pivot, int parent) {
        const Transform& t = o.transform();
        const glm::vec2 s = glm::vec2(t.localScale());
        if (s.x == 0 || s.y == 0) return;  // shrunk to nothing: neither seen nor hit
        // The pivot stays where it was laid out; the offset and the scale act about it.
        const glm::vec2 at = rect.min + rect.size() * pivot;
        const Placement self{outer(at + glm::vec2(t.localPosition()) - at * s), outer.scale * s};
        const glm::vec2 a = self({rect.min.x, rect.max.y}), b = self({rect.max.x, rect.min.y});
        UiElement e{&o, glm::min(a, b), glm::max(a, b), std::abs(self.scale.x), parent};
        if (parent >= 0) {
            const UiElement& up = view.elements[static_cast<size_t>(parent)];
            e.clipMin = up.clipMin;
            e.clipMax = up.clipMax;
            if (up.scrollView) {
                e.clipMin = glm::max(e.clipMin, up.min);
                e.clipMax = glm::min(e.clipMax, up.max);
            }
        }
        e.image = running<Image>(o);
        e.text = running<Text>(o);
        e.outline = running<Outline>(o);
        e.button = running<Button>(o);
        e.slider = running<Slider>(o);
        e.scrollbar = running<Scrollbar>(o);
        e.dial = running<Dial>(o);
        e.scrollView = running<ScrollView>(o);
        e.shapes = running<UiShapes>(o);
        e.turn = (e.dial ? e.dial->angle() : 0.0f) - t.localEulerAngles().z;
        view.elements.push_back(e);
        const int index = static_cast<int>(view.elements.size()) - 1;
        for (auto& child : o.children()) {
            // Inactive subtrees are never entered; a nested canvas lays itself out.
            if (!child->activeInHierarchy() || child->getComponent<Canvas>()) continue;
            const auto* rt = child->getComponent<RectTransform>();
            add(*child, rt ? rt->rectIn(rect) : rect, self, rt ? rt->pivot : glm::vec2(0.5f), index);
        }
    }
};

}  // namespace

float canvasScale(glm::vec2 reference, glm::vec2 window) {
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    return std::min(window.x / reference.x, window.y / reference.y);
}

UiView layoutUi(Engine& engine, glm::vec2 window) {
    std::vector<Canvas*> canvases;
    for (auto* roots : {&engine.roots(), &engine.persistentRoots()})
        for (auto& r : *roots) findCanvases(*r, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    UiView view{window, {}};
    for (Canvas* c : canvases) {
        const float scale = canvasScale(c->referenceResolution, window);
        // Canvas units have +Y up from the bottom; the window's pixels +Y down from the top.
        Builder{view}.add(c->gameObject(), {glm::vec2(0.0f), window / scale}, Placement{{0, window.y}, {scale, -scale}},
                          glm::vec2(0.0f), -1);
    }
    return view;
}

int UiView::hit(glm::vec2 p) const {
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements[static_cast<size_t>(i)];
        if ((e.image || e.isControl()) && e.contains(p)) return i;
    }
    return -1;
}

int UiView::controlOf(int element) const {
    while (element >= 0 && !elements[static_cast<size_t>(element)].isControl())
        element = elements[static_cast<size_t>(element)].parent;
    return element;
}


int UiView::scrollViewAt(glm::vec2 p) const {
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements[static_cast<size_t>(i)];
        if (e.scrollView && e.contains(p)) return i;
    }
    return -1;
}

int UiView::scrollViewOf(int element) const {
    while (element >= 0 && !elements[static_cast<size_t>(element)].scrollView)
        element = elements[static_cast<size_t>(element)].parent;
    return element;
}

}  // namespace eng
