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

// The start of a horizontal strip is its left, of a vertical one its top: scrolling on moves the
// content left, or up.
float ScrollView::moved() const {
    const GameObject* c = content.get();
    if (!c) return 0.0f;
    const glm::vec3 p = c->transform().localPosition();
    return horizontal ? -p.x : p.y;
}

void ScrollView::setMoved(float units) {
    GameObject* c = content.get();
    if (!c) return;
    glm::vec3 p = c->transform().localPosition();
    (horizontal ? p.x : p.y) = horizontal ? -units : units;
    c->transform().setLocalPosition(p);
}

void ScrollView::scrollBy(float units) {
    Scrollbar* bar = scrollbar.get();
    const float over = overflow();
    if (!bar || over <= 0) return;
    // A vertical bar's value runs bottom to top, and the content's start is its top.
    const float along = (horizontal ? bar->value() : 1.0f - bar->value()) + (moved() + units) / over;
    setMoved(0);
    bar->setValue(horizontal ? along : 1.0f - along);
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
    // A bar that changed places the content alone; else the content's own move stays in reach.
    if (seen_ && bar->value() != seenValue_) setMoved(0);
    seen_ = true;
    seenValue_ = bar->value();
    setMoved(std::clamp(moved(), -along * over, (1.0f - along) * over));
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
