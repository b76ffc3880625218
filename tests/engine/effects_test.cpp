// What a frame draws besides plain meshes, worked out without a window: particles, tyre marks,
// lamps and shadow casters, and the plan that gathers them with its draw-call count.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/wheel.h"
#include "engine/render/frame_plan.h"
#include "engine/visual/particles.h"
#include "engine/visual/tracks.h"

namespace {

using eng::GameObject;

class Effects : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::RenderList& list = eng::RenderList::of(engine);

    GameObject& at(glm::vec3 p) {
        GameObject& o = engine.createObject("Thing");
        o.transform().setLocalPosition(p);
        return o;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60);
    }
    eng::FramePlan plan(const eng::Material* sky = nullptr) {
        eng::FramePlan p;
        eng::planFrame(list, sky, 16.0f / 9.0f, p);
        return p;
    }
    void SetUp() override { at({0, 0, -10}).addComponent<eng::Camera>(); }  // looking along +Z
};

// ---------------------------------------------------------------- particles

TEST_F(Effects, ParticlesAreLetGoAtTheRateAndLiveTheirLifetime) {
    auto& e = at({0, 1, 5}).addComponent<eng::ParticleEmitter>();
    e.rate = 30;
    e.lifetime = 0.5f;
    e.velocity = {0, 2, 0};
    e.spread = glm::vec3(0);
    e.setEnabled(false);
    e.setEnabled(true);  // sized for this rate and lifetime as it starts
    run(60);
    EXPECT_NEAR(static_cast<float>(e.alive()), 15.0f, 1.0f);  // half a second's worth
    for (const auto& p : e.particles())
        if (p.alive) {
            EXPECT_LT(p.age, 0.5f);
            EXPECT_NEAR(p.position.y, 1 + 2 * p.age, 1e-3f);  // moved by its velocity since it was let go
        }
    EXPECT_GT(e.widthAt(0.5f), e.widthAt(0.0f));
    EXPECT_EQ(e.opacityAt(0.5f), 0.0f);
    EXPECT_EQ(plan().particles.size(), e.alive());
}

TEST_F(Effects, ParticlesStayWhereTheyWereLetGoWhenTheEmitterMoves) {
    GameObject& o = at({0, 1, 5});
    auto& e = o.addComponent<eng::ParticleEmitter>();
    e.velocity = glm::vec3(0);
    e.spread = glm::vec3(0);
    run(30);
    o.transform().setLocalPosition({10, 1, 5});
    run(1);
    size_t left = 0;
    for (const auto& p : e.particles()) left += p.alive && p.position.x == 0;
    EXPECT_GE(left, 9u);
}

TEST_F(Effects, AnEmitterThrowingUpByMovingLetsGoNoneAtRestAndFewerSlowly) {
    GameObject& o = at({0, 1, 5});
    auto& e = o.addComponent<eng::ParticleEmitter>();
    e.rate = 30;
    e.lifetime = 10;
    e.fullRateSpeed = 3;
    e.setEnabled(false);
    e.setEnabled(true);
    run(60);
    EXPECT_EQ(e.alive(), 0u);  // a second at rest
    o.transform().setLocalPosition({0, 3, 5});
    run(1);
    EXPECT_EQ(e.alive(), 0u);  // lifted, not moved over the ground
    const auto drive = [&](float speed) {
        const size_t before = e.alive();
        for (int i = 0; i < 60; ++i) {
            o.transform().setLocalPosition(o.transform().localPosition() + glm::vec3(0, 0, speed / 60));
            engine.frame(1.0f / 60);
        }
        return static_cast<float>(e.alive() - before);
    };
    EXPECT_NEAR(drive(1.5f), 15.0f, 1.0f);  // a second at half the speed: half the rate
    EXPECT_NEAR(drive(6.0f), 30.0f, 1.0f);  // faster than the full rate's speed: no more than it
}

TEST_F(Effects, TheSameFramesMakeTheSameParticles) {
    const auto positions = [](eng::Engine& other) {
        GameObject& o = other.createObject("Dust");
        auto& e = o.addComponent<eng::ParticleEmitter>();
        e.area = {3, 0, 1};
        for (int i = 0; i < 90; ++i) other.frame(1.0f / 60);
        std::vector<glm::vec3> out;
        for (const auto& p : e.particles())
            if (p.alive) out.push_back(p.position);
        return out;
    };
    eng::Engine a, b;
    const auto first = positions(a);
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(first, positions(b));
}

TEST_F(Effects, AStoppedEmitterShowsNothingAndCostsNothing) {
    GameObject& level = at({0, 0, 0});
    auto& e = engine.createObject("Dust", &level).addComponent<eng::ParticleEmitter>();
    run(30);
    EXPECT_GT(plan().particles.size(), 0u);
    level.setActive(false);
    EXPECT_TRUE(list.emitters.items().empty());
    EXPECT_TRUE(plan().particles.empty());
    level.setActive(true);
    EXPECT_EQ(e.alive(), 0u);  // started afresh
}

TEST_F(Effects, AnEmitterAskingTooMuchRecyclesItsOldestParticles) {
    auto& e = at({0, 1, 5}).addComponent<eng::ParticleEmitter>();
    e.rate = 1e9f;
    e.lifetime = 1e9f;
    e.setEnabled(false);
    e.setEnabled(true);
    run(2);
    EXPECT_LE(e.particles().size(), 1024u);
    EXPECT_EQ(e.alive(), e.particles().size());
}

// ---------------------------------------------------------------- tyre tracks

class Tracks : public Effects {
protected:
    eng::SoftGround& ground = [this]() -> eng::SoftGround& {
        auto& g = at({0, 0, 20}).addComponent<eng::SoftGround>();
        g.size = {10, 20};  // x from -5 to 5, z from 10 to 30
        return g;
    }();
    GameObject& wheel = at({0, 0.5f, 0});
    eng::TyreTracks& tracks = wheel.addComponent<eng::TyreTracks>();

    // The wheel rolled from `from` to `to` in steps of 10 cm, a frame each.
    void roll(glm::vec3 from, glm::vec3 to) {
        const int steps = static_cast<int>(glm::length(to - from) / 0.1f);
        for (int i = 0; i <= steps; ++i) {
            wheel.transform().setLocalPosition(glm::mix(from, to, static_cast<float>(i) / steps));
            engine.frame(1.0f / 60);
        }
    }
};

TEST_F(Tracks, AWheelMarksSoftGroundOnlyAndOnlyAsItRolls) {
    roll({2, 0.5f, 0}, {2, 0.5f, 40});  // across the ground and out beyond it
    const auto marks = ground.marks();
    ASSERT_GE(marks.size(), 35u);  // 20 m, a mark every 0.4 m or the next step after
    EXPECT_LE(marks.size(), 51u);
    float covered = 0;
    for (const auto& m : marks) {
        covered += m.length;
        EXPECT_GE(m.centre.z, 10.0f);
        EXPECT_LE(m.centre.z, 30.0f);
        EXPECT_NEAR(m.centre.y, 0.02f, 1e-4f);  // lying on the ground, whatever the wheel's height
        EXPECT_EQ(m.along, glm::vec2(0, 1));
        EXPECT_EQ(m.width, 0.4f);
    }
    EXPECT_GT(covered, 19.5f);  // the marks leave no gaps
    const size_t before = marks.size();
    run(30);  // standing still
    EXPECT_EQ(ground.marks().size(), before);
    EXPECT_EQ(plan().marks.size(), before);
}

TEST_F(Tracks, AWheelPutBackElsewhereStartsAFreshRun) {
    roll({-3, 0.5f, 12}, {-3, 0.5f, 14});
    const size_t before = ground.marks().size();
    wheel.transform().setLocalPosition({3, 0.5f, 28});  // a reset to a checkpoint across the field
    engine.frame(1.0f / 60);
    roll({3, 0.5f, 28}, {3, 0.5f, 29});
    for (const auto& m : ground.marks()) EXPECT_LT(m.length, 1.0f);
    EXPECT_GT(ground.marks().size(), before);
}

TEST_F(Tracks, AWheelOffTheGroundLeavesNoMark) {
    auto& w = wheel.addComponent<eng::Wheel>();
    w.setGrounded(false);
    roll({0, 0.5f, 12}, {0, 0.5f, 20});
    EXPECT_TRUE(ground.marks().empty());
    tracks.reach = 0.2f;  // too far above the ground for this wheel's reach
    w.setGrounded(true);
    roll({0, 0.5f, 20}, {0, 0.5f, 28});
    EXPECT_TRUE(ground.marks().empty());
}

TEST_F(Tracks, TheGroundKeepsItsNewestMarksAndDropsThemWhenItStops) {
    ground.capacity = 8;
    ground.setEnabled(false);
    ground.setEnabled(true);
    roll({0, 0.5f, 11}, {0, 0.5f, 29});
    ASSERT_EQ(ground.marks().size(), 8u);
    float newest = 0;
    for (const auto& m : ground.marks()) newest = std::max(newest, m.centre.z);
    EXPECT_GT(newest, 28.0f);
    ground.setEnabled(false);
    EXPECT_TRUE(plan().marks.empty());
    ground.setEnabled(true);
    EXPECT_TRUE(ground.marks().empty());
}

// ---------------------------------------------------------------- lamps, shadows and the plan

TEST_F(Effects, OnlyTheNearestLampsThatShineLightAFrame) {
    for (int i = 0; i < 6; ++i) {
        auto& l = at({0, 1, 10.0f + i * 5}).addComponent<eng::Light>();
        l.kind = i % 2 ? eng::LightKind::Spot : eng::LightKind::Point;
        l.onlyAtNight = i == 0;  // the nearest shines at night only
    }
    eng::Material day, night;
    day.sky = night.sky = night.night = true;
    day.night = false;
    const auto byDay = plan(&day);
    ASSERT_EQ(byDay.lampCount, 4u);
    EXPECT_EQ(byDay.lamps[0].position.z, 15.0f);
    EXPECT_EQ(byDay.lamps[3].position.z, 30.0f);
    EXPECT_GT(byDay.lamps[0].cosOuter, -1.0f);  // the spot light has a cone
    EXPECT_LT(byDay.lamps[1].cosOuter, -1.0f);  // a point light lights all round
    const auto atNight = plan(&night);
    EXPECT_EQ(atNight.lamps[0].position.z, 10.0f);
    EXPECT_EQ(atNight.lamps[3].position.z, 25.0f);
}

TEST_F(Effects, ShadowCastersAreThoseThatCastAndManyCopiesAreOneDraw) {
    auto plant = std::make_shared<eng::Mesh>();
    plant->primitive = "sphere";
    auto crop = std::make_shared<eng::Material>();
    for (int i = 0; i < 400; ++i) {
        auto& r = at({(i % 20) - 10.0f, 0, 10.0f + i / 20}).addComponent<eng::MeshRenderer>();
        r.mesh = plant;
        r.material = crop;
        r.castShadows = false;
    }
    auto box = std::make_shared<eng::Mesh>();
    box->primitive = "cube";
    at({0, 1, 12}).addComponent<eng::MeshRenderer>().mesh = box;
    const auto p = plan();
    ASSERT_TRUE(p.shadow.on);
    ASSERT_EQ(p.scene.batches().size(), 2u);
    EXPECT_EQ(p.scene.batches()[0].instances.size(), 400u);
    ASSERT_EQ(p.casters.batches().size(), 1u);
    EXPECT_EQ(p.casters.batches()[0].data, eng::meshDataOf(*box));
    // Two batches, one caster, the anti-aliasing pass; no sky, particles or marks.
    EXPECT_EQ(p.drawCalls(), 4u);
    EXPECT_EQ(p.triangles(), 400 * eng::meshDataOf(*plant)->triangles() + 2 * 12 + 1);
}

TEST_F(Effects, WhatIsLessThanOpaqueIsDrawnApartAfterTheRest) {
    auto box = std::make_shared<eng::Mesh>();
    box->primitive = "cube";
    auto glass = std::make_shared<eng::Material>();
    glass->color.a = 0.6f;
    auto& pane = at({0, 1, 10}).addComponent<eng::MeshRenderer>();
    pane.mesh = box;
    pane.material = glass;
    auto& ghost = at({1, 1, 10}).addComponent<eng::MeshRenderer>();  // opaque material, faded by its tint
    ghost.mesh = box;
    ghost.color.a = 0.5f;
    at({2, 1, 10}).addComponent<eng::MeshRenderer>().mesh = box;
    const auto p = plan();
    ASSERT_EQ(p.scene.batches().size(), 1u);
    EXPECT_EQ(p.scene.batches()[0].instances.size(), 1u);
    ASSERT_EQ(p.translucent.batches().size(), 2u);
    EXPECT_EQ(p.translucent.batches()[0].material, glass.get());
    // The shadow map takes no colour, so one caster batch holds all three.
    ASSERT_EQ(p.casters.batches().size(), 1u);
    EXPECT_EQ(p.drawCalls(), 1u + 2u + 1u + 1u);
}

TEST_F(Effects, ASunUnderTheHorizonCastsNoShadows) {
    auto box = std::make_shared<eng::Mesh>();
    box->primitive = "cube";
    at({0, 1, 12}).addComponent<eng::MeshRenderer>().mesh = box;
    auto& sun = at({}).addComponent<eng::Light>();
    sun.transform().setLocalEulerAngles({-10, 0, 0});  // shining upwards
    EXPECT_FALSE(plan().shadow.on);
    eng::Material sky;
    sky.sky = true;
    sky.disc = {1, 1, 1, 1};  // a sky with a disc sends the light from it
    sky.discAngles = {30, 90};
    const auto p = plan(&sky);
    EXPECT_TRUE(p.shadow.on);
    EXPECT_NEAR(p.sun.direction.x, -std::cos(glm::radians(30.0f)), 1e-5f);
    EXPECT_NEAR(p.sun.direction.y, -0.5f, 1e-5f);
}

TEST(LightKind, IsReadByNameAndAnyOtherIsRefused) {
    const eng::FieldInfo* kind = eng::Light::staticType().field("kind");
    ASSERT_TRUE(kind);
    eng::Light light;
    EXPECT_TRUE(kind->set(light, 0, eng::Value(std::string("spot"))));
    EXPECT_EQ(light.kind, eng::LightKind::Spot);
    EXPECT_EQ(std::get<std::string>(kind->get(light, 0)), "spot");
    EXPECT_FALSE(kind->set(light, 0, eng::Value(std::string("lamp"))));
    EXPECT_FALSE(kind->set(light, 0, eng::Value(3)));
    EXPECT_EQ(light.kind, eng::LightKind::Spot);
}

}  // namespace
