// A wheel's model on real physics: it stays on the wheel, rolls as far as the body moves, turns
// with the steering and rises on the spring under load.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel.h"

namespace {

using eng::GameObject;

// Puts a body on four sprung wheels over flat ground in a live physics world, then compares each
// separate tyre model with the wheel that drives it. SetUp lets the body settle for two seconds,
// so the tests start from rest. They then set forces or a steering angle on the wheels, step whole
// frames with run, and read the result through tyre (the model's transform) and at (the wheel's
// own).
class WheelModel : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& ground = engine.createObject("Ground");
        ground.setActive(false);
        ground.addComponent<eng::BoxCollider>().size = {400, 1, 400};
        // The box is 1 high and centred at -0.5, so its top is at y = 0 and a tyre on the ground
        // has its centre at its radius.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.setActive(true);

        body = &engine.createObject("Body");
        body->setActive(false);
        body->transform().setPosition({0, 1.0f, 0});
        body->addComponent<eng::Rigidbody>().mass = 1000;
        body->addComponent<eng::BoxCollider>().size = {2, 0.5f, 4};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = engine.createObject("Wheel", body);
            // Odd wheels sit at x = 1.1 and even ones at -1.1; the first two are in front. Wheel 0
            // is thus at (-1.1, -0.5, 1.5).
            w.transform().setLocalPosition({i % 2 ? 1.1f : -1.1f, -0.5f, i < 2 ? 1.5f : -1.5f});
            auto& wheel = w.addComponent<eng::Wheel>();
            // The model has no parent, so it follows the body only if the wheel places it.
            wheel.model = &engine.createObject("Tyre");
            wheels.push_back(&wheel);
        }
        body->setActive(true);
        run(2);  // settled on its springs
    }
    void run(float seconds) {
        // Rounding keeps a product just under a whole number from losing a frame: 0.5 seconds
        // gives 30.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.frame(1 / 60.f);
    }
    eng::Transform& tyre(int i) { return wheels[static_cast<size_t>(i)]->model->transform(); }
    eng::Transform& at(int i) { return wheels[static_cast<size_t>(i)]->transform(); }

    eng::BulletWorld world;
    // Declared after world, whose address it holds, so it is destroyed first.
    eng::Engine engine{eng::EngineConfig{.physics = &world}};
    GameObject* body = nullptr;
    std::vector<eng::Wheel*> wheels;
};

TEST_F(WheelModel, AtRestTheTyreSitsAboveTheWheelsRestCentreByTheSpringsLift) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const eng::Wheel& w = *wheels[static_cast<size_t>(i)];
        EXPECT_TRUE(w.isGrounded());
        EXPECT_GT(w.lift(), 0.01f) << "the body's weight compresses the spring";
        EXPECT_LT(w.lift(), w.suspensionDistance);
        EXPECT_LT(glm::length(tyre(i).position() - (at(i).position() + at(i).up() * w.lift())), 1e-4f);
        EXPECT_NEAR(tyre(i).position().y, w.radius, 0.02f) << "on the ground";
        EXPECT_NEAR(glm::dot(tyre(i).up(), at(i).up()), 1, 1e-4f) << "not turned";
    }
}

TEST_F(WheelModel, TheTyreRollsAsFarAsTheBodyMovesAndForwardAtItsTop) {
    const float z = body->transform().position().z;
    for (eng::Wheel* w : wheels) w->motorForce = 600;
    run(0.5f);
    for (eng::Wheel* w : wheels) w->motorForce = 0, w->brakeForce = 3000;
    run(1);
    const float moved = body->transform().position().z - z;
    ASSERT_GT(moved, 0.3f);
    ASSERT_LT(moved, 2.5f) << "less than a turn, so that the angle is not wrapped";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Arc length is the angle in radians times the radius, which should match the distance
        // travelled.
        const float turned = glm::radians(wheels[static_cast<size_t>(i)]->rolled()) * wheels[static_cast<size_t>(i)]->radius;
        EXPECT_NEAR(turned, moved, 0.15f * moved);
        // On a level body this dot product is the sine of the rolled angle, so above 0.2 means
        // roughly 12 to 168 degrees.
        EXPECT_GT(glm::dot(tyre(i).up(), body->transform().forward()), 0.2f) << "its top went forward";
        EXPECT_NEAR(glm::dot(tyre(i).right(), body->transform().right()), 1, 1e-3f) << "about its axle";
    }
}

TEST_F(WheelModel, AFrontTyreTurnsWithTheSteeringAboutTheBodysUpAxis) {
    // The angles follow each other without a reset, so adding them up would show 10 instead of
    // -20.
    for (float steer : {30.0f, -20.0f}) {
        SCOPED_TRACE(steer);
        wheels[0]->steerAngle = steer;
        run(1 / 60.f);
        const glm::vec3 f = tyre(0).right();
        // At 30 degrees the right vector is about (0.87, 0, -0.5), hence the negated z.
        EXPECT_NEAR(glm::degrees(std::atan2(-f.z, f.x)), steer, 0.5f) << "positive to the right";
        EXPECT_NEAR(f.y, 0, 1e-3f);
    }
}

}  // namespace
