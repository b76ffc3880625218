// Scene files: values, references, prefabs and binding lists built into detached objects; every
// problem reported with its file and JSON pointer; loaded scenes entered in an engine.

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/clip.h"
#include "engine/core/engine.h"
#include "engine/core/events.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/checks.h"
#include "engine/scenefile/content_scenes.h"
#include "engine/scenefile/scene_loader.h"
#include "engine/scenefile/validation.h"
#include "engine/ui/slider.h"

namespace {

// What bindings call, recorded as text.
class SfPanel : public eng::Behaviour {
    ENG_COMPONENT(SfPanel)
public:
    // Kept in the order the handlers ran, so a test that compares the whole list also catches a
    // handler called twice or out of turn.
    std::vector<std::string> calls;
    void Show() { calls.push_back("Show"); }
    void SetLevel(int32_t level) { calls.push_back("SetLevel " + std::to_string(level)); }
    // std::to_string writes a float with six decimals, so 0.5 would be recorded as "SetVolume
    // 0.500000".
    void SetVolume(float volume) { calls.push_back("SetVolume " + std::to_string(volume)); }
    // A null object is a legal argument here and is recorded as "null" instead of being
    // dereferenced.
    void Select(eng::GameObject* o) { calls.push_back("Select " + (o ? o->name() : std::string("null"))); }
};

// A field of every kind.
class SfProbe : public eng::Behaviour {
    ENG_COMPONENT(SfProbe)
public:
    // Whole numbers within 32 bits only: wrong_types.json expects 1.5 to be refused, and
    // int_out_of_range.json expects the same of 3000000000.
    int32_t count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 tint{1};
    std::vector<float> weights;
    // An entry may be null and still keeps its place in the list: farm.json gives three stops, of
    // which the middle one resolves to nothing.
    std::vector<eng::Ref<eng::GameObject>> stops;
    eng::Ref<eng::GameObject> other;
    // The file may name either the component by its local id or the object that carries it. An
    // object without a SfPanel, or an id that belongs to another type, is a problem of the file.
    eng::Ref<SfPanel> panel;
    eng::AssetRef<eng::Sprite> icon;
    eng::AssetRef<eng::AnimationClip> clip;
    eng::EventList onPress;
};

}  // namespace

// The strings are the names that bindings write as "handler", and the parameter type of the method
// decides which argument a binding may carry. Show takes none, so bindings.json expects an "arg"
// on it to be refused, while SetLevel without one is refused too.
ENG_REGISTER(SfPanel) {
    t.handler("Show", &SfPanel::Show);
    t.handler("SetLevel", &SfPanel::SetLevel);
    t.handler("SetVolume", &SfPanel::SetVolume);
    t.handler("Select", &SfPanel::Select);
}

// The names are the keys a scene file may use on this component, and other keys are reported as
// unknown fields. The order of these calls is the order in which fields are read, whatever order
// the file has them in, so moving a line changes the order in which problems turn up.
ENG_REGISTER(SfProbe) {
    t.field("count", &SfProbe::count);
    t.field("speed", &SfProbe::speed);
    t.field("flag", &SfProbe::flag);
    t.field("label", &SfProbe::label);
    t.field("size", &SfProbe::size);
    t.field("offset", &SfProbe::offset);
    t.field("tint", &SfProbe::tint);
    t.field("weights", &SfProbe::weights);
    t.field("stops", &SfProbe::stops);
    t.field("other", &SfProbe::other);
    t.field("panel", &SfProbe::panel);
    t.field("icon", &SfProbe::icon);
    t.field("clip", &SfProbe::clip);
    t.field("onPress", &SfProbe::onPress);
}

namespace {

namespace fs = std::filesystem;
using eng::GameObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

// The folder's own name is the start of the paths in problem texts, so the expected strings below
// that begin with "fixtures/" hold only while the folder is called that.
const fs::path kFixtures = FL_FIXTURES_DIR;

// Loaded on the first call and then shared by all scenes built from the fixtures, which is why it
// is handed out as const. Problems found while loading are dropped here; the manifest is checked
// for them in AssetManifests.LoadEveryKindWithItsFields.
std::shared_ptr<const eng::AssetLibrary> fixtureAssets() {
    static const auto library = [] {
        eng::ProblemList problems;
        return eng::loadAssetLibrary(kFixtures, problems);
    }();
    return library;
}

// The name is joined below "scenes" and may contain a folder itself, as "malformed/bad_json.json"
// does.
eng::SceneSource fixture(const std::string& file) { return {kFixtures, kFixtures / "scenes" / file, fixtureAssets()}; }

// Comparing texts instead of Problem values lets a failed match print the messages, and checks
// file, pointer and wording in one go.
std::vector<std::string> texts(const std::vector<eng::Problem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.text());
    return out;
}

using Roots = std::vector<std::unique_ptr<GameObject>>;

// Throws on a path that leads nowhere, so a wrong path fails the test with that path in the
// message instead of going on with a null object. The reference is owned by the roots and lasts no
// longer than they do.
GameObject& at(const Roots& roots, std::string_view path) {
    GameObject* o = eng::findByPath(roots, path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
}

// Direct children only, in their order in the tree; grandchildren need a call of their own.
std::vector<std::string> childNames(const GameObject& o) {
    std::vector<std::string> names;
    for (const auto& c : o.children()) names.push_back(c->name());
    return names;
}

// ---------------------------------------------------------------- a scene with prefabs

class FarmScene : public testing::Test {
protected:
    // Must stay declared before content, which is bound to the object this one owns: members are
    // initialised in the order of their declaration. GoogleTest makes a new fixture object for
    // each test, so the file is built again each time and no test sees another's changes.
    eng::LoadedScene loaded = eng::buildScene(fixture("farm.json"));
    const eng::SceneContent& content = *loaded.content;
    // Controls carries more than one probe. This gives the first, and the tests reach the other by
    // its index in components().
    SfProbe& probe(std::string_view path) { return at(content.roots, path).requireComponent<SfProbe>(); }
};

TEST_F(FarmScene, LoadsWithoutProblems) { EXPECT_THAT(texts(loaded.problems.errors()), ElementsAre()); }

// ElementsAre compares the order as well as the names. Red and Blue have the same three children
// because both are instances of the same prefab.
TEST_F(FarmScene, BuildsTheTreeInFileOrderWithPrefabsExpanded) {
    ASSERT_EQ(content.roots.size(), 2u);
    EXPECT_EQ(content.roots[0]->name(), "Farm");
    EXPECT_EQ(content.roots[1]->name(), "Controls");
    EXPECT_THAT(childNames(*content.roots[0]), ElementsAre("Red", "Blue", "Panel"));
    EXPECT_THAT(childNames(at(content.roots, "/Farm/Red")), ElementsAre("Cab", "WheelL", "WheelR"));
    EXPECT_THAT(childNames(at(content.roots, "/Farm/Blue")), ElementsAre("Cab", "WheelL", "WheelR"));
}

TEST_F(FarmScene, AppliesTagsActiveFlagsAndTransforms) {
    EXPECT_EQ(at(content.roots, "/Farm/Red").tag(), "Vehicle");
    EXPECT_EQ(at(content.roots, "/Farm/Red/WheelR").tag(), "Wheel");
    EXPECT_EQ(at(content.roots, "/Farm/Panel").tag(), "Untagged");
    EXPECT_EQ(at(content.roots, "/Controls").tag(), "UI");
    // activeSelf is the object's own flag, without regard to its parents. WheelL is switched off
    // in Red but not in Blue, which shows that an override on one instance leaves the other alone.
    EXPECT_FALSE(at(content.roots, "/Farm/Blue").activeSelf());
    EXPECT_FALSE(at(content.roots, "/Farm/Red/WheelL").activeSelf());
    EXPECT_TRUE(at(content.roots, "/Farm/Red/WheelR").activeSelf());
    EXPECT_TRUE(at(content.roots, "/Farm/Blue/WheelL").activeSelf());

    EXPECT_EQ(at(content.roots, "/Farm/Red").transform().localPosition(), glm::vec3(5, 0, 0));
    // Positions are relative to the parent: the cab stays at (0, 1.5, 0) although Red itself
    // stands at (5, 0, 0).
    EXPECT_EQ(at(content.roots, "/Farm/Red/Cab").transform().localPosition(), glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(at(content.roots, "/Farm/Blue/WheelL").transform().localPosition(), glm::vec3(-1, 0, 0));
    EXPECT_NEAR(at(content.roots, "/Farm/Blue").transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(at(content.roots, "/Controls").transform().localScale(), glm::vec3(2));
}

TEST_F(FarmScene, SetsPlainFieldsAndOverrides) {
    SfProbe& c = probe("/Controls");
    // A component switched off in the file still gets all its fields, as the checks after this one
    // show.
    EXPECT_FALSE(c.enabled());
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.speed, 2.0f);
    EXPECT_TRUE(c.flag);
    EXPECT_EQ(c.label, "go");
    EXPECT_EQ(c.size, glm::vec2(1, 2));
    EXPECT_EQ(c.offset, glm::vec3(1, 2, 3));
    EXPECT_NEAR(c.tint.r, 1.0f, 1e-6);
    EXPECT_NEAR(c.tint.g, 0.0f, 1e-6);
    // A colour channel is a byte divided by 255, so the alpha of 128 comes out at about 0.502.
    // Such a value is not exact in a float, hence the tolerance.
    EXPECT_NEAR(c.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_THAT(c.weights, ElementsAre(1.0f, 2.5f));
    // Only the number of references can be relied on here, as the objects are still detached. What
    // they point to is checked in FarmInEngine, after the scene has been entered.
    EXPECT_EQ(c.stops.size(), 3u);

    EXPECT_EQ(probe("/Farm/Red").speed, 7.0f);   // overridden
    EXPECT_EQ(probe("/Farm/Blue").speed, 4.0f);  // as in the prefab
    EXPECT_EQ(probe("/Farm/Red/WheelL").label, "flat");
    EXPECT_EQ(probe("/Farm/Red/WheelR").label, "wheel");
}

TEST_F(FarmScene, NamesAssetsAndTheScenesOwnClips) {
    ASSERT_TRUE(content.sky);
    EXPECT_EQ(content.sky->name, "DaySky");
    SfProbe& c = probe("/Controls");
    ASSERT_TRUE(c.icon);
    EXPECT_EQ(c.icon->texture, "textures/heart.png");
    // This clip is defined in the scene file itself, so its length, track and event are read from
    // there and not from the asset library.
    ASSERT_TRUE(c.clip);
    EXPECT_EQ(c.clip->name, "Fade");
    EXPECT_EQ(c.clip->length, 1.5f);
    ASSERT_EQ(c.clip->tracks.size(), 1u);
    EXPECT_EQ(c.clip->tracks[0].path, "Cab");
    EXPECT_EQ(c.clip->tracks[0].property, eng::AnimationClip::Property::Alpha);
    ASSERT_EQ(c.clip->events.size(), 1u);
    EXPECT_EQ(c.clip->events[0].handler, "Show");

    // requireComponent would give the first probe again, so the second is taken by index. The cast
    // is unchecked: the second component of Controls in farm.json has to remain a SfProbe.
    auto& second = static_cast<SfProbe&>(*at(content.roots, "/Controls").components()[1]);
    ASSERT_TRUE(second.clip);
    EXPECT_TRUE(second.clip->loop);  // from the library
    // An asset field that the file leaves out stays an empty reference, which tests as false.
    EXPECT_FALSE(second.icon);
}

TEST_F(FarmScene, FillsBindingListsWithTypeHandlerAndArgument) {
    const auto& b = probe("/Controls").onPress.bindings;
    ASSERT_EQ(b.size(), 4u);
    // Types are compared by address: a binding points at the one registered type object, not at a
    // copy or a name.
    EXPECT_EQ(b[0].type, &SfPanel::staticType());
    EXPECT_EQ(b[0].handler->name, "SetLevel");
    EXPECT_EQ(std::get<int32_t>(b[0].argument), 3);
    // monostate stands for a binding that carries no plain argument of its own, as opposed to one
    // holding a zero or an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(b[2].argument));
}

// ---------------------------------------------------------------- entered in an engine

class FarmInEngine : public testing::Test {
protected:
    // The scene has to be registered before it can be entered by name. enterScene does its work at
    // once, so the tests can look at the attached objects without running a frame first.
    FarmInEngine() {
        eng::registerSceneFile(engine, "Farm", 10, fixture("farm.json"));
        engine.enterScene("Farm");
    }
    // Looks in the engine's roots at the time of the call, so it follows whatever scene is entered
    // then.
    GameObject& object(std::string_view path) { return at(engine.roots(), path); }
    SfProbe& probe(std::string_view path) { return object(path).requireComponent<SfProbe>(); }

    eng::Engine engine;
};

TEST_F(FarmInEngine, ReferencesResolveToTheAttachedObjects) {
    SfProbe& c = probe("/Controls");
    // Pointers are compared, not names: a reference has to lead to the very object in the engine's
    // tree, not to a copy with the same name.
    EXPECT_EQ(c.other.get(), &object("/Farm/Red/WheelR"));
    EXPECT_EQ(c.panel.get(), object("/Farm/Panel").getComponent<SfPanel>());
    ASSERT_EQ(c.stops.size(), 3u);
    EXPECT_EQ(c.stops[0].get(), &object("/Farm/Red"));
    // A null entry resolves to null without a problem and without closing the gap, so Panel is
    // still found at index 2.
    EXPECT_EQ(c.stops[1].get(), nullptr);
    EXPECT_EQ(c.stops[2].get(), &object("/Farm/Panel"));
    // A component reference given an object takes that object's component of the field's type.
    auto& second = static_cast<SfProbe&>(*object("/Controls").components()[1]);
    EXPECT_EQ(second.panel.get(), object("/Farm/Panel").getComponent<SfPanel>());
}

TEST_F(FarmInEngine, AnObjectArgumentIsAWeakReferenceMadeAtLinking) {
    // The list belongs to Controls, which is not destroyed here, so this reference stays valid
    // after Blue has gone.
    const auto& b = probe("/Controls").onPress.bindings;
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[3].objectArgument.get(), &object("/Farm/Blue"));
    engine.destroy(object("/Farm/Blue"));
    // A whole frame passes before the second look, so that a removal put off until the end of the
    // frame has happened by then. The binding must then read null and not hold a dangling pointer.
    engine.frame(1 / 60.f);
    EXPECT_EQ(b[3].objectArgument.get(), nullptr);
}

// Both tractors come from one prefab file and so carry the same local ids. If ids were looked up
// across the whole scene, Blue's reference could end at Red's cab; each instance needs a scope of
// its own.
TEST_F(FarmInEngine, LocalIdsOfAPrefabNameThatInstancesOwnObjects) {
    EXPECT_EQ(probe("/Farm/Red").other.get(), &object("/Farm/Red/Cab"));
    EXPECT_EQ(probe("/Farm/Blue").other.get(), &object("/Farm/Blue/Cab"));
}

// The four bindings run in list order. Controls is handed to invoke as the value of the event
// itself, and the panel records it between the fixed 3 and the fixed Blue. The remaining binding
// goes to a different target, the SfPanel on Red's cab.
TEST_F(FarmInEngine, InvokedBindingsCallTheirHandlersWithTheirArguments) {
    GameObject& controls = object("/Controls");
    probe("/Controls").onPress.invoke(engine, eng::Value(static_cast<eng::Object*>(&controls)));
    EXPECT_THAT(object("/Farm/Panel").getComponent<SfPanel>()->calls,
                ElementsAre("SetLevel 3", "Select Controls", "Select Blue"));
    EXPECT_THAT(object("/Farm/Red/Cab").getComponent<SfPanel>()->calls, ElementsAre("Show"));
    EXPECT_EQ(engine.faultCount(), 0u);
}

TEST_F(FarmInEngine, ActiveFlagsFromTheFileDecideWhatRuns) {
    EXPECT_TRUE(object("/Farm/Red/WheelR").activeInHierarchy());
    // The lookup by path reaches inactive objects too, which is what allows WheelL to be examined
    // here, whereas engine.find passes over them.
    EXPECT_FALSE(object("/Farm/Red/WheelL").activeInHierarchy());
    EXPECT_EQ(engine.find("Blue"), nullptr);  // inactive objects are not found
    EXPECT_EQ(engine.sky()->name, "DaySky");
}

TEST(SceneFileInEngine, LoadsAsynchronouslyOffTheMainThread) {
    eng::Engine engine;
    eng::registerSceneFile(engine, "Farm", 10, fixture("farm.json"));
    auto op = engine.loadSceneAsync("Farm");
    // Stops after ten frames, so that a load that does not finish fails at the check below instead
    // of hanging the run.
    for (int i = 0; i < 10 && !op->isDone(); ++i) engine.frame(1 / 60.0f);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(engine.sceneName(), "Farm");
    EXPECT_EQ(at(engine.roots(), "/Controls").requireComponent<SfProbe>().other.get(), &at(engine.roots(), "/Farm/Red/WheelR"));
}

TEST(SceneFileInEngine, AFileWithProblemsIsNotEntered) {
    eng::Engine engine;
    eng::registerSceneFile(engine, "Farm", 10, fixture("farm.json"));
    eng::registerSceneFile(engine, "Broken", 11, fixture("malformed/unknown_type.json"));
    engine.enterScene("Farm");
    // Whether entered at once or at the end of a frame, a scene with problems ends the run with
    // the first of them (validate lists them all), and the scene before it stays.
    const char* const kCannot =
        "the scene \"Broken\" cannot be entered: fixtures/scenes/malformed/unknown_type.json: "
        "/objects/0/components/1/type: unknown component type \"SfProbee\"";
    // Both rounds use the same engine, so the second also shows that a refused scene leaves the
    // engine fit to run and to try again.
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "entered at once" : "loaded at the end of a frame");
        try {
            if (atOnce) {
                engine.enterScene("Broken");
            } else {
                // loadScene only asks for the change; the scene is entered, or refused, in the
                // frame that follows. The frame therefore has to be inside the try block as well.
                engine.loadScene("Broken");
                engine.frame(1 / 60.0f);
            }
            // Reached only if neither way threw. It records the failure without leaving the test,
            // so the checks on the old scene still run.
            ADD_FAILURE() << "entered a scene with problems";
        } catch (const eng::Fatal& e) {
            EXPECT_EQ(std::string(e.what()), kCannot);
        }
        EXPECT_EQ(engine.sceneName(), "Farm");
        EXPECT_EQ(engine.faultCount(), 0u);
    }
}

TEST(SceneFileInEngine, ContentScenesAreRegisteredByNameWithTheirBuildIndices) {
    // A content folder without scenes: each is looked for where the build's scenes live.
    const fs::path empty = fs::temp_directory_path() / ("fl-nocontent-" + std::to_string(::getpid())) / "content";
    eng::Engine engine;
    // Registering does not need the files to exist. That one is missing comes to light only when
    // its scene is entered, as happens with Splash below.
    eng::registerContentScenes(engine, empty, fixtureAssets());
    ASSERT_NE(engine.scenes().find(1), nullptr);
    EXPECT_EQ(engine.scenes().find(0)->name, "Splash");
    EXPECT_EQ(engine.scenes().find(1)->name, "Menu");
    EXPECT_EQ(engine.scenes().find(2)->name, "GamePlay");
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks the type only. The inner catch compares the message and
                // throws again, so that the outer check still sees the exception.
                engine.enterScene("Splash");
            } catch (const eng::Fatal& e) {
                EXPECT_EQ(std::string(e.what()),
                          "the scene \"Splash\" cannot be entered: content/scenes/Splash.json: the file is missing");
                throw;
            }
        },
        eng::Fatal);
}

// ---------------------------------------------------------------- malformed scene files

struct Malformed {
    const char* file;
    // The complete list for the file: a problem too many fails the test just as a missing one
    // does.
    std::vector<std::string> problems;
};

// Spells out the long pointer of too_deep.json: "/children/0" 129 times leads to the first object
// below the limit of 128, with the root object counted as level 0.
std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Has to stay above kMalformed, whose rows are put together from it. Objects of one source file
// are initialised from top to bottom, so a row built earlier would read a string that does not
// exist yet. The same goes for kRef.
const std::string M = "fixtures/scenes/malformed/";
const std::string kRef = "expected a reference {\"ref\": \"/Path/From/Root\"} or {\"ref\": \"@id\"}, got ";

const Malformed kMalformed[] = {
    {"bad_json.json",
     {M + "bad_json.json: invalid JSON: line 1, column 27: syntax error while parsing object key - unexpected '}'; "
          "expected string literal"}},
    {"not_an_object.json", {M + "not_an_object.json: expected a scene (a JSON object), got [1,2]"}},
    {"unknown_type.json", {M + "unknown_type.json: /objects/0/components/1/type: unknown component type \"SfProbee\""}},
    {"unknown_field.json", {M + "unknown_field.json: /objects/0/components/0/sped: unknown field \"sped\" on SfProbe"}},
    {"wrong_types.json",
     {M + "wrong_types.json: /objects/0/active: expected bool (true or false), got string \"yes\"",
      M + "wrong_types.json: /objects/0/position: expected vector3 [x, y, z], got [1,2]",
      M + "wrong_types.json: /objects/0/components/0/speed: expected float, got string \"fast\"",
      M + "wrong_types.json: /objects/0/components/0/count: expected int, got number 1.5",
      M + "wrong_types.json: /objects/0/components/0/offset: expected vector3 [x, y, z], got [1,2]",
      M + "wrong_types.json: /objects/0/components/0/tint: expected vector4 [x, y, z, w] or a colour \"#rrggbb[aa]\", "
          "got string \"#ff00zz\"",
      M + "wrong_types.json: /objects/0/components/0/weights: expected an array of float, got number 3",
      M + "wrong_types.json: /objects/0/components/0/label: expected string, got number 7",
      M + "wrong_types.json: /objects/0/components/0/other: " + kRef + "string \"/Menu\"",
      M + "wrong_types.json: /objects/0/components/0/size: expected vector2 [x, y], got [1,\"2\"]"}},
    {"int_out_of_range.json",
     {M + "int_out_of_range.json: /objects/0/components/0/count: int out of range: 3000000000"}},
    {"dangling_reference.json",
     {M + "dangling_reference.json: /objects/0/components/0/panel: " + kRef + "{\"ref\":\"Farm\"}",
      M + "dangling_reference.json: /objects/0/components/0/other: reference \"/Farm/Nope\" does not resolve: "
          "no object \"Nope\" under /Farm",
      M + "dangling_reference.json: /objects/0/components/0/stops/0: reference \"@ghost\" does not resolve: "
          "no local id \"ghost\" in this file",
      M + "dangling_reference.json: /objects/0/components/0/stops/1: reference \"/Barn\" does not resolve: "
          "no root object \"Barn\""}},
    {"wrong_component_reference.json",
     {M + "wrong_component_reference.json: /objects/0/components/0/panel: /Farm has no SfPanel",
      M + "wrong_component_reference.json: /objects/0/components/1/panel: \"@probe\" is a SfProbe, not a SfPanel"}},
    {"duplicate_id.json",
     {M + "duplicate_id.json: /objects/1/components/0/id: duplicate local id \"same\" (first at /objects/0/id)"}},
    {"bindings.json",
     {M + "bindings.json: /objects/0/components/1/onPress/0/handler: SfPanel has no handler \"Shw\"",
      M + "bindings.json: /objects/0/components/1/onPress/1/type: unknown component type \"SfPanell\"",
      M + "bindings.json: /objects/0/components/1/onPress/2/arg: SetLevel takes an int argument: expected int, got "
          "string \"3\"",
      M + "bindings.json: /objects/0/components/1/onPress/3: SetLevel needs an int argument",
      M + "bindings.json: /objects/0/components/1/onPress/4/arg: Show takes no argument",
      M + "bindings.json: /objects/0/components/1/onPress/5/arg: SetVolume takes a float argument: expected float, got "
          "true",
      M + "bindings.json: /objects/0/components/1/onPress/6/arg: " + kRef + "number 2",
      M + "bindings.json: /objects/0/components/1/onPress/7/delay: unknown key \"delay\"",
      M + "bindings.json: /objects/0/components/1/onPress/7: missing \"target\"",
      M + "bindings.json: /objects/0/components/1/onPress/8/target: reference \"/Nowhere\" does not resolve: "
          "no root object \"Nowhere\"",
      M + "bindings.json: /objects/0/components/1/onPress/9/target: /Menu/Label has no SfPanel"}},
    {"unknown_assets.json",
     {M + "unknown_assets.json: /sky: the material \"Soil\" is not a sky material",
      M + "unknown_assets.json: /objects/0/components/0/icon: no sprite named \"Hart\"",
      M + "unknown_assets.json: /objects/0/components/0/clip: no clip named \"Nope\""}},
    {"missing_prefab.json", {M + "missing_prefab.json: /objects/0/prefab: no prefab named \"Combine\""}},
    {"prefab_self.json",
     {"fixtures/prefabs/Loop.json: /children/0/prefab: prefab \"Loop\" includes itself: Loop -> Loop"}},
    {"prefab_cycle.json",
     {"fixtures/prefabs/PingB.json: /children/0/prefab: prefab \"PingA\" includes itself: PingA -> PingB -> PingA"}},
    {"prefab_cracked.json",
     {"fixtures/prefabs/Cracked.json: invalid JSON: line 2, column 1: syntax error while parsing value - unexpected end "
      "of input; expected '[', '{', or a literal"}},
    {"bad_overrides.json",
     {M + "bad_overrides.json: /objects/0/colour: unknown key \"colour\"",
      M + "bad_overrides.json: /objects/0/overrides/Trunk: no object \"Trunk\" in prefab \"Tractor\"",
      M + "bad_overrides.json: /objects/0/overrides/Cab/SfProbe.speed: object \"Cab\" of prefab \"Tractor\" has no "
          "SfProbe",
      M + "bad_overrides.json: /objects/0/overrides/Cab/SfPanel.size: unknown field \"size\" on SfPanel",
      M + "bad_overrides.json: /objects/0/overrides/Cab/Nope.x: unknown component type \"Nope\"",
      M + "bad_overrides.json: /objects/0/overrides/Cab/shape: unknown key \"shape\""}},
    {"structure.json",
     {M + "structure.json: /objcts: unknown key \"objcts\"",
      M + "structure.json: /objects/0: missing \"name\"",
      M + "structure.json: /objects/0/children: expected an array of objects, got object",
      M + "structure.json: /objects/1/components/0: missing \"type\"",
      M + "structure.json: /objects/1/components/1: expected a component (a JSON object), got number 5",
      M + "structure.json: /objects/2: expected a scene object (a JSON object), got string \"D\""}},
    {"bad_clip.json",
     {M + "bad_clip.json: /clips/Fade/tracks/0/property: expected a property \"position\", \"scale\", \"rotation\", "
          "\"alpha\", \"active\" or \"fill\", got string \"colour\"",
      M + "bad_clip.json: /clips/Fade/tracks/1/keys/1/time: keys must be in time order",
      M + "bad_clip.json: /clips/Fade/tracks/1/keys/1/value: expected vector3 [x, y, z], got number 1",
      M + "bad_clip.json: /clips/Fade/events/0/time: a time cannot be negative",
      M + "bad_clip.json: /clips/Fade/length: the length 0.5 ends before the last key or event"}},
    {"too_deep.json",
     {M + "too_deep.json: /objects/0" + repeated("/children/0", 129) + ": objects are nested more than 128 deep"}},
};

class MalformedScene : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedScene, ReportsEveryProblemWithItsFileAndPointer) {
    const Malformed& c = GetParam();
    // buildScene does not throw for a bad file but collects the problems, so one run can report
    // the ten mistakes of wrong_types.json together.
    eng::LoadedScene loaded = eng::buildScene(fixture(std::string("malformed/") + c.file));
    // Every problem exactly; fields are read in the order their type declares them.
    EXPECT_THAT(texts(loaded.problems.errors()), UnorderedElementsAreArray(c.problems));
    // The other way in, used when a scene is really to be entered, must turn the same file down
    // with an exception instead of a list.
    EXPECT_THROW(
        {
            eng::LoadProgress progress;
            eng::loadScene(fixture(std::string("malformed/") + c.file), progress);
        },
        eng::SceneFileError);
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedScene, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& param) {
                             // Test names are made from the file names: "bad_json.json" gives
                             // "badjson". GoogleTest needs them to be unique, so two files must
                             // not differ in their underscores alone.
                             std::string name = fs::path(param.param.file).stem().string();
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace

namespace {

// A content folder of its own under the temporary folder, removed afterwards.
class TempContent {
public:
    // The assets and scenes folders are made up front because write does not create folders; a
    // file anywhere else needs its folder first, as the prefabs get from copyFixture.
    TempContent() : root_(makeRoot()), dir(root_ / "content") {
        fs::create_directories(dir / "assets");
        fs::create_directories(dir / "scenes");
    }
    ~TempContent() {
        std::error_code ec;
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(root_, ec);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    void write(const fs::path& file, const std::string& text) const { std::ofstream(dir / file) << text; }
    void copyFixture(const fs::path& from, const fs::path& to) const {
        // Takes a single file or a whole folder. The assets folder exists already from the
        // constructor, and a copied folder is merged into it.
        fs::copy(kFixtures / from, dir / to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

private:
    static fs::path makeRoot() {
        std::string pattern = (fs::temp_directory_path() / "fl-scenefile-XXXXXX").string();
        // mkdtemp replaces the six X in place and creates the folder, which is why it is given the
        // string's own buffer. The name is unique, so test programs running side by side do not
        // meet.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }
    // Declared ahead of dir although it is private, because dir is computed from it and members
    // are initialised in order of declaration.
    const fs::path root_;

public:
    // The last part of the path is "content" because problem texts start with the name of the
    // content folder; the expected strings rely on it.
    const fs::path dir;
};

// ---------------------------------------------------------------- asset manifests

TEST(AssetManifests, LoadEveryKindWithItsFields) {
    eng::ProblemList problems;
    auto library = std::make_shared<eng::AssetLibrary>();
    eng::loadAssetManifest(kFixtures / "assets" / "library.json", kFixtures, *library, problems);
    // Missing texture and audio files are warnings only. The list of errors stays empty and the
    // assets can be used, so levels can be built before the artwork arrives.
    EXPECT_THAT(texts(problems.errors()), ElementsAre());
    // The files are not there yet: content comes later than the manifests.
    EXPECT_THAT(texts(problems.warnings()),
                ElementsAre("fixtures/assets/library.json: /sprites/Heart/texture: the file \"textures/heart.png\" "
                            "is not in the content folder yet",
                            "fixtures/assets/library.json: /audio/Engine/file: the file \"audio/engine.ogg\" is not "
                            "in the content folder yet"));

    auto sky = library->get<eng::Material>("DaySky");
    ASSERT_TRUE(sky);
    EXPECT_TRUE(sky->sky);
    EXPECT_EQ(sky->color, glm::vec4(0.4f, 0.6f, 1, 1));
    EXPECT_NEAR(sky->horizon.b, 1.0f, 1e-6);
    EXPECT_NEAR(sky->horizon.r, 224 / 255.0f, 1e-6);
    EXPECT_EQ(library->get<eng::Material>("Soil")->tiling, glm::vec2(4));
    EXPECT_NEAR(library->get<eng::Sprite>("Star")->color.g, 204 / 255.0f, 1e-6);
    // The audio file itself is not there, as the warnings say, so the length can only come from
    // the manifest.
    EXPECT_EQ(library->get<eng::AudioClip>("Engine")->length, 2.5f);
    EXPECT_EQ(library->get<eng::Mesh>("Box")->primitive, "cube");
    auto blink = library->get<eng::AnimationClip>("Blink");
    ASSERT_TRUE(blink);
    EXPECT_TRUE(blink->loop);
    EXPECT_EQ(blink->length, 0.5f);
    ASSERT_EQ(blink->tracks.size(), 1u);
    EXPECT_EQ(blink->tracks[0].keys[1].value.x, 0.0f);
    EXPECT_EQ(library->find("sprite", "DaySky"), nullptr);  // each kind has its own names
}

struct BadManifest {
    const char* json;
    std::vector<std::string> problems;
};

// Like M above, it is used by the table after it and has to be initialised first.
const std::string A = "content/assets/m.json: ";

// The JSON is written out here, so a column can be checked by counting: the last row has 21
// characters, and the parser misses the closing brace at column 22, just past the end.
const BadManifest kBadManifests[] = {
    {"{\"sprite\": {}}", {A + "/sprite: unknown asset kind \"sprite\" (sprites, materials, audio, meshes, clips or data)"}},
    {"{\"sprites\": []}", {A + "/sprites: expected assets by name (a JSON object), got []"}},
    {"{\"sprites\": {\"A\": {\"texture\": 3, \"colour\": [1, 1, 1, 1]}}}",
     {A + "/sprites/A/texture: expected string, got number 3", A + "/sprites/A/colour: unknown field \"colour\" on sprite"}},
    {"{\"materials\": {\"M\": {\"tiling\": [1], \"sky\": 1}}}",
     {A + "/materials/M/tiling: expected vector2 [x, y], got [1]",
      A + "/materials/M/sky: expected bool (true or false), got number 1"}},
    {"{\"meshes\": {\"A\": {\"primitive\": \"cone\"}, \"B\": {}}}",
     {A + "/meshes/A/primitive: unknown primitive \"cone\" (cube, sphere, cylinder, plane or quad)",
      A + "/meshes/B: a mesh needs a \"primitive\" or a \"file\""}},
    {"{\"audio\": {\"Up\": {\"file\": \"../secrets.ogg\"}, \"Abs\": {\"file\": \"/etc/passwd\"}}}",
     {A + "/audio/Up/file: the file \"../secrets.ogg\" must be a path inside the content folder",
      A + "/audio/Abs/file: the file \"/etc/passwd\" must be a path inside the content folder"}},
    {"{\"sprites\": {\"S\": {\"border\": [4, -1, 4, 4]}, \"P\": {\"border\": [4, 4, 4, 4], \"pixelsPerUnit\": 0}}}",
     {A + "/sprites/S/border: a border is four texel counts, none negative",
      A + "/sprites/P/pixelsPerUnit: pixelsPerUnit must be above 0"}},
    {"{\"clips\": {\"C\": {\"loop\": \"yes\"}}}", {A + "/clips/C/loop: expected bool (true or false), got string \"yes\""}},
    {"{\"sprites\": {\"A\": {}}", {A + "invalid JSON: line 1, column 22: syntax error while parsing object - unexpected end of input; expected '}'"}},
};

class BadManifestFile : public testing::TestWithParam<BadManifest> {};

TEST_P(BadManifestFile, ReportsEveryProblem) {
    TempContent content;
    content.write("assets/m.json", GetParam().json);
    eng::ProblemList problems;
    eng::loadAssetLibrary(content.dir, problems);
    // Unlike the malformed scenes, the order counts here, so a row must list its problems in the
    // order they are reported. Warnings, such as those about missing files, are not compared.
    EXPECT_THAT(texts(problems.errors()), ElementsAreArray(GetParam().problems));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadManifestFile, testing::ValuesIn(kBadManifests));

TEST(AssetManifests, ANameIsDefinedOnceAcrossManifests) {
    TempContent content;
    // A sprite and a material may share the name Heart, since names are kept apart by kind. Only
    // the second sprite Heart, in b.json, is a duplicate.
    content.write("assets/a.json", R"({"sprites": {"Heart": {}}, "materials": {"Heart": {}}})");
    content.write("assets/b.json", R"({"sprites": {"Heart": {"color": "#ff0000"}}})");
    eng::ProblemList problems;
    auto library = eng::loadAssetLibrary(content.dir, problems);
    EXPECT_THAT(texts(problems.errors()),
                ElementsAre("content/assets/b.json: /sprites/Heart: duplicate sprite \"Heart\": another manifest "
                            "already has one of that name"));
    // The sprite in a.json sets no colour and so is white, while the refused one in b.json is red:
    // white shows which of the two was kept.
    EXPECT_EQ(library->get<eng::Sprite>("Heart")->color, glm::vec4(1));  // the first one stays
}

// ---------------------------------------------------------------- validation and scene checks

// Level data the test content must satisfy; the Menu check must never run on a Menu with problems.
const bool kChecksRegistered = [] {
    // Only parts whose speed is not 4 are reported. In farm.json Red is overridden to 7 and its
    // left wheel is off as well, while Blue keeps the 4 of the prefab, so two problems are
    // expected from three paths.
    eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene, eng::CheckReport& report) {
        for (const char* path : {"/Farm/Red", "/Farm/Red/WheelL", "/Farm/Blue"}) {
            const GameObject& o = at(scene.roots, path);
            if (o.requireComponent<SfProbe>().speed != 4) report.problem(o, "a tractor part runs at 4");
        }
    });
    eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene, eng::CheckReport&) {
        // Farm has three children, so asking for child 7 throws. Validation has to turn that into
        // a problem of the scene and keep what the check before it reported.
        at(scene.roots, "/Farm").child(7);
    });
    // Reports as soon as it runs, so a "ran" in the results gives away that a Menu was checked
    // when it should not have been.
    eng::registerSceneCheck("Menu", [](const eng::SceneContent&, eng::CheckReport& report) { report.problem("ran"); });
    // The value only gives the lambda something to initialise the constant with. The checks are
    // registered that way before any test starts, and they stay in place for all tests of this
    // program.
    return true;
}();

TEST(Validation, ReportsLoaderProblemsAndCheckProblemsOfEveryBuildScene) {
    ASSERT_TRUE(kChecksRegistered);
    TempContent content;
    // farm.json uses prefabs and named assets, so both folders have to come along or the loader
    // would report them and the scene checks would not be reached.
    content.copyFixture("prefabs", "prefabs");
    content.copyFixture("assets", "assets");
    content.copyFixture("scenes/farm.json", "scenes/GamePlay.json");
    content.copyFixture("scenes/malformed/unknown_field.json", "scenes/Menu.json");

    // An empty list of names means all scenes of the build. Splash is left out of the folder on
    // purpose and is still counted among the three.
    const eng::ValidationResult result = eng::validateContent(content.dir, {});
    EXPECT_EQ(result.scenes, 3u);
    EXPECT_THAT(texts(result.problems.errors()),
                ElementsAre("content/scenes/Splash.json: the file is missing",
                            "content/scenes/Menu.json: /objects/0/components/0/sped: unknown field \"sped\" on SfProbe",
                            "content/scenes/GamePlay.json: /objects/0/children/0: /Farm/Red: a tractor part runs at 4",
                            "content/scenes/GamePlay.json: /objects/0/children/0: /Farm/Red/WheelL: a tractor part "
                            "runs at 4",
                            "content/scenes/GamePlay.json: a check stopped: object /Farm has no child 7 (it has 3)"));
}

TEST(Validation, OnlyTheNamedScenesAndOnlyBuildScenes) {
    TempContent content;
    // This Menu would give itself away if it were loaded: its prefabs are not copied. The expected
    // list has nothing about it, so scenes that were not named are left unread.
    content.copyFixture("scenes/farm.json", "scenes/Menu.json");
    const eng::ValidationResult result = eng::validateContent(content.dir, {"Credits", "Splash"});
    // Credits is reported but not counted, as it is not a scene of the build; only Splash is.
    EXPECT_EQ(result.scenes, 1u);
    EXPECT_THAT(texts(result.problems.errors()),
                ElementsAre("no scene named \"Credits\" in the build (Splash, Menu, GamePlay)",
                            "content/scenes/Splash.json: the file is missing"));
}

}  // namespace

namespace {

// A designer may write a slider's value before its bounds; the value must still land within them.
TEST(FieldOrder, FieldsApplyInTheOrderTheTypeDeclaresThem) {
    const auto dir = std::filesystem::temp_directory_path() / ("fl-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "order.json")
        << R"({"objects": [{"name": "Bar", "components": [{"type": "Slider", "value": 7, "maxValue": 10}]}]})";
    // The scene names no assets, so it can be built without a library.
    eng::LoadedScene loaded = eng::buildScene({dir, dir / "scenes" / "order.json", nullptr});
    // Removed before the checks, because a failed ASSERT leaves the test at once and the folder
    // would stay behind. The scene is complete in memory by now.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(loaded.ok());
    // Taken in file order, 7 would meet the slider's default maximum before 10 had been set. It
    // comes through unchanged because the bounds are applied first.
    EXPECT_EQ(loaded.content->roots[0]->getComponent<eng::Slider>()->value(), 7.0f);
}

}  // namespace
