#pragma once
// Cross-scene state that lives while the game runs and starts over at every launch.

#include "engine/core/typeinfo.h"

class General : public eng::Behaviour {
    ENG_COMPONENT(General)
public:
    static int32_t CurrentLevel;         // level to play, 0 to 24
    static int32_t dayNightSkyBoxIndex;  // 0 day, 1 night; anything else keeps the scene's sky
};
