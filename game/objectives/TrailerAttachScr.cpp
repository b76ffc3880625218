/*
 * Swaps a loose trailer for the one built into the selected tractor, in two steps joined by a
 * delayed call. Contact shows the hitch children, freezes the tractor and hides the loose trailer;
 * Func then releases the tractor. The tractor comes from TractorEntry's list, so that singleton
 * must be set first.
 */
#include "game/objectives/TrailerAttachScr.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/objectives/TractorEntry.h"

eng::GameObject& TrailerAttachScr::selectedTractor() const {
    return *eng::at(TractorEntry::instance->tractorArr, engine().store().getInt("SelectedVehicle"),
                    "tractorArr");
}

void TrailerAttachScr::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("AttachTrigger")) return;
    selectedTractor().child(4).setActive(true);
    eng::GameObject& hitched = selectedTractor().child(5);
    hitched.setActive(true);
    hitched.requireComponent<eng::Rigidbody>().setKinematic(false);
    selectedTractor().requireComponent<eng::Rigidbody>().setKinematic(true);
    selectedTractor().child(6).setActive(true);
    // Only the direct parent is hidden, so the trigger must sit right under the trailer's root.
    eng::GameObject* loose = other.gameObject().parent();
    if (!loose) throw eng::Fault("AttachTrigger " + other.gameObject().path() + " has no trailer above it");
    loose->setActive(false);
    invoke("Func", 0.5f);
}

void TrailerAttachScr::Func() {
    gameObject().setActive(false);
    selectedTractor().requireComponent<eng::Rigidbody>().setKinematic(false);
}

ENG_REGISTER(TrailerAttachScr) {
    t.handler("Func", &TrailerAttachScr::Func);
}
