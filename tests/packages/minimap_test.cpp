// The minimap marks the vehicle its own list holds at the stored index, and draws the ground round
// it to scale, turned with it, its targets held at the frame's edge.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/shapes.h"
#include "packages/minimap/minimap.h"
#include "packages/minimap/minimap_icon.h"

namespace {

using Kind = eng::UiShapes::Kind;

TEST(Minimap, MarksTheStoredVehicleAndFaultsPastItsList) {
    eng::Engine engine;
    auto& map = engine.createObject("Map").addComponent<pkg::Minimap>();
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& v = engine.createObject("Vehicle" + std::to_string(i));
        v.transform().setEulerAngles({0, 30.0f * static_cast<float>(i), 0});
        map.vehicles.emplace_back(&v);
    }
    engine.store().setInt("SelectedVehicle", 2);
    engine.frame(1 / 60.f);
    EXPECT_EQ(map.marked.get(), map.vehicles[2].get());
    EXPECT_NEAR(map.markerHeading, 60, 1e-3f);

    engine.store().setInt("SelectedVehicle", 3);
    const uint64_t faults = engine.faultCount();
    engine.frame(1 / 60.f);
    EXPECT_EQ(engine.faultCount(), faults + 1);
}

// A 200-unit map showing 100 m across (2 units a metre), the tractor at (10, 20) heading east (+X):
// what lies east of it is up on the map, what lies north (+Z) to its left.
class MinimapDrawing : public testing::Test {
protected:
    eng::Engine engine;
    eng::GameObject& canvas = engine.createObject("HUD");
    eng::GameObject& mapObject = engine.createObject("Map", &canvas);
    eng::UiShapes& shapes = mapObject.addComponent<eng::UiShapes>();
    pkg::Minimap& map = mapObject.addComponent<pkg::Minimap>();
    eng::GameObject& tractor = engine.createObject("Tractor");

    MinimapDrawing() {
        canvas.addComponent<eng::Canvas>();
        mapObject.addComponent<eng::RectTransform>().sizeDelta = {200, 200};
        map.metresAcross = 100;
        map.vehicles.emplace_back(&tractor);
        tractor.transform().setPosition({10, 0, 20});
        tractor.transform().setEulerAngles({0, 90, 0});
    }
    pkg::MinimapIcon& icon(glm::vec3 at, pkg::MinimapIcon::Shape shape, bool held = false, int order = 2) {
        eng::GameObject& o = engine.createObject("Icon");
        o.transform().setPosition(at);
        auto& i = o.addComponent<pkg::MinimapIcon>();
        i.shape = shape;
        i.heldAtEdge = held;
        i.order = order;
        return i;
    }
};

TEST_F(MinimapDrawing, GroundToScaleTurnedWithTheVehicleTargetsHeldAtTheEdge) {
    using S = pkg::MinimapIcon::Shape;
    auto& target = icon({310, 0, 20}, S::Ring, true);       // 300 m ahead
    auto& field = icon({10, 0, 40}, S::Area, false, 0);      // 20 m to its left
    field.size = {10, 4};
    auto& behind = icon({-40, 0, 20}, S::Dot);               // 50 m behind: at the frame's edge
    auto& lost = icon({10, 0, -500}, S::Dot);                // far to its right, not held
    auto& heldBehind = icon({-1000, 0, 20}, S::Dot, true);   // far behind, held
    engine.frame(1 / 60.f);

    EXPECT_NEAR(field.mapPosition.x, -0.4f, 1e-4f);
    EXPECT_NEAR(field.mapPosition.y, 0.0f, 1e-4f);
    EXPECT_TRUE(field.onMap);
    EXPECT_TRUE(target.atEdge);
    EXPECT_NEAR(target.mapPosition.x, 0.0f, 1e-4f);
    EXPECT_NEAR(target.mapPosition.y, 0.9f, 1e-4f) << "radius 6 and margin 4 inside the 100-unit half";
    EXPECT_TRUE(behind.onMap);
    EXPECT_FALSE(behind.atEdge);
    EXPECT_NEAR(behind.mapPosition.y, -1.0f, 1e-4f);
    EXPECT_FALSE(lost.onMap);
    EXPECT_TRUE(heldBehind.atEdge);
    EXPECT_NEAR(heldBehind.mapPosition.y, -0.9f, 1e-4f);

    // Drawn in order: the field under the marks; the field 4 m by 10 m across the map's X.
    ASSERT_EQ(shapes.shapes().size(), 4u);
    EXPECT_EQ(shapes.shapes()[0].kind, Kind::Polygon);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (uint32_t i = 0; i < 4; ++i) {
        lo = glm::min(lo, shapes.points()[i]);
        hi = glm::max(hi, shapes.points()[i]);
    }
    EXPECT_NEAR(hi.x - lo.x, 8, 1e-3f);
    EXPECT_NEAR(hi.y - lo.y, 20, 1e-3f);
    int rings = 0;
    for (const auto& s : shapes.shapes()) rings += s.kind == Kind::Ring;
    EXPECT_EQ(rings, 1);

    // Turned back north: the field now lies ahead.
    tractor.transform().setEulerAngles({0, 0, 0});
    engine.frame(1 / 60.f);
    EXPECT_NEAR(field.mapPosition.x, 0.0f, 1e-4f);
    EXPECT_NEAR(field.mapPosition.y, 0.4f, 1e-4f);
    EXPECT_EQ(engine.faultCount(), 0u);
}

TEST_F(MinimapDrawing, AnIconSwitchedOffLeavesTheMap) {
    auto& dot = icon({10, 0, 30}, pkg::MinimapIcon::Shape::Dot);
    engine.frame(1 / 60.f);
    EXPECT_TRUE(dot.onMap);
    EXPECT_EQ(shapes.shapes().size(), 1u);
    dot.gameObject().setActive(false);
    engine.frame(1 / 60.f);
    EXPECT_FALSE(dot.onMap);
    EXPECT_TRUE(shapes.shapes().empty());
}

}  // namespace
