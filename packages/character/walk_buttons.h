#pragma once
// The on-screen buttons that walk the farmer while held: forward, back, and turning left or right.
// What the running ones ask is summed each frame and added to the keys' and the script's input, so
// a hidden button asks nothing.

#include "engine/ui/range.h"
#include "engine/visual/render_data.h"
#include "packages/character/farmer_controller.h"

namespace pkg {

class WalkButton : public eng::Behaviour {
    ENG_COMPONENT(WalkButton)
public:
    enum class Action : int32_t { Forward, Back, Left, Right };
    Action action = Action::Forward;

    // The Button on the same object, held down.
    bool held() const;
    void onEnable() override;
    void onDisable() override;

private:
    friend class eng::RunningList<WalkButton>;
    size_t listSlot_ = 0;
};

// What the running walking buttons of this engine ask for now.
WalkInput onScreenWalk(eng::Engine& engine);

}  // namespace pkg

template <>
struct eng::FieldTraits<pkg::WalkButton::Action>
    : eng::EnumFieldTraits<pkg::WalkButton::Action, pkg::WalkButton::Action::Right> {};
