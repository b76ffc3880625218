/*
 * Scales a level item by its distance to the strip's centre. onEnable compares the item's level
 * with the stored one and arms the slide on a match; onUpdate then measures the distance each
 * frame and passes it to ScaleMe. moveauto is not called from there: it runs as a registered
 * handler, moves the content one step per call and relies on the distance last measured.
 */
#include "game/objectives/DistanceFinder.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/ui/layout.h"

namespace {
// The share of the way a rate covers this frame.
float stepOf(const eng::Engine& engine, float rate) {
    // Limited to 1 so that a long frame lands on the goal instead of overshooting: 0.02 seconds at
    // rate 5 gives 0.1, while 0.5 seconds gives 2.5, cut to 1.
    return std::clamp(engine.time().deltaTime * rate, 0.0f, 1.0f);
}
}  // namespace

void DistanceFinder::onEnable() {
    selected_no = engine().store().getInt("unlock_levels");
    if (selected_no != level_no) return;
    is_move = true;
    // The slide gets faster with the level number: level 7 gives a rate of 0.07.
    if (!is_used_ownspeed) movingSpeed = static_cast<float>(selected_no) / 100;
}

// An element of a UI strip is where it is drawn; anything else where its transform is.
glm::vec3 DistanceFinder::placeOf(const eng::GameObject& o) {
    return o.getComponent<eng::RectTransform>() ? glm::vec3(eng::drawnPivot(o), 0) : o.transform().position();
}

void DistanceFinder::onUpdate() {
    distance = glm::distance(placeOf(gameObject()), placeOf(*centre));
    if (distance != 0) ScaleMe();
}

void DistanceFinder::ScaleMe() {
    // Stays zero beyond max3, so far items shrink away; the last branch ends the work once they
    // have. A distance equal to a bound belongs to the nearer band.
    glm::vec3 aim{0};
    if (distance >= 0 && distance <= max1)
        aim = zoomValue1;
    else if (distance > max1 && distance <= max2)
        aim = zoomValue2;
    else if (distance > max2 && distance <= max3)
        aim = zoomValue3;
    else if (transform().localScale() == glm::vec3(0))
        return;
    const glm::vec3 now = transform().localScale();
    // Covers a share of what remains, so the change slows down near the goal: from 1 towards 2
    // with a share of 0.1 it goes to 1.1, then 1.19.
    transform().setLocalScale(now + (aim - now) * stepOf(engine(), speed));
}

void DistanceFinder::moveauto() {
    if (!is_move || level_no != selected_no) return;
    // Close enough to the centre, the slide disarms itself until a matching onEnable arms it
    // again.
    if (distance < minivaluetomovingstop) {
        is_move = false;
        return;
    }
    eng::Transform& slide = contant->transform();
    const glm::vec3 now = slide.position();
    slide.setPosition(now + (lastleftpostion->transform().position() - now) * stepOf(engine(), movingSpeed));
}

void DistanceFinder::dragautomove() {}

ENG_REGISTER(DistanceFinder) {
    t.field("level_no", &DistanceFinder::level_no);
    t.field("selected_no", &DistanceFinder::selected_no);
    t.field("distance", &DistanceFinder::distance);
    t.field("centre", &DistanceFinder::centre);
    t.field("max1", &DistanceFinder::max1);
    t.field("max2", &DistanceFinder::max2);
    t.field("max3", &DistanceFinder::max3);
    t.field("zoomValue1", &DistanceFinder::zoomValue1);
    t.field("zoomValue2", &DistanceFinder::zoomValue2);
    t.field("zoomValue3", &DistanceFinder::zoomValue3);
    t.field("speed", &DistanceFinder::speed);
    t.field("movingSpeed", &DistanceFinder::movingSpeed);
    t.field("firstmaxMinusvalue", &DistanceFinder::firstmaxMinusvalue);
    t.field("is_move", &DistanceFinder::is_move);
    t.field("minivaluetomovingstop", &DistanceFinder::minivaluetomovingstop);
    t.field("contant", &DistanceFinder::contant);
    t.field("lastleftpostion", &DistanceFinder::lastleftpostion);
    t.field("is_used_ownspeed", &DistanceFinder::is_used_ownspeed);
    t.handler("ScaleMe", &DistanceFinder::ScaleMe);
    t.handler("moveauto", &DistanceFinder::moveauto);
    t.handler("dragautomove", &DistanceFinder::dragautomove);
}
