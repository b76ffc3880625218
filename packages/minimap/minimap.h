#pragma once
// The minimap overlay: the ground round the vehicle it marks, to scale, centred on the vehicle and
// turned with it, so that the vehicle's heading is always up. The vehicle is the entry of its own
// vehicle list at the index the settings store holds under `indexKey`. On a canvas, the map is the
// element the Minimap sits on: it draws the running MinimapIcons into the element's UiShapes; the
// vehicle's own arrow is a child in the middle pointing up, and never moves.

#include <string>
#include <vector>

#include "engine/core/typeinfo.h"

namespace pkg {

class MinimapIcon;

class Minimap : public eng::Behaviour {
    ENG_COMPONENT(Minimap)
public:
    std::vector<eng::Ref<eng::GameObject>> vehicles;
    std::string indexKey = "SelectedVehicle";
    float metresAcross = 120;  // of ground the map's width shows
    float edgeMargin = 4;      // map units between a mark held at the edge and the frame

    // The marked vehicle, and its heading in degrees clockwise from the world's +Z. Kept each frame.
    eng::Ref<eng::GameObject> marked;
    float markerHeading = 0;

    void onStart() override;
    void onUpdate() override;

private:
    void draw(glm::vec2 at, float heading);
    std::vector<MinimapIcon*> order_;  // the icons by their order, kept between frames
    static constexpr size_t kRoom = 128;  // icons the map makes room for before its first frame
};

}  // namespace pkg
