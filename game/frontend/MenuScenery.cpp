/*
 * Works out each frame which view is due, as one number, and switches objects only when it
 * changes; onEnable's -2 forces a switch at the first update.
 */
#include "game/frontend/MenuScenery.h"

#include "engine/core/engine.h"

void MenuScenery::onUpdate() {
    const bool inGarage = garage && garage->activeInHierarchy();
    const int32_t show = inGarage ? -1 : engine().store().getInt("SelectedVehicle");
    if (show == shown_) return;
    shown_ = show;
    for (auto& o : garageView)
        if (o) o->setActive(inGarage);
    for (auto& o : farmView)
        if (o) o->setActive(!inGarage);
    // In the garage show is -1, which matches no index, so nothing stays parked.
    for (size_t i = 0; i < parked.size(); ++i)
        if (parked[i]) parked[i]->setActive(static_cast<int32_t>(i) == show);
}

ENG_REGISTER(MenuScenery) {
    t.field("garage", &MenuScenery::garage);
    t.field("garageView", &MenuScenery::garageView);
    t.field("farmView", &MenuScenery::farmView);
    t.field("parked", &MenuScenery::parked);
}
