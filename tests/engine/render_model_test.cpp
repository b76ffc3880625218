// What the windowed build draws and how the pointer acts, worked out without a window: the
// primitive meshes, the running render lists, batches and culling, the UI layout and the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/render/asset_files.h"
#include "engine/render/gamepad_map.h"
#include "engine/render/frame_plan.h"
#include "engine/visual/mesh_data.h"
#include "engine/render/ui_focus.h"
#include "engine/render/ui_pointer.h"
#include "engine/render/ui_view.h"

namespace {

using eng::GameObject;

// ---------------------------------------------------------------- primitive meshes

TEST(Primitives, EveryTriangleFacesTheWayItsNormalsPoint) {
    for (const char* name : {"cube", "sphere", "cylinder", "plane", "quad"}) {
        SCOPED_TRACE(name);
        const auto mesh = eng::primitiveMesh(name);
        ASSERT_TRUE(mesh);
        ASSERT_GT(mesh->triangles(), 0u);
        // Checked first, because the loop below reads the indices three at a time.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        for (size_t t = 0; t < mesh->indices.size(); t += 3) {
            const auto& a = mesh->vertices.at(mesh->indices[t]);
            const auto& b = mesh->vertices.at(mesh->indices[t + 1]);
            const auto& c = mesh->vertices.at(mesh->indices[t + 2]);
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // Two corners of such a triangle coincide, so the cross product is almost zero and has
            // no direction to compare.
            if (glm::length(face) < 1e-7f) continue;  // the sphere's poles
            // On the round shapes the corner normals differ from the face's own direction, so
            // their sum is compared, and only its side matters.
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << t / 3;
        }
        for (const auto& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
}

TEST(Primitives, SizesAreThoseLevelsAreLaidOutWith) {
    struct Case {
        const char* name;
        // So the cylinder is 2 high and 1 across, and the plane is 10 by 10 with no thickness.
        glm::vec3 extent;  // half size along each axis
    };
    for (const Case& c : {Case{"cube", {0.5f, 0.5f, 0.5f}}, Case{"sphere", {0.5f, 0.5f, 0.5f}},
                          Case{"cylinder", {0.5f, 1.0f, 0.5f}}, Case{"plane", {5.0f, 0.0f, 5.0f}},
                          Case{"quad", {0.5f, 0.5f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        // Starts inside out, so that the first vertex sets both ends.
        glm::vec3 lo(1e9f), hi(-1e9f);
        const auto mesh = eng::primitiveMesh(c.name);
        for (const auto& v : mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // Both ends are checked against the same half size, which also proves that the shape
            // is centred on its origin.
            EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f);
            EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f);
        }
    }
    EXPECT_FALSE(eng::primitiveMesh("teapot"));
    EXPECT_FALSE(eng::primitiveMesh(""));
}

TEST(Primitives, TheQuadFacesACameraBehindItAndIsNotMirrored) {
    const auto quad = eng::primitiveMesh("quad");
    for (const auto& v : quad->vertices) {
        // The front points to -Z, so a camera at negative z looking along +Z sees it.
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
        // x runs from -0.5 to 0.5, so u runs from 0 to 1, and v grows upward in the same way. A
        // flip in either would show pictures and text mirrored.
        EXPECT_EQ(v.uv.x, v.position.x + 0.5f);  // left to right as seen from -Z, with +X on the right
        EXPECT_EQ(v.uv.y, v.position.y + 0.5f);
    }
}

// ---------------------------------------------------------------- render lists, batches, culling

class SceneViewTest : public ::testing::Test {
protected:
    // Has to stay first: list refers to what belongs to this engine, and members are initialised
    // in the order they are declared.
    eng::Engine engine;
    eng::RenderList& list = eng::RenderList::of(engine);
    std::shared_ptr<eng::Mesh> cube = primitive("Cube", "cube");
    std::shared_ptr<eng::Mesh> ball = primitive("Ball", "sphere");
    std::shared_ptr<eng::Material> soil = named<eng::Material>("Soil");
    std::shared_ptr<eng::Material> paint = named<eng::Material>("Paint");

    template <class T>
    static std::shared_ptr<T> named(const char* name) {
        auto a = std::make_shared<T>();
        a->name = name;
        return a;
    }
    static std::shared_ptr<eng::Mesh> primitive(const char* name, const char* shape) {
        auto m = named<eng::Mesh>(name);
        m->primitive = shape;
        return m;
    }
    // Returns the component so that a test can go on to colour or disable it. Renderers share the
    // same mesh and material objects, which is what allows them to share a batch.
    eng::MeshRenderer& renderer(GameObject& o, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> m) {
        auto& r = o.addComponent<eng::MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = std::move(m);
        return r;
    }
    // Without a parent the object stands at the top level, so p is its place in the world.
    GameObject& at(glm::vec3 p, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject("Thing", parent);
        o.transform().setLocalPosition(p);
        return o;
    }
    // A camera at the origin looking along +Z.
    glm::mat4 viewProjection() {
        // The view comes from the list each time, so a camera added or disabled by a test counts
        // at the next call.
        const eng::View v = eng::cameraView(list, 16.0f / 9.0f);
        return v.projection * v.view;
    }
    std::vector<eng::Batch> batches() {
        eng::FramePlan plan;
        // Goes through the same planning that chooses what to draw, so the batches returned are
        // already culled.
        eng::planFrame(list, nullptr, 16.0f / 9.0f, plan);
        const auto b = plan.scene.batches();
        return {b.begin(), b.end()};
    }
    // This camera keeps the default transform, so the tests place objects at positive z to have
    // them in view.
    void SetUp() override { engine.createObject("Eye").addComponent<eng::Camera>(); }
};

TEST_F(SceneViewTest, OneBatchPerMeshAndMaterialHoweverManyObjects) {
    for (int i = 0; i < 50; ++i) renderer(at({0, 0, 10.0f + i}), cube, soil);
    for (int i = 0; i < 7; ++i) renderer(at({1, 0, 10}), ball, soil);
    renderer(at({-1, 0, 10}), cube, paint).color = {1, 0, 0, 1};
    const auto b = batches();
    // 58 renderers use three different pairs: cube with soil 50 times, ball with soil 7 times and
    // cube with paint once. Sharing only the mesh or only the material is not enough to join a
    // batch.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].instances.size(), 50u);
    EXPECT_EQ(b[1].instances.size(), 7u);
    EXPECT_EQ(b[2].instances.size(), 1u);
    EXPECT_EQ(b[2].material, paint.get());
    // glm stores matrices by column, so model[3] is the position. The fourth cube was placed at z
    // = 10 + 3, so instances keep the order in which they were made.
    EXPECT_EQ(b[0].instances[3].model[3], glm::vec4(0, 0, 13, 1));
}

TEST_F(SceneViewTest, InactiveAndDisabledRenderersAreNeverVisited) {
    GameObject& level = engine.createObject("Level");
    // These hang under level and lone does not, so switching level off must take away exactly 100
    // of the 101.
    for (int i = 0; i < 100; ++i) renderer(at({0, 0, 10}, &level), cube, soil);
    auto& lone = renderer(at({0, 0, 10}), cube, soil);
    EXPECT_EQ(list.meshes.items().size(), 101u);
    level.setActive(false);
    // No frame runs between the switch and this check, so the list has to follow the change at
    // once.
    EXPECT_EQ(list.meshes.items().size(), 1u);
    EXPECT_EQ(list.meshes.items()[0], &lone);
    // Disabling the component has the same effect as deactivating an object above it: the renderer
    // leaves the list and is not merely skipped while drawing.
    lone.setEnabled(false);
    EXPECT_TRUE(list.meshes.items().empty());
    EXPECT_TRUE(batches().empty());
    // Reactivating the parent brings back all its children's renderers; lone is still disabled and
    // stays out.
    level.setActive(true);
    EXPECT_EQ(batches().at(0).instances.size(), 100u);
    engine.destroy(level);
    engine.frame(1.0f / 60);
    EXPECT_TRUE(list.meshes.items().empty());
}

TEST_F(SceneViewTest, WhatTheCameraCannotSeeIsNotDrawn) {
    renderer(at({0, 0, 10}), cube, soil);     // ahead
    renderer(at({0, 0, -10}), cube, soil);    // behind
    renderer(at({500, 0, 10}), cube, soil);   // far to the right
    renderer(at({0, 0, 2000}), cube, soil);   // past the far clip
    renderer(at({0, 0, 0.1f}), cube, soil);   // around the eye, bounds reach into view
    // Two of the five remain, the one ahead and the one around the eye. That one reaches from z =
    // -0.4 to 0.6, so culling has to judge the bounds and not the centre. All five share a mesh
    // and a material, so batch 0 holds everything drawn.
    EXPECT_EQ(batches().at(0).instances.size(), 2u);
}

TEST_F(SceneViewTest, TheCameraLooksAlongItsForwardWithRightOnTheRight) {
    GameObject& eye2 = engine.createObject("Top");
    auto& top = eye2.addComponent<eng::Camera>();
    // A greater depth than that of the fixture's camera, so this one is chosen as long as it is
    // enabled.
    top.depth = 5;
    eye2.transform().setLocalEulerAngles({0, 90, 0});  // now looking along +X, right is -Z
    // Dividing by w gives screen coordinates with the centre at 0, x to the right and y up.
    const auto ndc = [&](glm::vec3 p) {
        const glm::vec4 c = viewProjection() * glm::vec4(p, 1);
        return glm::vec3(c) / c.w;
    };
    EXPECT_NEAR(ndc({10, 0, 0}).x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc({10, 0, 0}).y, 0.0f, 1e-4f);
    // Looking along +X, a point at z = -2 must fall on the right half. A view built with the wrong
    // handedness would mirror it.
    EXPECT_GT(ndc({10, 0, -2}).x, 0.1f);
    EXPECT_GT(ndc({10, 2, 0}).y, 0.1f);
    EXPECT_LT(ndc({10, 0, 0}).z, 1.0f);
    // Nothing else is called: the next view simply falls back to the fixture's camera.
    top.setEnabled(false);  // back to the camera along +Z
    EXPECT_NEAR(ndc({0, 0, 10}).x, 0.0f, 1e-4f);
    EXPECT_GT(ndc({2, 0, 10}).x, 0.1f);
}

TEST_F(SceneViewTest, TheSunIsTheFirstRunningDirectionalLight) {
    GameObject& lamp = engine.createObject("Lamp");
    // Made before the sun, so taking just the first light of the list would pick this one.
    lamp.addComponent<eng::Light>().kind = eng::LightKind::Point;
    GameObject& sunObject = engine.createObject("Sun");
    auto& light = sunObject.addComponent<eng::Light>();
    light.intensity = 0.5f;
    light.ambient = {0.1f, 0.2f, 0.3f, 1};
    // Lights shine along their forward, and a pitch of 90 degrees turns that from +Z to -Y.
    sunObject.transform().setLocalEulerAngles({90, 0, 0});  // shining straight down
    const eng::Sun sun = eng::sunOf(list);
    EXPECT_NEAR(sun.direction.y, -1.0f, 1e-5f);
    // The intensity of 0.5 scales the colour but not the ambient, which comes through as it was
    // set.
    EXPECT_EQ(sun.color, glm::vec3(0.5f));
    EXPECT_EQ(sun.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
    eng::Material night;  // a night sky's light dims the sun and the ambient alike
    night.sky = true;
    // Multiplied in channel by channel: the colour's 0.5 becomes 0.25 in red and green and stays
    // 0.5 in blue, and the ambient (0.1, 0.2, 0.3) becomes (0.05, 0.1, 0.3). The direction is left
    // alone.
    night.light = {0.5f, 0.5f, 1.0f, 1};
    const eng::Sun moon = eng::sunOf(list, &night);
    EXPECT_EQ(moon.color, glm::vec3(0.25f, 0.25f, 0.5f));
    EXPECT_EQ(moon.ambient, glm::vec3(0.05f, 0.1f, 0.3f));
    EXPECT_EQ(moon.direction, sun.direction);
}

// ---------------------------------------------------------------- UI layout and the pointer

// The far end of the bindings: records what was called.
class PointerProbe : public eng::Behaviour {
    ENG_COMPONENT(PointerProbe)
public:
    // In the order of the calls, so a test can check the sequence as well as the number.
    std::vector<std::string> calls;
    void Down() { calls.push_back("down"); }
    void Up() { calls.push_back("up"); }
    void Click() { calls.push_back("click"); }
};

// The names given here are those that button() looks up when it binds, so the two must match.
ENG_REGISTER(PointerProbe) {
    t.handler("Down", &PointerProbe::Down);
    t.handler("Up", &PointerProbe::Up);
    t.handler("Click", &PointerProbe::Click);
}

// The window is smaller than the canvas, so by default one canvas unit is two thirds of a pixel.
// Tests that click therefore ask the layout for positions and do not assume canvas units.
class PointerTest : public ::testing::Test {
protected:
    eng::Engine engine;
    GameObject& canvasObject = engine.createObject("Canvas");
    eng::Canvas& canvas = canvasObject.addComponent<eng::Canvas>();  // 1920 x 1080
    PointerProbe& probe = engine.createObject("Probe").addComponent<PointerProbe>();
    eng::UiPointer pointer;
    glm::vec2 window{1280, 720};

    GameObject& element(const char* name, glm::vec2 anchor, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : &canvasObject);
        auto& rt = o.addComponent<eng::RectTransform>();
        // With both anchors at one point nothing stretches, so sizeDelta is the element's size in
        // canvas units, centred on that point.
        rt.anchorMin = rt.anchorMax = anchor;
        rt.sizeDelta = size;
        return o;
    }
    // All three events lead to the one probe, so a full press adds three calls; the counts of 3, 6
    // and 12 in the tests rest on this.
    eng::Button& button(const char* name, glm::vec2 anchor) {
        GameObject& o = element(name, anchor, {200, 100});
        o.addComponent<eng::Image>();
        auto& b = o.addComponent<eng::Button>();
        const auto bind = [&](eng::EventList& l, const char* h) {
            // A binding names the object, the component type and the handler looked up by name;
            // the last two fields are left empty.
            l.bindings.push_back({&probe.gameObject(), &PointerProbe::staticType(), PointerProbe::staticType().handler(h), {}, {}});
        };
        bind(b.onPointerDown, "Down");
        bind(b.onPointerUp, "Up");
        bind(b.onClick, "Click");
        return b;
    }
    // Lays everything out again and stores the result in view, so it sees the latest changes but
    // also replaces the view a test may be holding.
    eng::UiElement find(const GameObject& o) {
        view = eng::layoutUi(engine, window);
        for (const auto& e : view.elements)
            if (e.object == &o) return e;
        // Throwing keeps tests from reading a place that does not exist, and one test expects it
        // as proof that an element is gone.
        throw std::runtime_error("not laid out: " + o.name());
    }
    glm::vec2 centre(const GameObject& o) {
        const auto e = find(o);
        return (e.min + e.max) * 0.5f;
    }
    // One layout serves the whole press, so whatever a handler changes counts only from the next
    // click. A different releaseAt acts as a drag.
    void click(glm::vec2 at, glm::vec2 releaseAt) {
        view = eng::layoutUi(engine, window);
        pointer.down(view, at);
        pointer.move(view, releaseAt);
        pointer.up(view, releaseAt);
    }
    void click(glm::vec2 at) { click(at, at); }
    // A member, so that a test can hand the last layout to the pointer itself for a press in
    // several steps.
    eng::UiView view;
};

TEST_F(PointerTest, TheLayoutScalesWithTheWindowAndFollowsItsEdges) {
    GameObject& corner = element("Corner", {1, 1}, {100, 100});  // anchored to the top right
    struct Case {
        glm::vec2 window;
        float scale;
    };
    // In each case the scale is the window's width over 1920: 1024 / 1920 is about 0.533, and the
    // upright window gives 720 / 1920 = 0.375.
    for (const Case& c : {Case{{1920, 1080}, 1.0f}, Case{{1280, 720}, 2.0f / 3}, Case{{1024, 768}, 1024.0f / 1920},
                          Case{{720, 1280}, 0.375f}}) {
        window = c.window;
        const auto e = find(corner);
        EXPECT_FLOAT_EQ(e.scale, c.scale);
        EXPECT_NEAR(e.max.x, c.window.x + 50 * c.scale, 1e-3f);  // centred on the corner
        // Window y is 0 at the top and grows downward, so the half that sticks out above is
        // negative: about -33.3 in the 1280 x 720 window.
        EXPECT_NEAR(e.min.y, -50 * c.scale, 1e-3f);
    }
}

// Tweens and game code move and scale elements by their transforms: the element and everything in
// it follow, about its pivot, and one shrunk to nothing is neither seen nor pressed.
TEST_F(PointerTest, AnElementsTransformMovesAndScalesItAndWhatItHolds) {
    window = {1920, 1080};  // one pixel a canvas unit, +Y down from the top
    auto& panel = button("Panel", {0.5f, 0.5f});  // 200 x 100 in the middle
    // A child of the panel with no button of its own, placed 50 units right of the panel's middle.
    GameObject& label = element("Label", {0.5f, 0.5f}, {50, 20}, &panel.gameObject());
    label.getComponent<eng::RectTransform>()->anchoredPosition = {50, 0};
    label.addComponent<eng::Image>();
    struct Case {
        glm::vec3 offset, scale;
        glm::vec2 panelMin, panelMax, labelCentre, labelSize;
    };
    // Moving by y = 50 goes up, so window y drops from 490 to 440. Scaling by 2 about the middle
    // (960, 540) spreads the panel to 760..1160 by 440..640, and the label's offset of 50 grows to
    // 100, which puts it at 1060. In the last case the middle moves to 900, half the width is 50,
    // and the label sits at 900 + 25 = 925.
    for (const Case& c : {Case{{0, 0, 0}, {1, 1, 1}, {860, 490}, {1060, 590}, {1010, 540}, {50, 20}},
                          Case{{100, 50, 0}, {1, 1, 1}, {960, 440}, {1160, 540}, {1110, 490}, {50, 20}},
                          Case{{0, 0, 0}, {2, 2, 1}, {760, 440}, {1160, 640}, {1060, 540}, {100, 40}},
                          Case{{-60, 0, 0}, {0.5f, 1, 1}, {850, 490}, {950, 590}, {925, 540}, {25, 20}}}) {
        panel.transform().setLocalPosition(c.offset);
        panel.transform().setLocalScale(c.scale);
        const eng::UiElement p = find(panel.gameObject()), l = find(label);
        EXPECT_EQ(p.min, c.panelMin) << c.offset.x << " " << c.scale.x;
        EXPECT_EQ(p.max, c.panelMax) << c.offset.x << " " << c.scale.x;
        EXPECT_EQ(l.centre(), c.labelCentre) << c.offset.x << " " << c.scale.x;
        EXPECT_EQ(l.max - l.min, c.labelSize) << c.offset.x << " " << c.scale.x;
        // The click falls on the label, so it reaches the panel only if pointer and layout agree
        // on where the label now is.
        click(l.centre());
    }
    EXPECT_EQ(probe.calls.size(), 12u) << "each place pressed the panel through its label";
    // Taken before shrinking, because centre would throw once the label is no longer laid out.
    const glm::vec2 at = centre(label);
    // A zero on one axis is enough, and it takes the label away along with the panel.
    panel.transform().setLocalScale({0, 1, 1});
    EXPECT_THROW(find(label), std::runtime_error);
    click(at);
    EXPECT_EQ(probe.calls.size(), 12u);
}

TEST_F(PointerTest, APressGoesDownUpAndClicksThroughTheButton) {
    auto& play = button("Play", {0.5f, 0.5f});
    click(centre(play.gameObject()));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up", "click"}));
    probe.calls.clear();
    // Dragged off before release: no click, as players expect.
    click(centre(play.gameObject()), {10, 10});
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerTest, OnlyReachableButtonsArePressed) {
    auto& play = button("Play", {0.5f, 0.5f});
    // Found once while the button can be reached and then used for all the clicks, since an
    // inactive button could not be found.
    const glm::vec2 at = centre(play.gameObject());
    // Three separate ways of being out of reach follow: not interactable, inactive, and on a
    // disabled canvas. The first two are undone before the next is tried, so each is tested alone.
    play.interactable = false;
    click(at);
    play.interactable = true;
    play.gameObject().setActive(false);
    click(at);
    play.gameObject().setActive(true);
    canvas.setEnabled(false);
    click(at);
    EXPECT_TRUE(probe.calls.empty());
    canvas.setEnabled(true);
    // With everything restored the same spot works, which shows that the silence above came from
    // the states and not from a bad position.
    click(at);
    EXPECT_EQ(probe.calls.size(), 3u);
}

TEST_F(PointerTest, TheTopMostElementTakesThePointer) {
    auto& play = button("Play", {0.5f, 0.5f});
    GameObject& label = element("Label", {0.5f, 0.5f}, {50, 20}, &play.gameObject());
    label.addComponent<eng::Text>().text = "Play";
    click(centre(label));  // a button's own children press it
    EXPECT_EQ(probe.calls.size(), 3u);
    // Added to the canvas after the button, so it lies over it, and it is large enough to cover
    // the whole canvas.
    GameObject& shade = element("Shade", {0.5f, 0.5f}, {1920, 1080});
    shade.addComponent<eng::Image>();
    click(centre(label));  // a dialog's shade over it catches the pointer
    EXPECT_EQ(probe.calls.size(), 3u);
    // A later canvas of a lower sorting order is drawn, and hit, underneath.
    canvas.sortingOrder = 1;
    GameObject& under = engine.createObject("Under");
    // Made last, so it would be on top if only the order of creation counted; its sorting order
    // stays below the first canvas's 1.
    under.addComponent<eng::Canvas>();
    under.addComponent<eng::Image>();
    click(centre(label));
    EXPECT_EQ(probe.calls.size(), 3u);
    shade.setActive(false);
    // With the shade gone the press reaches the button again, although Under also covers this
    // spot.
    click(centre(label));
    EXPECT_EQ(probe.calls.size(), 6u);
    // Under fills the window from its corner, so it really did lie under the clicks above.
    EXPECT_EQ(find(under).min, glm::vec2(0));
}

TEST_F(PointerTest, TabCyclesThroughTheButtonsAPlayerCouldClickAndEnterPressesOne) {
    auto& play = button("Play", {0.3f, 0.5f});
    auto& locked = button("Locked", {0.5f, 0.5f});
    locked.interactable = false;
    auto& quit = button("Quit", {0.7f, 0.5f});
    eng::UiFocus focus;
    // Laid out anew for each call, because the test keeps changing which buttons are active or
    // covered.
    const auto layout = [&] { return eng::layoutUi(engine, window); };
    // With nothing focused and two buttons to choose from, there is no single one to press.
    EXPECT_FALSE(focus.press(layout()));
    focus.move(layout(), 1);
    EXPECT_EQ(focus.focused(), &play);
    focus.move(layout(), 1);
    EXPECT_EQ(focus.focused(), &quit);  // the locked one is passed over
    focus.move(layout(), 1);
    EXPECT_EQ(focus.focused(), &play);  // round the end
    focus.move(layout(), -1);
    EXPECT_EQ(focus.focused(), &quit);
    // Steps back from Quit to Play, and the press then runs the same three events as a click with
    // the pointer.
    focus.move(layout(), -1);
    EXPECT_TRUE(focus.press(layout()));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up", "click"}));
    // A dialog over them takes the focus cycle to its own buttons.
    GameObject& shade = element("Shade", {0.5f, 0.5f}, {1920, 1080});
    shade.addComponent<eng::Image>();
    // Play still has the focus but is now covered, so Enter must not reach it through the shade.
    EXPECT_FALSE(focus.press(layout()));
    // Created after the shade and so above it, which makes it the one button a click could reach.
    auto& ok = button("Okay", {0.5f, 0.2f});
    probe.calls.clear();
    EXPECT_TRUE(focus.press(layout()));  // the dialog's only button, without a Tab to it
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up", "click"}));
    focus.move(layout(), 1);
    EXPECT_EQ(focus.focused(), &ok);
    shade.setActive(false);
    ok.gameObject().setActive(false);
    // The focused button is gone, so stepping back starts from the end and lands on Quit, the last
    // button still reachable.
    focus.move(layout(), -1);
    EXPECT_EQ(focus.focused(), &quit);
    play.gameObject().setActive(false);
    quit.gameObject().setActive(false);
    // With no button left the focus is cleared, so it does not keep pointing at one that cannot be
    // pressed.
    focus.move(layout(), 1);
    EXPECT_EQ(focus.focused(), nullptr);
}

TEST_F(PointerTest, SlidersAndScrollbarsFollowTheHeldPointer) {
    GameObject& so = element("Volume", {0.5f, 0.5f}, {600, 40});
    auto& slider = so.addComponent<eng::Slider>();
    // Widens the range to 10, so a place a quarter of the way along must read 2.5; a slider that
    // gave back the bare fraction would fail.
    slider.setMaxValue(10);
    GameObject& bo = element("Strip", {0.1f, 0.5f}, {40, 600});
    auto& bar = bo.addComponent<eng::Scrollbar>();
    // The handle takes half of the track, so its centre can only travel from a quarter to three
    // quarters of the height.
    bar.setSize(0.5f);
    const auto s = find(so);
    view = eng::layoutUi(engine, window);
    pointer.down(view, {s.min.x + (s.max.x - s.min.x) * 0.25f, (s.min.y + s.max.y) / 2});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    pointer.move(view, {s.max.x + 100, 0});  // held: follows off the control too, to its end
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    pointer.up(view, {s.max.x + 100, 0});
    // Moves back over the slider with nothing held. The hold has to end at up, or merely passing
    // over would change the value.
    pointer.move(view, {s.min.x, (s.min.y + s.max.y) / 2});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);  // released: no longer follows

    const auto b = find(bo);
    view = eng::layoutUi(engine, window);
    const float x = (b.min.x + b.max.x) / 2;
    // One pixel inside the lower edge. The handle's centre cannot go that low, so the value stops
    // at 0.
    pointer.down(view, {x, b.max.y - 1});  // the bottom: a vertical bar runs bottom to top
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    pointer.move(view, {x, (b.min.y + b.max.y) / 2});
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    // Window y grows downward, so a quarter from the top is three quarters up. The value is (0.75
    // - 0.25) / 0.5 = 1, while the middle gives (0.5 - 0.25) / 0.5 = 0.5.
    pointer.move(view, {x, b.min.y + (b.max.y - b.min.y) * 0.25f});  // the handle's centre at 3/4 up
    EXPECT_NEAR(bar.value(), 1.0f, 1e-4f);
}

// ---------------------------------------------------------------- gamepads and asset files

TEST(Gamepads, SticksAndTriggersAreProportionalPastTheirDeadZones) {
    using eng::Axis;
    struct Case {
        const char* what;
        glm::vec2 stick;
        float left, right;
        float x, y, leftTrigger, rightTrigger;
    };
    // Past the dead zone, the rest of the travel is stretched over the full range. The numbers fit
    // a dead zone of 0.12 for the stick, (0.56 - 0.12) / 0.88 = 0.5, and of 0.05 for the triggers,
    // (0.525 - 0.05) / 0.95 = 0.5. Without the stretch, the value would jump on leaving the dead
    // zone.
    for (const Case& c : {Case{"resting drift", {0.1f, -0.05f}, 0.03f, 0, 0, 0, 0, 0},
                          Case{"full travel", {-1, 1}, 1, 1, -1, 1, 1, 1},
                          Case{"half way", {0.56f, 0}, 0, 0.525f, 0.5f, 0, 0, 0.5f}}) {
        SCOPED_TRACE(c.what);
        eng::PadState pad;
        pad.leftStick = c.stick;
        pad.leftTrigger = c.left;
        pad.rightTrigger = c.right;
        // A new Input for each case, so no axis value is left from the one before.
        eng::Input input;
        eng::padAxes(input, {&pad});
        EXPECT_NEAR(input.axis(Axis::LeftStickX), c.x, 1e-4f);
        EXPECT_NEAR(input.axis(Axis::LeftStickY), c.y, 1e-4f);
        EXPECT_NEAR(input.axis(Axis::LeftTrigger), c.leftTrigger, 1e-4f);
        EXPECT_NEAR(input.axis(Axis::RightTrigger), c.rightTrigger, 1e-4f);
    }
    // Of two pads the one pushed further steers; none left, nothing is asked.
    eng::PadState a, b;
    // Opposite directions, so taking the larger signed value or adding the two would give a wrong
    // answer; only the size of the push decides.
    a.leftStick.x = 0.3f;
    b.leftStick.x = -0.9f;
    eng::Input input;
    eng::padAxes(input, {&a, &b});
    EXPECT_LT(input.axis(Axis::LeftStickX), -0.8f);
    // An empty list puts the axis back to zero, so a pad unplugged while pushed does not go on
    // steering.
    eng::padAxes(input, {});
    EXPECT_EQ(input.axis(Axis::LeftStickX), 0);
}

TEST(Gamepads, OnlyChangesReachTheInputModel) {
    eng::Input input;
    eng::HeldKeys held;
    // Takes the complete set of keys held now, not the changes; HeldKeys compares it with the set
    // from the call before.
    const auto step = [&](std::vector<eng::Key> keys) {
        held.update(input, keys);
        input.beginFrame();
    };
    step({eng::Key::Up});
    EXPECT_TRUE(input.keyDown(eng::Key::Up));
    // Up is listed again but was already held, so it stays down without a second keyDown.
    // Otherwise a held button would trigger its action every frame.
    step({eng::Key::Up, eng::Key::Space});
    EXPECT_FALSE(input.keyDown(eng::Key::Up));
    EXPECT_TRUE(input.key(eng::Key::Up));
    EXPECT_TRUE(input.keyDown(eng::Key::Space));
    // A key missing from the list counts as released, so no separate release call is needed.
    step({});
    EXPECT_TRUE(input.keyUp(eng::Key::Up));
    EXPECT_TRUE(input.keyUp(eng::Key::Space));
    step({});
    // The release shows for one frame only.
    EXPECT_FALSE(input.keyUp(eng::Key::Up));
}

TEST(AssetFiles, FoundInTheFirstFolderThatHasThemAndNeverOutside) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("fl-assets-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left.
    fs::remove_all(base);
    // a.png is in both roots, to show which one wins, and b.png only in the second. secret.png
    // really exists just outside the roots, so a path that got out would find it.
    for (const char* f : {"fixtures/textures/a.png", "content/textures/a.png", "content/textures/b.png", "secret.png"}) {
        fs::create_directories((base / f).parent_path());
        std::ofstream(base / f) << "x";
    }
    // The order is the order of preference: for a.png the copy in fixtures hides the one in
    // content.
    const std::vector<fs::path> roots{base / "fixtures", base / "content"};
    EXPECT_EQ(eng::findAssetFile(roots, "textures/a.png"), base / "fixtures/textures/a.png");
    EXPECT_EQ(eng::findAssetFile(roots, "textures/b.png"), base / "content/textures/b.png");
    // In turn: a file in neither root, no name, a folder, a way out from the start, a way out
    // after first going in, and an absolute path. That last one needs its own check, because
    // joining a root with an absolute path drops the root. All of them give an empty path and not
    // an error.
    for (const std::string& bad : std::vector<std::string>{"textures/c.png", "", "textures", "../secret.png", "textures/../../secret.png",
                                  (base / "secret.png").string()})
        EXPECT_EQ(eng::findAssetFile(roots, bad), fs::path()) << bad;
    fs::remove_all(base);
}

}  // namespace
