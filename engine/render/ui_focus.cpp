#include "engine/render/ui_focus.h"

#include <algorithm>

namespace eng {

std::vector<Button*> focusableButtons(const UiView& view) {
    std::vector<Button*> out;
    for (size_t i = 0; i < view.elements.size(); ++i) {
        const UiElement& e = view.elements[i];
        if (!e.button || !e.button->reachable()) continue;
        // The hit may be an image inside the button, so it is traced up to its control before
        // comparing.
        if (view.controlOf(view.hit((e.min + e.max) * 0.5f)) == static_cast<int>(i)) out.push_back(e.button);
    }
    return out;
}

void UiFocus::move(const UiView& view, int step) {
    const auto buttons = focusableButtons(view);
    if (buttons.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto n = static_cast<int>(buttons.size());
    const auto it = std::find(buttons.begin(), buttons.end(), focused_.get());
    // From nowhere, the first step lands on the first button (or the last, going back).
    const int from = it == buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - buttons.begin());
    // Adding n keeps steps back in range: from 0 by -1 among 3, (-1 + 3) % 3 = 2.
    focused_ = buttons[static_cast<size_t>(((from + step) % n + n) % n)];
}

bool UiFocus::press(const UiView& view) {
    const auto buttons = focusableButtons(view);
    const auto focused = std::find(buttons.begin(), buttons.end(), focused_.get());
    if (focused != buttons.end()) return (*focused)->press();
    // With nothing focused, a dialog's only button (an objective's Okay, a notice's Accept) is the
    // one Enter means.
    return buttons.size() == 1 && buttons[0]->press();
}

}  // namespace eng
