/*
 * Registers the checks list under its field name, without adding behaviour.
 */
#include "game/objectives/checkpointsForArror.h"

ENG_REGISTER(checkpointsForArror) {
    t.field("checks", &checkpointsForArror::checks);
}
