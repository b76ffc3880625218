#pragma once
// Static ground: a height field over a rectangle of the object's XZ plane, from the object's
// position to `size`.x by `size`.z, with heights from 0 to `size`.y. It never moves with a body.

#include <vector>

#include "engine/physics/collider.h"

namespace eng {

class TerrainCollider : public Collider {
    ENG_COMPONENT(TerrainCollider)
public:
    glm::vec3 size{100, 10, 100};
    int32_t resolution = 2;  // samples along each side
    // resolution × resolution values in 0..1, row by row along +Z, each row along +X. Empty: flat.
    std::vector<float> heights;

    // The samples in metres; a count that does not match the resolution is a fault of the scene data.
    std::vector<float> sampleHeights() const;
};

}  // namespace eng
