/*
 * Schedules ClamBtn by name at each activation; the call switches the Clam object on.
 */
#include "game/controls/Clambtn.h"

#include "engine/core/engine.h"

void Clambtn::onEnable() { invoke("ClamBtn", 3); }
void Clambtn::ClamBtn() { Clam->setActive(true); }

ENG_REGISTER(Clambtn) {
    t.field("Clam", &Clambtn::Clam);
    t.handler("ClamBtn", &Clambtn::ClamBtn);
}
