/*
 * Fills the speed and power lines from the JSON of the figures asset each time the panel is
 * enabled.
 */
#include "game/frontend/VehicleFiguresText.h"

#include <fmt/format.h>

#include "packages/vehicle/vehicle_controller.h"

void VehicleFiguresText::onEnable() {
    if (!figures) throw eng::Fault("VehicleFiguresText on " + gameObject().path() + " has no figures");
    const pkg::VehicleFigures f = pkg::VehicleFigures::parse(figures->name, figures->json);
    // The g format drops trailing zeros: 24.0 reads "24", while 7.5 keeps its fraction.
    speed->text = fmt::format("Speed {:g} km/h", f.topSpeed);
    power->text = fmt::format("Power {:g} hp", f.power);
}

ENG_REGISTER(VehicleFiguresText) {
    t.field("figures", &VehicleFiguresText::figures);
    t.field("speed", &VehicleFiguresText::speed);
    t.field("power", &VehicleFiguresText::power);
}
