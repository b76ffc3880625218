/*
 * Forwards an animation event to TractorEntry, whose instance must already be set.
 */
#include "game/gameplay/BlackPanel.h"

#include "game/objectives/TractorEntry.h"

void BlackPanel::CallEnterFunction() { TractorEntry::instance->Step2(); }

ENG_REGISTER(BlackPanel) { t.handler("CallEnterFunction", &BlackPanel::CallEnterFunction); }
