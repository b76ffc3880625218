/*
 * Builds a small scene in code, a farm yard plus a HUD, and registers it under the name "Demo".
 * The registered callback assembles two root objects and hands them over in one SceneContent,
 * together with a queued link that wires the Play button to its counter. While the scene runs, the
 * spinner and the ticker add to the counters of one shared report, so a caller of demoReport can
 * tell that updates, routines and delayed calls are happening. Clicks are kept apart from that
 * report, on the board component itself.
 */
#include "app/demo_scene.h"

#include <spdlog/spdlog.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/visual/render_data.h"

namespace app {

// The function-local static is created on the first call, and each caller gets a reference to the
// same object, so the components below add to exactly what a reader sees.
DemoReport& demoReport() {
    static DemoReport r;
    return r;
}

// Turns about Y at a fixed rate and counts whole turns.
class DemoSpinner : public eng::Behaviour {
    ENG_COMPONENT(DemoSpinner)
public:
    float degreesPerSecond = 90;
    void onUpdate() override {
        // The angle is tracked here rather than read back from the transform. At the default 90
        // degrees per second, a frame of 0.1 s adds 9 degrees and a whole turn takes 4 s.
        turned_ += degreesPerSecond * engine().time().deltaTime;
        transform().rotate({0, degreesPerSecond * engine().time().deltaTime, 0});
        if (turned_ >= 360) {
            // Subtracting keeps the overshoot: 365 becomes 5, so rounding to frames doesn't make
            // the count drift. One update counts one turn at most, and any further excess waits
            // for later frames.
            turned_ -= 360;
            ++demoReport().spins;
        }
    }

private:
    float turned_ = 0;
};

ENG_REGISTER(DemoSpinner) { t.field("degreesPerSecond", &DemoSpinner::degreesPerSecond); }

// Ticks once a second from a routine and re-arms a delayed call every two seconds.
class DemoTicker : public eng::Behaviour {
    ENG_COMPONENT(DemoTicker)
public:
    void onStart() override {
        startRoutine(tick());
        // Only the first call is armed here; Ring arms each later one itself, so a single call is
        // pending at a time.
        invoke("Ring", 2);
    }
    void Ring() {
        ++demoReport().invokes;
        spdlog::debug("demo: delayed call at {:.2f} s", engine().time().time);
        invoke("Ring", 2);
    }

private:
    eng::Routine tick() {
        for (;;) {
            // The wait comes before the count, so the first tick falls a second after the start,
            // not at once. The loop has no exit of its own.
            co_await eng::waitSeconds(1);
            ++demoReport().ticks;
        }
    }
};

ENG_REGISTER(DemoTicker) { t.handler("Ring", &DemoTicker::Ring); }

// Counts the clicks of the demo's button on its label.
class DemoBoard : public eng::Behaviour {
    ENG_COMPONENT(DemoBoard)
public:
    eng::Ref<eng::Text> label;
    int32_t clicks = 0;
    void Clicked() {
        ++clicks;
        // The label is empty until the link queued in buildHud has run; a click without one still
        // counts. The text reads "Clicked 1 time", then "Clicked 2 times".
        if (label) label->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
    }
};

ENG_REGISTER(DemoBoard) {
    t.field("label", &DemoBoard::label);
    t.field("clicks", &DemoBoard::clicks);
    // buildHud looks this handler up by the string "Clicked", so the two names must change
    // together.
    t.handler("Clicked", &DemoBoard::Clicked);
}

namespace {

template <class A>
std::shared_ptr<A> asset(const char* name) {
    auto a = std::make_shared<A>();
    a->name = name;
    return a;
}

// The name serves both as the asset's name and as the choice of shape. Each call makes a new mesh,
// so callers that draw a shape many times keep the result and share it.
std::shared_ptr<eng::Mesh> primitive(const char* name) {
    auto m = asset<eng::Mesh>(name);
    m->primitive = name;
    return m;
}

std::shared_ptr<eng::Material> paint(const char* name, glm::vec4 color) {
    auto m = asset<eng::Material>(name);
    m->color = color;
    return m;
}

eng::MeshRenderer& show(eng::GameObject& o, eng::AssetRef<eng::Mesh> mesh, eng::AssetRef<eng::Material> material) {
    auto& r = o.addComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    return r;
}

eng::GameObject& place(eng::GameObject& parent, const char* name, glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
    auto& o = parent.addChild(name);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    return o;
}

eng::RectTransform& rect(eng::GameObject& o, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {}) {
    auto& rt = o.addComponent<eng::RectTransform>();
    // With both anchors on one point, sizeDelta carries the whole size. The label helper instead
    // spreads its anchors from 0 to 1 with a zero sizeDelta, to cover its parent.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    return rt;
}

eng::Text& label(eng::GameObject& parent, const char* name, const std::string& text, int size, glm::vec4 color) {
    auto& o = parent.addChild(name);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = glm::vec2(0);
    rt.anchorMax = glm::vec2(1);
    rt.sizeDelta = glm::vec2(0);
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = eng::Text::Alignment::MiddleCenter;
    return t;
}

eng::Button& button(eng::GameObject& canvas, const char* name, const char* text, glm::vec2 position) {
    auto& o = canvas.addChild(name);
    rect(o, {0.5f, 0.0f}, {360, 110}, position);
    o.addComponent<eng::Image>().color = {0.95f, 0.75f, 0.2f, 1};
    // The child's name matters: the link in buildHud finds the Play button's text by "Label".
    label(o, "Label", text, 44, {0.15f, 0.1f, 0.05f, 1});
    return o.addComponent<eng::Button>();
}

// A yard to look at: a field, a shed, posts and bales under an evening sky, and the spinner.
void buildYard(eng::GameObject& root, eng::SceneContent& content) {
    auto sky = asset<eng::Material>("DemoSky");
    sky->sky = true;
    sky->color = {0.25f, 0.45f, 0.85f, 1};
    sky->horizon = {0.95f, 0.8f, 0.6f, 1};
    content.sky = sky;
    const auto cube = primitive("cube"), ball = primitive("sphere"), post = primitive("cylinder");
    auto& sun = place(root, "Sun", {});
    sun.transform().setLocalEulerAngles({50, -30, 0});
    sun.addComponent<eng::Light>().color = {1, 0.95f, 0.85f, 1};
    auto& eye = place(root, "Eye", {0, 6, -14});
    eye.transform().setLocalEulerAngles({18, 0, 0});
    eye.addComponent<eng::Camera>();
    show(place(root, "Field", {0, 0, 20}, {6, 1, 6}), primitive("plane"), paint("Soil", {0.42f, 0.3f, 0.18f, 1}));
    show(place(root, "Shed", {-9, 2, 14}, {6, 4, 5}), cube, paint("Red", {0.7f, 0.15f, 0.1f, 1}));
    auto bale = paint("Straw", {0.9f, 0.8f, 0.4f, 1});
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows: the remainder picks x and the quotient z. Bale 5 is column
        // 1, row 1, at x = 3 + 1.8 = 4.8 and z = 8 + 3 = 11.
        auto& b = place(root, "Bale", {3.0f + static_cast<float>(i % 4) * 1.8f, 0.6f, 8.0f + static_cast<float>(i / 4) * 3.0f},
                        {1.2f, 0.6f, 1.2f});
        b.transform().setLocalEulerAngles({90, 0, 0});  // lying along the rows
        show(b, post, bale);
    }
    auto wood = paint("Wood", {0.45f, 0.32f, 0.2f, 1});
    for (int i = 0; i < 20; ++i)
        show(place(root, "Post", {-14.0f + static_cast<float>(i) * 1.5f, 0.5f, 4.0f}, {0.2f, 0.5f, 0.2f}), post, wood);
    // The caller must have added the Spinner child already, as the result is dereferenced
    // unchecked; here it only gets its place and its looks.
    auto& spinner = *root.findChild("Spinner");
    spinner.transform().setLocalPosition({-3, 1.2f, 6});
    show(spinner, cube, paint("Blue", {0.2f, 0.4f, 0.9f, 1}));
    show(place(root, "Ball", {0, 1, 10}), ball, paint("White", {0.95f, 0.95f, 0.95f, 1}));
}

// The UI model on a canvas: a title, a fill bar, a radial timer, buttons, a slider and a scrollbar.
void buildHud(eng::GameObject& canvas, eng::SceneContent& content) {
    canvas.addComponent<eng::Canvas>();
    // The label helper centres its text, so the title overrides the alignment on the returned
    // reference.
    label(canvas, "Title", "Furrowline", 96, {1, 1, 1, 1}).alignment = eng::Text::Alignment::UpperCenter;
    auto& barBack = canvas.addChild("BarBack");
    rect(barBack, {0.5f, 1.0f}, {800, 40}, {0, -170});
    barBack.addComponent<eng::Image>().color = {0, 0, 0, 0.5f};
    auto& bar = barBack.addChild("Bar");
    rect(bar, {0.5f, 0.5f}, {790, 30});
    auto& fill = bar.addComponent<eng::Image>();
    fill.color = {0.3f, 0.8f, 0.3f, 1};
    fill.imageType = eng::Image::Type::Filled;
    fill.setFillAmount(0.6f);
    auto& timer = canvas.addChild("Timer");
    rect(timer, {1, 1}, {160, 160}, {-120, -120});
    auto& clock = timer.addComponent<eng::Image>();
    clock.color = {1, 0.6f, 0.1f, 0.9f};
    clock.imageType = eng::Image::Type::Filled;
    clock.fillMethod = eng::Image::FillMethod::Radial360;
    clock.setFillAmount(0.7f);
    auto* board = &canvas.addComponent<DemoBoard>();
    auto* play = &button(canvas, "Play", "Play", {-220, 120});
    // References name attached objects only: made once the scene is in.
    content.links.push_back([board, play] {
        board->label = play->gameObject().findChild("Label")->getComponent<eng::Text>();
        play->onClick.bindings.push_back(
            {&board->gameObject(), &DemoBoard::staticType(), DemoBoard::staticType().handler("Clicked"), {}, {}});
    });
    button(canvas, "Locked", "Locked", {220, 120}).interactable = false;
    auto& volume = canvas.addChild("Volume");
    rect(volume, {0.5f, 0.0f}, {700, 50}, {0, 260});
    volume.addComponent<eng::Slider>().setValue(0.7f);
    auto& strip = canvas.addChild("Strip");
    rect(strip, {1.0f, 0.5f}, {40, 500}, {-60, 0});
    strip.addComponent<eng::Scrollbar>().setSize(0.3f);
}

}  // namespace

void registerDemoScene(eng::Engine& engine) {
    // Everything is created inside the callback, so each call yields a fresh set of objects and
    // shares none with an earlier load.
    engine.scenes().add("Demo", 99, [](eng::LoadProgress& progress) {
        auto content = std::make_unique<eng::SceneContent>();
        auto root = std::make_unique<eng::GameObject>("Demo");
        auto& spinner = root->addChild("Spinner");
        spinner.addComponent<DemoSpinner>();
        root->addChild("Ticker").addComponent<DemoTicker>();
        // Many objects that are switched off: they must cost the frame nothing.
        auto& idle = root->addChild("Idle");
        // The sleepers carry the same DemoSpinner as the visible cube. Were this parent active, a
        // thousand of them would add to the same spins counter and swamp its count.
        idle.setActive(false);
        // One mesh and one material serve all the sleepers, so the loop creates objects and
        // components but no further assets.
        const auto sleeper = primitive("sphere");
        const auto white = paint("Sleeper", glm::vec4(1));
        for (int i = 0; i < 1000; ++i) {
            auto& s = idle.addChild("Sleeper");
            s.addComponent<DemoSpinner>();
            show(s, sleeper, white);
        }
        // This must follow the adding of Spinner above, which buildYard looks up by name.
        buildYard(*root, *content);
        auto hud = std::make_unique<eng::GameObject>("Hud");
        buildHud(*hud, *content);
        progress.set(1.0f);
        content->roots.push_back(std::move(root));
        content->roots.push_back(std::move(hud));
        return content;
    });
}

}  // namespace app
