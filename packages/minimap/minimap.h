#pragma once
// The minimap overlay's model: which of its vehicles it marks, and where on the map. The vehicle is
// the entry of its own vehicle list at the index the settings store holds under `indexKey`. On a
// canvas, the map is the element the Minimap sits on and `marker` a UI element inside it that is
// moved to the vehicle's place and turned to its heading, so the window draws it as any UI.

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
    eng::Ref<eng::GameObject> marker;  // optional: the overlay's marker, with a RectTransform

    void onUpdate() override;

private:
    void placeMarker();
};

}  // namespace pkg
