#pragma once
// The minimap overlay's model: which of its vehicles it marks, and where on the map. The vehicle is
// the entry of its own vehicle list at the index the settings store holds under `indexKey`. How the
// map is drawn is the renderer's business.

#include <string>
#include <vector>

#include "engine/core/typeinfo.h"

namespace pkg {

class Minimap : public eng::Behaviour {
    ENG_COMPONENT(Minimap)
public:
    std::vector<eng::Ref<eng::GameObject>> vehicles;
    std::string indexKey = "SelectedVehicle";
    glm::vec2 worldCentre{0};  // the world XZ point at the map's centre
    float worldRadius = 100;   // metres from the centre to the map's edge

    // The marked vehicle, its place on the map (-1..1 across each axis, clamped to the edge) and its
    // heading in degrees clockwise from the map's up (+Z). Kept each frame.
    eng::Ref<eng::GameObject> marked;
    glm::vec2 markerPosition{0};
    float markerHeading = 0;

    void onUpdate() override;
};

}  // namespace pkg
