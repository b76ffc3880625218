#pragma once
// Scrolls its material's texture diagonally with game time, so it stands still while time does.

#include "engine/core/typeinfo.h"
#include "engine/visual/render_data.h"

class Water : public eng::Behaviour {
    ENG_COMPONENT(Water)
public:
    float scrollSpeed = 0.2f;          // texture repeats per second of game time
    eng::Ref<eng::MeshRenderer> rend;  // its own renderer, taken at the first frame

    void onStart() override;
    void onUpdate() override;
};
