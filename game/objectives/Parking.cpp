/*
 * Measures parked time through a flag passed between physics and frame callbacks. A stay report
 * raises parkFlag, and the next update adds one frame's time, lowers the flag and refills the bar.
 * Success is checked in the stay callback, against the time that updates have gathered so far.
 */
#include "game/objectives/Parking.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/gameplay/UIScript.h"

bool Parking::accepted(const eng::Collider& other) {
    return other.gameObject().name() == "LevelComplete" || other.gameObject().compareTag("Player");
}

eng::GameObject& Parking::panel() const {
    eng::GameObject* p = parkingBar->parent();
    if (!p) throw eng::Fault("the parking bar has no panel above it");
    return *p;
}

void Parking::onTriggerEnter(eng::Collider& other) {
    spdlog::debug("{}", other.gameObject().name());
    spdlog::debug("{}", other.gameObject().tag());
    if (!accepted(other)) return;
    parkFlag = true;
    panel().setActive(true);
}

void Parking::onTriggerStay(eng::Collider& other) {
    if (!accepted(other)) return;
    spdlog::debug("Time : {}", time);
    spdlog::debug("ParkTime : {}", parkTime);
    spdlog::debug("lvlCompleteFlag : {}", lvlCompleteFlag ? "True" : "False");
    parkFlag = true;
    // The total is never reset, so without lvlCompleteFlag every later stay would report success
    // again.
    if (time < parkTime || lvlCompleteFlag) return;
    lvlCompleteFlag = true;
    spdlog::debug("LEVEL COMPLETED");
    UIScript::instance->SuccessFunction();
}

void Parking::onUpdate() {
    if (!parkFlag) return;
    time += engine().time().deltaTime;
    // Lowered so that time counts only after a fresh report; several reports between two frames
    // still add one frame's time. With 3 of 5 seconds parked, the bar is filled to 0.6.
    parkFlag = false;
    // The fill image itself stays in view: hiding it would leave an empty panel while parked.
    parkingBar->requireComponent<eng::Image>().setFillAmount(time / parkTime);
}

void Parking::onTriggerExit(eng::Collider& other) {
    if (!accepted(other)) return;
    parkFlag = false;
    panel().setActive(false);
}

ENG_REGISTER(Parking) {
    t.field("parkingBar", &Parking::parkingBar);
    t.field("time", &Parking::time);
    t.field("parkTime", &Parking::parkTime);
    t.field("parkFlag", &Parking::parkFlag);
    t.field("lvlCompleteFlag", &Parking::lvlCompleteFlag);
}
