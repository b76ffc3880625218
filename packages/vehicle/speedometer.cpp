/*
 * Turns the followed vehicle's speed into whole km/h each frame and rewrites the Text beside it
 * when that number changes.
 */
#include "packages/vehicle/speedometer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "packages/vehicle/chase_camera.h"
#include "packages/vehicle/vehicle_controller.h"

namespace pkg {

// No speed rounds to -1, so the first update after enabling writes the text even at rest.
void Speedometer::onEnable() { shown_ = -1; }

void Speedometer::onUpdate() {
    const eng::GameObject* t = ChaseCamera::followed(engine());
    const VehicleController* driven = t ? t->getComponent<VehicleController>() : nullptr;
    // Reversing at -3.4 m/s gives 12.24, shown as 12; with no vehicle followed it is 0.
    const int kmh = driven ? static_cast<int>(std::lround(std::abs(driven->forwardSpeed()) * 3.6f)) : 0;
    if (kmh == shown_) return;
    shown_ = kmh;
    // Short enough to live inside the string: a changing speed allocates nothing.
    char buf[16];
    const auto end = fmt::format_to_n(buf, sizeof buf - 1, "{} km/h", kmh).out;
    gameObject().requireComponent<eng::Text>().text.assign(buf, end);
}

ENG_REGISTER(Speedometer) {}

}  // namespace pkg
