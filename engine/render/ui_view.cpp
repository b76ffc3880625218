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

struct Builder {
    UiView& view;
    float scale;

    glm::vec2 toWindow(glm::vec2 p) const { return {p.x * scale, view.window.y - p.y * scale}; }

    void add(GameObject& o, const Rect& rect, int parent) {
        UiElement e{&o, toWindow({rect.min.x, rect.max.y}), toWindow({rect.max.x, rect.min.y}), scale, parent};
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
        e.button = running<Button>(o);
        e.slider = running<Slider>(o);
        e.scrollbar = running<Scrollbar>(o);
        e.dial = running<Dial>(o);
        e.scrollView = running<ScrollView>(o);
        e.turn = (e.dial ? e.dial->angle() : 0.0f) - o.transform().localEulerAngles().z;
        view.elements.push_back(e);
        const int self = static_cast<int>(view.elements.size()) - 1;
        for (auto& child : o.children()) {
            // Inactive subtrees are never entered; a nested canvas lays itself out.
            if (!child->activeInHierarchy() || child->getComponent<Canvas>()) continue;
            const auto* rt = child->getComponent<RectTransform>();
            add(*child, rt ? rt->rectIn(rect) : rect, self);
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
        Builder b{view, canvasScale(c->referenceResolution, window)};
        b.add(c->gameObject(), {glm::vec2(0.0f), window / b.scale}, -1);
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
