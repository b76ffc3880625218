#pragma once
// On an item of a scrolling level strip: its scale follows its distance to the strip's centre in
// three bands, and the strip's content can slide towards a stop position. A UI element's place is
// where it is drawn, so an item moves as its strip scrolls.

#include <glm/glm.hpp>

#include "engine/core/typeinfo.h"

class DistanceFinder : public eng::Behaviour {
    ENG_COMPONENT(DistanceFinder)
public:
    int32_t level_no = 1;     // the level this item stands for
    int32_t selected_no = 0;  // "unlock_levels", read at every activation
    float distance = 0;       // to centre, refreshed every frame
    eng::Ref<eng::GameObject> centre;
    float max1 = 0, max2 = 0, max3 = 0;                     // upper bounds of the bands, ascending
    glm::vec3 zoomValue1{0}, zoomValue2{0}, zoomValue3{0};  // local scale aimed at per band
    float speed = 0;                                        // rate of the scale approach
    float movingSpeed = 0;                                  // rate of the content slide
    float firstmaxMinusvalue = 0;                           // not used by the logic
    bool is_move = false;                                   // the slide is armed
    float minivaluetomovingstop = 10;
    eng::Ref<eng::GameObject> contant;          // slides
    eng::Ref<eng::GameObject> lastleftpostion;  // where it slides to
    bool is_used_ownspeed = false;              // keep movingSpeed as set in the scene

    void onEnable() override;
    void onUpdate() override;

    void ScaleMe();
    void moveauto();
    void dragautomove();

private:
    static glm::vec3 placeOf(const eng::GameObject& o);
};
