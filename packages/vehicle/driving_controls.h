#pragma once
// The package's on-screen driving controls and its control scheme. The scheme is one setting for the
// whole package and the whole run (0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick); the
// canvas that carries DrivingControls shows the controls of the selected scheme only. Deactivating
// that canvas hides and disables all of them.

#include <vector>

#include "engine/core/typeinfo.h"

namespace pkg {

enum ControlScheme : int32_t { kTouchButtons = 0, kTilt = 1, kSteeringWheel = 2, kJoystick = 3 };

class DrivingControls : public eng::Behaviour {
    ENG_COMPONENT(DrivingControls)
public:
    // Stored for the run, across scene loads; a number outside 0..3 changes nothing.
    static void selectScheme(int32_t scheme);
    static int32_t scheme();

    // The on-screen controls of scheme i (an entry may be empty: that scheme shows nothing).
    std::vector<eng::Ref<eng::GameObject>> schemes;
    // A scene may start the run's scheme (the package's demo scenes do); -1 keeps the run's choice.
    int32_t startScheme = -1;

    void onCreate() override;

    void onEnable() override;
    void onUpdate() override;

private:
    void show();
    int32_t shown_ = -1;
};

}  // namespace pkg
