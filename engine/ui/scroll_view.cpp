#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace eng {

namespace {

Rect unite(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

// The content's extent as it would lie with no offset of its own, in the viewport's parent space.
Rect ScrollView::contentExtent(const Rect& viewport) const {
    const GameObject* c = content.get();
    const auto* rt = c ? c->getComponent<RectTransform>() : nullptr;
    if (!rt) return viewport;
    RectTransform still = *rt;
    still.anchoredPosition = glm::vec2(0);
    const Rect own = still.rectIn(viewport);
    Rect extent = own;
    for (const auto& child : c->children()) {
        const auto* crt = child->getComponent<RectTransform>();
        if (child->activeInHierarchy() && crt) extent = unite(extent, crt->rectIn(own));
    }
    return extent;
}

float ScrollView::overflow() const {
    const Rect viewport = layoutRect(&gameObject());
    return std::max(contentExtent(viewport).size()[axis()] - viewport.size()[axis()], 0.0f);
}

void ScrollView::scrollBy(float units) {
    Scrollbar* bar = scrollbar.get();
    const float over = overflow();
    if (!bar || over <= 0) return;
    // A vertical bar's value runs bottom to top, and the content's start is its top.
    bar->setValue(bar->value() + (horizontal ? units : -units) / over);
}

void ScrollView::onUpdate() {
    GameObject* c = content.get();
    auto* rt = c ? c->getComponent<RectTransform>() : nullptr;
    Scrollbar* bar = scrollbar.get();
    if (!rt || !bar) return;
    const Rect viewport = layoutRect(&gameObject());
    const Rect extent = contentExtent(viewport);
    const int a = axis();
    const float over = std::max(extent.size()[a] - viewport.size()[a], 0.0f);
    bar->setSize(extent.size()[a] > 0 ? std::min(viewport.size()[a] / extent.size()[a], 1.0f) : 1.0f);
    const float along = horizontal ? bar->value() : 1.0f - bar->value();
    // The content's start at the viewport's start, less how far along it is.
    const float start = horizontal ? viewport.min.x - extent.min.x : viewport.max.y - extent.max.y;
    rt->anchoredPosition[a] = horizontal ? start - along * over : start + along * over;
}

ENG_REGISTER(ScrollView) {
    t.field("content", &ScrollView::content);
    t.field("scrollbar", &ScrollView::scrollbar);
    t.field("horizontal", &ScrollView::horizontal);
}

}  // namespace eng
