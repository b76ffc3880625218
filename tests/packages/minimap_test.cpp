// The minimap marks the vehicle its own list holds at the stored index.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "packages/minimap/minimap.h"

namespace {

TEST(Minimap, MarksTheStoredVehicleOnTheMapAndFaultsPastItsList) {
    eng::Engine engine;
    auto& map = engine.createObject("Map").addComponent<pkg::Minimap>();
    map.worldRadius = 50;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& v = engine.createObject("Vehicle" + std::to_string(i));
        v.transform().setPosition({10.0f * static_cast<float>(i), 0, 100});
        v.transform().setEulerAngles({0, 90, 0});
        map.vehicles.emplace_back(&v);
    }
    engine.store().setInt("SelectedVehicle", 2);
    engine.frame(1 / 60.f);
    EXPECT_EQ(map.marked.get(), map.vehicles[2].get());
    EXPECT_FLOAT_EQ(map.markerPosition.x, 0.4f);
    EXPECT_FLOAT_EQ(map.markerPosition.y, 1) << "held at the map's edge";
    EXPECT_NEAR(map.markerHeading, 90, 1e-3f);

    engine.store().setInt("SelectedVehicle", 3);
    const uint64_t faults = engine.faultCount();
    engine.frame(1 / 60.f);
    EXPECT_EQ(engine.faultCount(), faults + 1);
}

}  // namespace
