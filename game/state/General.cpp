/*
 * Defines the two static values and registers them under dotted names, independent of any
 * instance.
 */
#include "game/state/General.h"

int32_t General::CurrentLevel = 0;
int32_t General::dayNightSkyBoxIndex = 0;

ENG_REGISTER(General) {
    eng::TypeRegistry::get().addStatic("General.CurrentLevel", &General::CurrentLevel);
    eng::TypeRegistry::get().addStatic("General.dayNightSkyBoxIndex", &General::dayNightSkyBoxIndex);
}
