// The UI model: layout rectangles, fill amounts, button presses and value-changed events.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/bar_percent.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace {

using eng::GameObject;
using eng::Value;

// The tests build small scenes in an engine, drive UI components through their setters or through
// the type registry's fields, and compare rectangles, values and recorded calls. Events reach the
// test through one probe component on a separate object: a test binds a component's event list to
// a probe handler by name, acts on the component, then reads what the probe stored. The probe
// lives as long as its test, so table tests that count calls clear it before each case. Scenes
// without a pointer or a screen are enough, because presses and values are set directly.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The far end of the bindings: records what was called, and on "Hide" switches `hide` off.
class UiProbe : public eng::Behaviour {
    ENG_COMPONENT(UiProbe)
public:
    std::vector<std::string> calls;
    // Filled by Changed alone, so its size counts value-changed events, and its entries show which
    // object the event named as its source.
    std::vector<GameObject*> elements;
    // Must be set before a "Hide" binding runs, because the handler dereferences it unchecked.
    GameObject* hide = nullptr;

    void Down() { calls.push_back("down"); }
    void Up() { calls.push_back("up"); }
    void Click() { calls.push_back("click"); }
    void Hide() { hide->setActive(false); }
    // Takes the element that raised the event, unlike the handlers above, so a test can check that
    // the event names its own object.
    void Changed(GameObject* element) {
        calls.push_back("changed");
        elements.push_back(element);
    }
};

// Bindings find handlers by these strings, so the names here and those given to bind() must agree.
ENG_REGISTER(UiProbe) {
    t.handler("Down", &UiProbe::Down);
    t.handler("Up", &UiProbe::Up);
    t.handler("Click", &UiProbe::Click);
    t.handler("Hide", &UiProbe::Hide);
    t.handler("Changed", &UiProbe::Changed);
}

// GoogleTest makes a new fixture for each test, so objects and recorded calls never pass from one
// test to the next; within a test they stay until cleared.
class UiTest : public ::testing::Test {
protected:
    eng::Engine engine;
    // The order of these members matters: target is created by the engine above it, and probe is
    // added to target, so each must be declared after the one it uses.
    GameObject& target = engine.createObject("Target");
    UiProbe& probe = target.addComponent<UiProbe>();

    // Appends to the list, so the order of bind() calls on one list is the order of its bindings.
    // The handler is looked up on UiProbe's type, which has to be the type of the component
    // sitting on target.
    void bind(eng::EventList& list, const char* handler) {
        list.bindings.push_back({eng::Ref<GameObject>(&target), &UiProbe::staticType(),
                                 UiProbe::staticType().handler(handler), Value{}, {}});
    }
    size_t changes() const { return probe.elements.size(); }
};

// ---------------------------------------------------------------- layout

struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // The expected corners, for a parent rectangle of 800 by 600 with y growing upwards.
    glm::vec2 min, max;
};

// Stretched: the anchors span 0 to 800 and the size delta of -20 leaves 780, centred on 400, hence
// 10 to 790. Offset pivot: the anchors meet at (400, 300), the offset moves the pivot to (420,
// 270), and a pivot of (0, 0) makes that the lower corner, so the upper one is (520, 370).
const RectCase kRectCases[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {350, 275}, {450, 325}},
    {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0}, {10, 10}, {790, 590}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {690, 490}, {790, 590}},
    {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 80}, {0, 0}, {0, 0}, {800, 80}},
    {"offset pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {20, -30}, {420, 270}, {520, 370}},
};

TEST_F(UiTest, RectanglesFollowAnchorsPivotSizeAndOffset) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::Canvas>().referenceResolution = {800, 600};
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.name);
        auto& rt = engine.createObject(c.name, &canvas).addComponent<eng::RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.anchoredPosition = c.anchoredPosition;
        const eng::Rect r = rt.rect();
        // Exact comparison works because the inputs are whole numbers and halves, which floats
        // hold without rounding.
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
    }
}

TEST_F(UiTest, NestedRectanglesLayOutInTheirParentsThroughPlainObjects) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::Canvas>().referenceResolution = {800, 600};
    GameObject& corner = engine.createObject("Corner", &canvas);
    auto& cornerRect = corner.addComponent<eng::RectTransform>();
    // No size is given, so the expected numbers rest on the default of 100 by 100: the corner
    // covers (700, 500) to (800, 600).
    cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {1, 1};
    GameObject& group = engine.createObject("Group", &corner);  // no rectangle of its own
    auto& fill = engine.createObject("Fill", &group).addComponent<eng::RectTransform>();
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    fill.sizeDelta = {-10, -10};
    // Group passes the corner's rectangle through. Stretched over its 100 units less 10, the fill
    // is 90 wide about x = 750: 705 to 795.
    EXPECT_EQ(fill.rect().min, glm::vec2(705, 505));
    EXPECT_EQ(fill.rect().max, glm::vec2(795, 595));
}

TEST_F(UiTest, AnElementIsDrawnWhereItsParentsTransformsMoveAndScaleIt) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::Canvas>().referenceResolution = {800, 600};
    GameObject& strip = engine.createObject("Strip", &canvas);
    strip.addComponent<eng::RectTransform>().sizeDelta = {400, 100};  // centred: 200..600
    GameObject& content = engine.createObject("Content", &strip);
    auto& contentRect = content.addComponent<eng::RectTransform>();
    // Puts the content's pivot on the middle of the strip's left edge, at (200, 300); the item,
    // anchored to the content's left edge, then lies 150 further right, at 350.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0, 0.5f};
    contentRect.sizeDelta = {1000, 100};
    GameObject& item = engine.createObject("Item", &content);
    auto& itemRect = item.addComponent<eng::RectTransform>();
    itemRect.anchorMin = itemRect.anchorMax = {0, 0.5f};
    itemRect.anchoredPosition = {150, 0};
    EXPECT_EQ(eng::drawnPivot(item), glm::vec2(350, 300));
    // a scroll by layout and one by the content's transform both move it
    contentRect.anchoredPosition = {-100, 0};
    content.transform().setLocalPosition({-50, 0, 0});
    // The content's pivot is now at 200 - 100 - 50 = 50, and the item 150 to the right of it.
    EXPECT_EQ(eng::drawnPivot(item), glm::vec2(200, 300));
    // the content scaled about its pivot (its left edge) takes the item along; the item's own
    // scale leaves its pivot where it is
    content.transform().setLocalScale({2, 2, 1});
    item.transform().setLocalScale({0.5f, 0.5f, 1});
    // Doubling the content doubles the item's distance from its pivot: 50 + 2 * 150 = 350.
    EXPECT_EQ(eng::drawnPivot(item), glm::vec2(350, 300));
    EXPECT_EQ(eng::drawnPivot(content), glm::vec2(50, 300));
}

// ---------------------------------------------------------------- images

TEST_F(UiTest, FillAmountStaysWithinZeroAndOneThroughTheRegistry) {
    struct Case {
        const char* name;
        Value input;
        bool accepted;
        float expected;
    };
    // A number out of range is accepted and clamped, and NaN becomes 0; a value of the wrong kind
    // is refused and leaves the 0.3 set before the case.
    const Case cases[] = {
        {"inside", Value(0.5f), true, 0.5f}, {"below", Value(-1.0f), true, 0.0f},
        {"above", Value(2.0f), true, 1.0f},  {"int", Value(int32_t{1}), true, 1.0f},
        {"NaN", Value(kNaN), true, 0.0f},    {"wrong kind", Value(std::string("full")), false, 0.3f},
    };
    auto& image = engine.createObject("Bar").addComponent<eng::Image>();
    const eng::FieldInfo* fill = eng::Image::staticType().field("fillAmount");
    ASSERT_NE(fill, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No accepted case expects 0.3, so an unchanged value can be told from a written one.
        image.setFillAmount(0.3f);
        EXPECT_EQ(fill->set(image, 0, c.input), c.accepted);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected);
        // The field reads back as a float even where an int was written.
        EXPECT_EQ(fill->get(image, 0), Value(c.expected));
    }
}

// Rounded down, so that a bar a patch short of full never reads 100 %.
TEST_F(UiTest, BarPercentShowsTheFillInWholePercentRoundedDown) {
    auto& bar = engine.createObject("Fill").addComponent<eng::Image>();
    GameObject& label = engine.createObject("Percent");
    auto& text = label.addComponent<eng::Text>();
    label.addComponent<eng::BarPercent>().bar = &bar;
    // 29/30 is 96.67 %, which rounding to nearest would show as 97. The float 0.29f lies slightly
    // below 0.29, so a plain floor of its exact hundredfold would give 28, yet 29 is expected.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0 %"}, {0.29f, "29 %"}, {29.0f / 30, "96 %"}, {0.999f, "99 %"}, {1.0f, "100 %"}};
    for (auto [fill, shown] : cases) {
        SCOPED_TRACE(shown);
        bar.setFillAmount(fill);
        // The label is brought up to date by a frame, not by setFillAmount, so one has to run
        // before the text is read.
        engine.frame(1.0f / 60);
        EXPECT_EQ(text.text, shown);
    }
}

TEST_F(UiTest, EnumFieldsTakeOnlyTheirOwnValues) {
    auto& image = engine.createObject("Bar").addComponent<eng::Image>();
    const auto& type = eng::Image::staticType();
    EXPECT_TRUE(type.field("imageType")->set(image, 0, Value(int32_t{1})));
    EXPECT_EQ(image.imageType, eng::Image::Type::Filled);
    // 2 and -1 are outside the enums; the refusals must also leave the fields as they were, which
    // the last two checks confirm.
    EXPECT_FALSE(type.field("imageType")->set(image, 0, Value(int32_t{2})));
    EXPECT_FALSE(type.field("fillMethod")->set(image, 0, Value(int32_t{-1})));
    EXPECT_EQ(image.imageType, eng::Image::Type::Filled);
    EXPECT_EQ(image.fillMethod, eng::Image::FillMethod::Horizontal);
}

// ---------------------------------------------------------------- buttons

TEST_F(UiTest, APressReachesOnlyARunningInteractableButton) {
    struct Case {
        const char* name;
        // objectActive is applied to the panel above the button, so that case tests activity
        // inherited from a parent.
        bool objectActive, interactable, enabled;
        bool reached;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"reachable", true, true, true, true, {"down", "up", "click"}},
        {"inactive parent", false, true, true, false, {}},
        {"not interactable", true, false, true, false, {}},
        {"disabled", true, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.calls.clear();
        GameObject& panel = engine.createObject("Panel");
        auto& button = engine.createObject("Button", &panel).addComponent<eng::Button>();
        // Bound in the reverse of the expected order, so "down", "up", "click" can come only from
        // press() itself.
        bind(button.onClick, "Click");
        bind(button.onPointerUp, "Up");
        bind(button.onPointerDown, "Down");
        panel.setActive(c.objectActive);
        button.interactable = c.interactable;
        button.setEnabled(c.enabled);
        EXPECT_EQ(button.press(), c.reached);
        EXPECT_EQ(probe.calls, c.calls);
    }
}

TEST_F(UiTest, PointerDownAndUpRunAlone) {
    auto& button = engine.createObject("Button").addComponent<eng::Button>();
    bind(button.onClick, "Click");
    bind(button.onPointerUp, "Up");
    bind(button.onPointerDown, "Down");
    EXPECT_TRUE(button.pointerDown());
    EXPECT_EQ(probe.calls, std::vector<std::string>{"down"});
    EXPECT_TRUE(button.pointerUp());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiTest, APointerDownThatHidesTheButtonStopsTheRestOfThePress) {
    GameObject& object = engine.createObject("Button");
    auto& button = object.addComponent<eng::Button>();
    probe.hide = &object;
    // Bound before "Hide" so that the call is recorded while the button is still active.
    bind(button.onPointerDown, "Down");
    bind(button.onPointerDown, "Hide");
    bind(button.onPointerUp, "Up");
    bind(button.onClick, "Click");
    // The press did reach the button, so it reports true even though up and click are dropped once
    // the object is inactive.
    EXPECT_TRUE(button.press());
    EXPECT_EQ(probe.calls, std::vector<std::string>{"down"});
}

// ---------------------------------------------------------------- sliders and scrollbars

TEST_F(UiTest, SliderRaisesValueChangedExactlyWhenTheValueChanges) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float start, set;
        float expected;
        size_t raises;
    };
    // With whole numbers 2.4 rounds to the 2 already held and raises nothing, while 2.6 becomes 3.
    // Bounds of 1 and 0 act as 0 to 1, so 2 is clamped to 1. NaN falls to the lower bound, a
    // change from 0.5 and so one event.
    const Case cases[] = {
        {"the same value", 0, 1, false, 0.5f, 0.5f, 0.5f, 0},
        {"a new value", 0, 1, false, 0.5f, 0.75f, 0.75f, 1},
        {"above the maximum", 0, 1, false, 0.5f, 3, 1, 1},
        {"above the maximum while at it", 0, 1, false, 1, 3, 1, 0},
        {"below the minimum", 2, 5, false, 3, -1, 2, 1},
        {"whole, rounding to the value held", 0, 10, true, 2, 2.4f, 2, 0},
        {"whole, rounding to a new value", 0, 10, true, 2, 2.6f, 3, 1},
        {"bounds given the wrong way round", 1, 0, false, 0.5f, 2, 1, 1},
        {"NaN", 0, 1, false, 0.5f, kNaN, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.elements.clear();
        GameObject& object = engine.createObject("Slider");
        auto& slider = object.addComponent<eng::Slider>();
        // Bounds and rounding come before the start value, which would otherwise be fitted to the
        // wrong range.
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setWholeNumbers(c.whole);
        slider.setValue(c.start);
        // Bound only after the setup, so the changes made by the setters above are not counted.
        bind(slider.onValueChanged, "Changed");
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
        EXPECT_EQ(changes(), c.raises);
        for (GameObject* element : probe.elements) EXPECT_EQ(element, &object);
    }
}

TEST_F(UiTest, SliderValueWrittenThroughTheRegistryRaisesToo) {
    auto& slider = engine.createObject("Slider").addComponent<eng::Slider>();
    bind(slider.onValueChanged, "Changed");
    const auto& type = eng::Slider::staticType();
    ASSERT_TRUE(type.field("value")->set(slider, 0, Value(0.8f)));
    EXPECT_EQ(changes(), 1u);
    // Writing the value already held is accepted but raises nothing, so the count stays at 1.
    ASSERT_TRUE(type.field("value")->set(slider, 0, Value(0.8f)));
    EXPECT_EQ(changes(), 1u);
    // A narrower range takes the value with it, and that is a change as well.
    ASSERT_TRUE(type.field("maxValue")->set(slider, 0, Value(0.5f)));
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(changes(), 2u);
}

TEST_F(UiTest, ScrollbarKeepsToItsStepsAndRaisesOnChange) {
    struct Case {
        const char* name;
        int32_t steps;
        float start, set;
        float expected;
        size_t raises;
    };
    // Steps include both ends: three give 0, 0.5 and 1, so 0.3 goes to 0.5 (0.2 away, against 0.3
    // to zero); five are 0.25 apart, so 0.9 goes to 1. A step count of 0 means no snapping.
    const Case cases[] = {
        {"continuous", 0, 0.2f, 0.3f, 0.3f, 1},       {"to the nearest of three steps", 3, 0, 0.3f, 0.5f, 1},
        {"to the step held", 3, 0.5f, 0.6f, 0.5f, 0}, {"up to the last of five steps", 5, 0, 0.9f, 1, 1},
        {"above 1 while at 1", 0, 1, 1.5f, 1, 0},     {"below 0", 0, 0.4f, -2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.elements.clear();
        GameObject& object = engine.createObject("Scrollbar");
        auto& bar = object.addComponent<eng::Scrollbar>();
        bar.setNumberOfSteps(c.steps);
        bar.setValue(c.start);
        bind(bar.onValueChanged, "Changed");
        bar.setValue(c.set);
        EXPECT_FLOAT_EQ(bar.value(), c.expected);
        EXPECT_EQ(changes(), c.raises);
        for (GameObject* element : probe.elements) EXPECT_EQ(element, &object);
    }
}

TEST_F(UiTest, ScrollbarSnapsToStepsGivenLater) {
    auto& bar = engine.createObject("Scrollbar").addComponent<eng::Scrollbar>();
    bar.setValue(0.3f);
    bind(bar.onValueChanged, "Changed");
    // Changing the steps refits the value held, 0.3 to 0.5, and raises the event as setValue
    // would.
    bar.setNumberOfSteps(3);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_EQ(changes(), 1u);
}

// A handler that moves the scrollbar again from its own value-changed event (a two-position
// switch does this) sees the second value in a nested event.
class Snapper : public eng::Behaviour {
    ENG_COMPONENT(Snapper)
public:
    std::vector<float> seen;
    void Snap(GameObject* element) {
        auto& bar = element->requireComponent<eng::Scrollbar>();
        // Recorded before the bar is moved again, so the outer event's value comes ahead of the
        // nested one's.
        seen.push_back(bar.value());
        // 0.75 itself lies outside this open range, so the nested event sets nothing and the
        // recursion ends after one level.
        if (bar.value() > 0.25f && bar.value() < 0.75f) bar.setValue(0.75f);
    }
};

ENG_REGISTER(Snapper) {
    t.handler("Snap", &Snapper::Snap);
}

TEST_F(UiTest, AValueSetFromItsOwnEventRaisesAgain) {
    GameObject& object = engine.createObject("Switch");
    auto& bar = object.addComponent<eng::Scrollbar>();
    auto& snapper = object.addComponent<Snapper>();
    // Written out because bind() always targets the probe; here the handler sits on the same
    // object as the scrollbar.
    bar.onValueChanged.bindings.push_back({eng::Ref<GameObject>(&object), &Snapper::staticType(),
                                           Snapper::staticType().handler("Snap"), Value{}, {}});
    bar.setValue(0.5f);
    EXPECT_EQ(snapper.seen, (std::vector<float>{0.5f, 0.75f}));
    // The nested value must survive the return to the outer setValue(0.5), which may not write its
    // own value back after raising.
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
}

}  // namespace
