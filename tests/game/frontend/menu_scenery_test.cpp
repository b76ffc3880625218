// The farm behind the menus: the garage's view while the garage is open, the farmyard's otherwise,
// with the tractor chosen last parked there.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/frontend/MenuScenery.h"

namespace {

using eng::GameObject;

// Drives MenuScenery through engine frames and reads back which objects are active. The fixture
// builds a garage, one camera per view and three parked models; the test opens and closes the
// garage and changes the stored "SelectedVehicle". shown() runs a frame before it looks, so that
// the scenery can react to the change.
class MenuSceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        garage.setActive(false);
        GameObject& o = engine.createObject("Scenery");
        // Kept inactive while the fields are filled, so the component goes live only with its
        // garage, cameras and models set.
        o.setActive(false);
        auto& s = o.addComponent<MenuScenery>();
        s.garage = &garage;
        s.garageView = {&turntableCamera};
        s.farmView = {&yardCamera};
        for (auto* p : parked) s.parked.emplace_back(p);
        o.setActive(true);
    }
    // The order is turntable camera, yard camera, then P0 to P2: {false, true, false, false, true}
    // is the yard with the third model.
    std::vector<bool> shown() {
        engine.frame(1 / 60.f);
        std::vector<bool> v{turntableCamera.activeSelf(), yardCamera.activeSelf()};
        for (auto* p : parked) v.push_back(p->activeSelf());
        return v;
    }

    // Must stay ahead of the members below, which are created from it: members are initialised in
    // declaration order.
    eng::Engine engine;
    GameObject& garage = engine.createObject("Garage");
    GameObject& turntableCamera = engine.createObject("TurntableCamera");
    GameObject& yardCamera = engine.createObject("YardCamera");
    GameObject* parked[3] = {&engine.createObject("P0"), &engine.createObject("P1"), &engine.createObject("P2")};
};

TEST_F(MenuSceneryTest, TheGaragesViewWhileItIsOpenAndTheChosenTractorParkedOtherwise) {
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false, false})) << "nothing chosen yet: the first";
    garage.setActive(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    engine.store().setInt("SelectedVehicle", 2);
    garage.setActive(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, true}));
    engine.store().setInt("SelectedVehicle", 7);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, false})) << "a vehicle it has no model of parks none";
}

}  // namespace
