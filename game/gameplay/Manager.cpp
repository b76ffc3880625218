/*
 * Takes the object's children as work patches at the start, then compares the finished count with
 * their number on each update and reports success to UIScript. The finished count is raised from
 * outside.
 */
#include "game/gameplay/Manager.h"

#include "game/gameplay/UIScript.h"

eng::Ref<Manager> Manager::instance;

void Manager::onStart() {
    instance = this;
    areaCompleted = false;
    patchesDone = 0;
    // Emptied first: `patches` is a registered field, and entries already in it would raise the
    // total.
    patches.clear();
    for (const auto& c : gameObject().children()) patches.emplace_back(c.get());
    totalPatches = static_cast<float>(patches.size());
}

void Manager::onUpdate() {
    // In floats, as designed: 100 patches complete at 99, 10 at 9.9 (so at 10), none at once.
    if (flag || patchesDone < totalPatches / 100 * 99) return;
    areaCompleted = true;
    flag = true;
    UIScript::instance->SuccessFunction();
}

ENG_REGISTER(Manager) {
    t.singleton(&Manager::instance);
    t.field("patches", &Manager::patches);
    t.field("totalPatches", &Manager::totalPatches);
    t.field("patchesDone", &Manager::patchesDone);
    t.field("pBar", &Manager::pBar);
    t.field("SeederMat", &Manager::SeederMat);
    t.field("areaCompleted", &Manager::areaCompleted);
    t.field("flag", &Manager::flag);
}
