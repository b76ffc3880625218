/*
 * Exposes the marker's radius and colour as fields, without any callbacks.
 */
#include "game/objectives/DrawGimzo.h"

ENG_REGISTER(DrawGimzo) {
    t.field("size", &DrawGimzo::size);
    t.field("colors", &DrawGimzo::colors);
}
