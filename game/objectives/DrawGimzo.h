#pragma once
// A marker sphere for the level designer: the windowed game's debug overlay draws it at the
// object's position. In play it does nothing.

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

class DrawGimzo : public eng::Behaviour {
    ENG_COMPONENT(DrawGimzo)
public:
    float size = 0;          // radius
    glm::vec4 colors{1.0f};  // drawn opaque: alpha is not used
};
