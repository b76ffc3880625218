/*
 * Puts the selected vehicle's object at the current level's start point and shows it with the
 * level's props. The vehicle index picks both the object and the height: 0 and 1 use the point as
 * it is, 2 and 3 add their own offset, and 3 also takes the point's rotation.
 */
#include "game/gameplay/PropsForLevels.h"

#include "engine/core/engine.h"
#include "game/gameplay/UIScript.h"
#include "game/state/General.h"

void PropsForLevels::onCreate() {
    const int32_t v = engine().store().getInt("SelectedVehicle");
    const int32_t L = General::CurrentLevel;
    const eng::Transform& start = eng::at(UIScript::instance->POS, L, "UIScript.POS")->transform();
    const glm::vec3 p = start.localPosition();
    eng::GameObject& object = *eng::at(tractorArr, v, "tractorArr");
    switch (v) {
        case 0:
        case 1: object.transform().setLocalPosition(p); break;
        case 2: object.transform().setLocalPosition({p.x, p.y + t1y, p.z}); break;
        case 3:
            object.transform().setLocalPosition({p.x, p.y + t2y, p.z});
            object.transform().setEulerAngles(start.eulerAngles());
            break;
        default: break;
    }
    if (v >= 0 && v <= 3) eng::at(props, L, "props")->setActive(true);
    object.setActive(true);
}

ENG_REGISTER(PropsForLevels) {
    t.field("tractorArr", &PropsForLevels::tractorArr);
    t.field("props", &PropsForLevels::props);
    t.field("t1y", &PropsForLevels::t1y);
    t.field("t2y", &PropsForLevels::t2y);
}
