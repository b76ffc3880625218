// Real frames drawn by the renderer in a window (the test runs under Xvfb), read back and looked
// at: a body's shadow darkens the ground, lamps made for the night light it only under a night
// sky, stars show only in a sky that has them, particles and tyre marks show where they are.
// Each check is made twice, the second time with its feature switched off in the scene, so that
// it is seen to fail without it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/gl.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "engine/visual/particles.h"
#include "engine/visual/render_data.h"
#include "engine/visual/tracks.h"

namespace {

constexpr glm::ivec2 kSize{320, 180};

class Frames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const eng::DisplayMode mode{eng::WindowMode::Windowed, kSize.x, kSize.y, false};
        window = std::make_unique<eng::Window>("Furrowline frames", mode);
        textures = std::make_unique<eng::TextureCache>(std::vector<std::filesystem::path>{});
        renderer = std::make_unique<eng::Renderer>(*textures);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        textures.reset();
        window.reset();
    }
    static inline std::unique_ptr<eng::Window> window;
    static inline std::unique_ptr<eng::TextureCache> textures;
    static inline std::unique_ptr<eng::Renderer> renderer;

    eng::Engine engine;
    std::shared_ptr<eng::Mesh> cube = primitive("cube"), plane = primitive("plane");
    std::shared_ptr<eng::Material> grey = [] {
        auto m = std::make_shared<eng::Material>();
        m->color = {0.5f, 0.5f, 0.5f, 1};  // what light adds does not saturate
        return m;
    }();

    static std::shared_ptr<eng::Mesh> primitive(const char* name) {
        auto m = std::make_shared<eng::Mesh>();
        m->primitive = name;
        return m;
    }
    static std::shared_ptr<eng::Material> sky(bool night) {
        auto s = std::make_shared<eng::Material>();
        s->sky = true;
        s->night = night;
        s->color = night ? glm::vec4(0.02f, 0.03f, 0.08f, 1) : glm::vec4(0.35f, 0.6f, 0.9f, 1);
        s->horizon = night ? glm::vec4(0.1f, 0.12f, 0.2f, 1) : glm::vec4(0.85f, 0.9f, 0.95f, 1);
        s->light = night ? glm::vec4(0.3f, 0.3f, 0.35f, 1) : glm::vec4(1.0f);
        return s;
    }
    eng::GameObject& object(glm::vec3 at, glm::vec3 angles = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
        eng::GameObject& o = engine.createObject("Thing");
        o.transform().setLocalPosition(at);
        o.transform().setLocalEulerAngles(angles);
        o.transform().setLocalScale(scale);
        return o;
    }
    eng::MeshRenderer& show(eng::GameObject& o, std::shared_ptr<eng::Mesh> mesh) {
        auto& r = o.addComponent<eng::MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = grey;
        return r;
    }
    // A camera high over the middle of a 40 m ground, looking down at 45 degrees, and a sun.
    void SetUp() override {
        object({0, 12, -12}, {45, 0, 0}).addComponent<eng::Camera>();
        auto& sun = object({}, {45, 90, 0}).addComponent<eng::Light>();  // travelling down towards +X
        sun.ambient = {0.3f, 0.3f, 0.3f, 1};
        show(object({}, {}, {4, 1, 4}), plane).castShadows = false;
        engine.setSky(sky(false));
    }

    // The frame as the window shows it, bottom row first.
    std::vector<unsigned char> frame() {
        renderer->draw(engine, window->drawableSize());
        std::vector<unsigned char> pixels(static_cast<size_t>(kSize.x * kSize.y * 4));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        window->swap();
        return pixels;
    }
    // Where a point of the world falls in the frame, in pixels from the bottom left.
    glm::ivec2 pixelOf(glm::vec3 world) {
        const eng::View v = eng::cameraView(eng::RenderList::of(engine), static_cast<float>(kSize.x) / kSize.y);
        const glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kSize));
    }
    // The mean brightness, 0 to 1, of the 5 x 5 pixels round a point of the world.
    float brightness(const std::vector<unsigned char>& pixels, glm::vec3 world) {
        const glm::ivec2 p = pixelOf(world);
        float sum = 0;
        for (int y = p.y - 2; y <= p.y + 2; ++y)
            for (int x = p.x - 2; x <= p.x + 2; ++x) {
                EXPECT_TRUE(x >= 0 && y >= 0 && x < kSize.x && y < kSize.y) << "off the frame";
                const size_t i = static_cast<size_t>((y * kSize.x + x) * 4);
                sum += (pixels.at(i) + pixels.at(i + 1) + pixels.at(i + 2)) / (3 * 255.0f);
            }
        return sum / 25;
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(1.0f / 60);
    }
};

TEST_F(Frames, ABodysShadowDarkensTheGroundUnderTheSun) {
    // A box 3 m up: the sun, 45 degrees high towards +X, puts its shadow 3 m to its +X side.
    auto& body = show(object({0, 3, 0}, {}, {2, 2, 2}), cube);
    const glm::vec3 shadowed{3, 0, 0}, open{-3.5f, 0, 0};
    auto pixels = frame();
    EXPECT_LT(brightness(pixels, shadowed), 0.75f * brightness(pixels, open));
    body.castShadows = false;
    pixels = frame();
    EXPECT_NEAR(brightness(pixels, shadowed), brightness(pixels, open), 0.02f);
}

// How much redder than green the 5 x 5 pixels round a point of the frame are, 0 to 1.
float redness(const std::vector<unsigned char>& pixels, glm::ivec2 p) {
    float sum = 0;
    for (int y = p.y - 2; y <= p.y + 2; ++y)
        for (int x = p.x - 2; x <= p.x + 2; ++x) {
            const size_t i = static_cast<size_t>((y * kSize.x + x) * 4);
            sum += (pixels.at(i) - pixels.at(i + 1)) / 255.0f;
        }
    return sum / 25;
}

TEST_F(Frames, WhatIsBehindGlassShowsThroughItWhicheverCameFirst) {
    auto glass = std::make_shared<eng::Material>();
    glass->color = {0.2f, 0.4f, 1.0f, 0.4f};
    auto red = std::make_shared<eng::Material>();
    red->color = {1, 0, 0, 1};
    const glm::vec3 box{0, 1, 0};
    show(object({0, 4, -4}, {}, {3, 3, 3}), cube).material = glass;  // nearer the camera, and made first
    auto& body = show(object(box, {}, {2, 2, 2}), cube);
    body.material = red;
    const glm::ivec2 at = pixelOf(box);
    auto pixels = frame();
    EXPECT_GT(redness(pixels, at), 0.25f);
    body.setEnabled(false);
    pixels = frame();
    EXPECT_LT(redness(pixels, at), 0.05f);
}

TEST_F(Frames, NightLampsLightTheGroundOnlyUnderANightSky) {
    auto& lamp = object({0, 4, 2}, {90, 0, 0}).addComponent<eng::Light>();  // a spot shining down
    lamp.kind = eng::LightKind::Spot;
    lamp.range = 8;
    lamp.angle = 50;
    lamp.intensity = 2;
    lamp.onlyAtNight = true;
    const glm::vec3 under{0, 0, 2}, away{-5, 0, 2};
    engine.setSky(sky(true));
    auto pixels = frame();
    EXPECT_GT(brightness(pixels, under), 2.0f * brightness(pixels, away));
    engine.setSky(sky(false));
    pixels = frame();
    EXPECT_NEAR(brightness(pixels, under), brightness(pixels, away), 0.02f);
    lamp.onlyAtNight = false;  // a lamp for every hour shines by day too
    pixels = frame();
    EXPECT_GT(brightness(pixels, under), brightness(pixels, away) + 0.1f);
}

TEST_F(Frames, StarsShowOnlyInASkyThatHasThem) {
    engine.find("Thing")->transform().setLocalEulerAngles({-40, 0, 0});  // the camera looks up
    const auto bright = [&] {
        const auto pixels = frame();
        int n = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) n += pixels[i] > 120 && pixels[i + 1] > 120 && pixels[i + 2] > 120;
        return n;
    };
    auto night = sky(true);
    night->stars = 1;
    engine.setSky(night);
    EXPECT_GT(bright(), 5);
    night->stars = 0;
    EXPECT_EQ(bright(), 0);
}

TEST_F(Frames, ParticlesAndTyreMarksShowWhereTheyAre) {
    const glm::vec3 dusty{-4, 1, 2}, marked{3, 0, 3};
    auto& dust = object(dusty).addComponent<eng::ParticleEmitter>();
    dust.color = {1, 1, 1, 1};
    dust.rate = 60;
    dust.spread = glm::vec3(0.2f);
    dust.velocity = {0, 0.2f, 0};
    auto& ground = object({}).addComponent<eng::SoftGround>();
    ground.size = {40, 40};
    eng::GameObject& wheel = object({marked.x, 0.5f, -2});
    wheel.addComponent<eng::TyreTracks>().width = 1;
    for (int i = 0; i <= 60; ++i) {
        wheel.transform().setLocalPosition({marked.x, 0.5f, -2 + i * 0.1f});
        engine.frame(1.0f / 60);
    }
    ASSERT_GT(ground.marks().size(), 10u);
    const float plainGround = brightness(frame(), {marked.x + 3, 0, marked.z});
    auto pixels = frame();
    EXPECT_GT(brightness(pixels, dusty + glm::vec3(0, 0.3f, 0)), brightness(pixels, dusty + glm::vec3(0, 0, -3)) + 0.1f);
    EXPECT_LT(brightness(pixels, marked), 0.8f * plainGround);
    dust.setEnabled(false);
    ground.setEnabled(false);
    pixels = frame();
    EXPECT_NEAR(brightness(pixels, dusty + glm::vec3(0, 0.3f, 0)), brightness(pixels, dusty + glm::vec3(0, 0, -3)), 0.05f);
    EXPECT_NEAR(brightness(pixels, marked), plainGround, 0.02f);
}

}  // namespace
