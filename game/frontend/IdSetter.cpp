/*
 * Passes a control's id on to the shared RewardManager.
 */
#include "game/frontend/IdSetter.h"

#include "game/state/RewardManager.h"

void IdSetter::GetId(int32_t id) { RewardManager::Instance->_ID = id; }

ENG_REGISTER(IdSetter) { t.handler("GetId", &IdSetter::GetId); }
