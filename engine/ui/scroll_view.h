#pragma once
// A UI scroll view: the element it sits on is the viewport, `content` the element that moves inside
// it, and `scrollbar` says how far along. The content follows the scrollbar's value (0 its start
// at the viewport's start, 1 its end at the viewport's end), so whatever sets the value, a script,
// the bar's handle, the wheel or a drag on the content, moves it; the bar's handle shows the part
// in view. The content's extent is its own rectangle and those of its running children together.
// Game code may also scroll by moving the content's transform (as the level strip opens on the
// highest unlocked level): that offset is kept, within the content's reach, on top of the bar's
// place until the bar's value next changes; a scroll by the wheel or a drag goes on from it.

#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"

namespace eng {

class ScrollView : public Behaviour {
    ENG_COMPONENT(ScrollView)
public:
    Ref<GameObject> content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = true;  // else top to bottom

    // Moves the content by `units` (canvas units along the scroll axis, positive towards its end).
    void scrollBy(float units);
    // How far the content reaches past the viewport, in canvas units; 0 when it all fits.
    float overflow() const;

    void onUpdate() override;

private:
    int axis() const { return horizontal ? 0 : 1; }
    Rect contentExtent(const Rect& viewport) const;
    // How far the content's own transform has scrolled it, in canvas units towards its end.
    float moved() const;
    void setMoved(float units);

    float seenValue_ = 0;  // the bar's value at the last update, to tell when it changed
    bool seen_ = false;
};

}  // namespace eng
