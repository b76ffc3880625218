// The minimap marks the vehicle its own list holds at the stored index.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/ui_view.h"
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

// The overlay as the window lays it out: a 200-unit map in the top-right corner of the canvas, the
// marker moved to the vehicle's place on it and turned to its heading.
TEST(Minimap, TheMarkerIsLaidOutAtItsPlaceOnTheMapTurnedToTheHeading) {
    eng::Engine engine;
    eng::GameObject& canvas = engine.createObject("HUD");
    canvas.addComponent<eng::Canvas>();  // 1920 x 1080, drawn 1:1 in a window of that size
    eng::GameObject& mapObject = engine.createObject("Map", &canvas);
    auto& rt = mapObject.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
    rt.sizeDelta = {200, 200};
    auto& map = mapObject.addComponent<pkg::Minimap>();
    map.worldRadius = 50;
    eng::GameObject& marker = engine.createObject("Marker", &mapObject);
    marker.addComponent<eng::RectTransform>().sizeDelta = {20, 20};
    marker.addComponent<eng::Image>();
    map.marker = &marker;
    eng::GameObject& tractor = engine.createObject("Tractor");
    map.vehicles.emplace_back(&tractor);
    struct Case {
        glm::vec3 position;
        float yaw;
        glm::vec2 centre;  // window pixels, +Y down
    };
    for (const Case& c : {Case{{0, 0, 0}, 0, {1820, 100}}, Case{{25, 0, -50}, 90, {1870, 200}},
                          Case{{-80, 0, 25}, -135, {1720, 50}}}) {
        tractor.transform().setPosition(c.position);
        tractor.transform().setEulerAngles({0, c.yaw, 0});
        engine.frame(1 / 60.f);
        for (const auto& e : eng::layoutUi(engine, {1920, 1080}).elements) {
            if (e.object != &marker) continue;
            EXPECT_NEAR(e.centre().x, c.centre.x, 1e-2f) << c.yaw;
            EXPECT_NEAR(e.centre().y, c.centre.y, 1e-2f) << c.yaw;
            EXPECT_NEAR(std::remainder(e.turn - c.yaw, 360.0f), 0, 1e-2f) << "clockwise, as the heading";
        }
    }
}

}  // namespace
