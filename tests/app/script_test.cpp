// The script runner's exit codes and messages, and the word splitter.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/automation/script.h"
#include "engine/physics/collider.h"

namespace {

// Counts the trigger reports its object gets.
class ContactProbe : public eng::Behaviour {
    ENG_COMPONENT(ContactProbe)
public:
    // Public counters, so that the registration below can expose them and a script can read them
    // as ContactProbe.enters and so on.
    int enters = 0, stays = 0, exits = 0;
    // Set by the scene's link, not here. It can outlive its target: after RemoveOther and a frame,
    // a script sees that the object no longer exists.
    eng::Ref<eng::GameObject> other;
    // Dereferences the reference unchecked, so other must still name a live object when a script
    // calls this.
    void RemoveOther() { engine().destroy(*other); }
    void onTriggerEnter(eng::Collider&) override { ++enters; }
    void onTriggerStay(eng::Collider&) override { ++stays; }
    void onTriggerExit(eng::Collider&) override { ++exits; }
};

}  // namespace

// The strings are what scripts spell out: "expect field /Car ContactProbe.enters",
// "@ContactProbe.other", "call ContactProbe.RemoveOther". Renaming one here breaks the scripts
// below, not the build.
ENG_REGISTER(ContactProbe) {
    t.field("enters", &ContactProbe::enters);
    t.field("stays", &ContactProbe::stays);
    t.field("exits", &ContactProbe::exits);
    t.field("other", &ContactProbe::other);
    t.handler("RemoveOther", &ContactProbe::RemoveOther);
}

namespace {

// A car with a body whose collider is a child, and a trigger gate.
void registerContactScene(eng::Engine& engine) {
    // The content is built inside the callback, so each call makes new objects and a probe with
    // its counts at zero.
    engine.scenes().add("Contacts", 50, [](eng::LoadProgress&) {
        auto content = std::make_unique<eng::SceneContent>();
        auto car = std::make_unique<eng::GameObject>("Car");
        car->addComponent<eng::Rigidbody>();
        auto& probe = car->addComponent<ContactProbe>();
        // The collider sits on the child while the body and the probe sit on the car, so a count
        // on the probe shows that a report went to the body's object and not just to the
        // collider's own.
        car->addChild("Body").addComponent<eng::BoxCollider>();
        auto gate = std::make_unique<eng::GameObject>("Gate");
        gate->addComponent<eng::BoxCollider>().isTrigger = true;
        gate->transform().setPosition({0, 0, 10});  // apart: only the script makes them touch
        // The link captures plain addresses and has to be written before the moves below, because
        // gate.get() would be null afterwards. Moving a unique_ptr leaves its object where it is,
        // so both addresses stay good once the roots belong to the content.
        content->links.push_back([&probe, g = gate.get()] { probe.other = g; });
        content->roots.push_back(std::move(car));
        content->roots.push_back(std::move(gate));
        return content;
    });
}

// The runner's verdict with the text it printed, since the tests check both.
struct Outcome {
    app::ScriptResult result;
    std::string out;
};

// Runs each script on a host of its own over a data directory named after the process, so test
// processes running side by side do not share stored values.
class Scripts : public ::testing::Test {
protected:
    Scripts() : dir_(std::filesystem::temp_directory_path() / ("fl-script-" + std::to_string(::getpid()))) {}
    ~Scripts() override { std::filesystem::remove_all(dir_); }
    Outcome run(const std::string& text) {
        // Starts every run from an empty store, also when one test runs many scripts, as the error
        // table does. Removing a directory that is not there is no error.
        std::filesystem::remove_all(dir_);
        app::HostOptions options;
        options.dataDir = dir_;
        app::Host host(options);
        // Has to come before the script runs, since "scene Contacts" finds the scene by its name.
        registerContactScene(host.engine());
        std::ostringstream out;
        const auto r = app::runScript("t.script", text, host, out);
        return {r, out.str()};
    }
    std::filesystem::path dir_;
};

TEST(Words, StringsEscapesAndComments) {
    // A raw string, so the splitter itself meets the backslashes. The words are expect, text, /A
    // and the quoted one; the escapes become a plain quote and a plain backslash, and the part
    // from # on is dropped.
    const auto w = app::splitWords(R"(expect text /A "say \"hi\" \\ now" # trailing)");
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[3].text, R"(say "hi" \ now)");
    EXPECT_TRUE(w[3].quoted);
    EXPECT_TRUE(app::splitWords("   # a comment line").empty());
    // A '#' word after the command is a tag reference, not a comment.
    EXPECT_EQ(app::splitWords("expect active #Player true").size(), 4u);
    // A quote left open throws; through the runner the same mistake becomes the "unterminated
    // string" message in the error table.
    EXPECT_THROW(app::splitWords(R"(text "open)"), std::invalid_argument);
}

TEST_F(Scripts, PassingScriptExitsZeroAndPrintsNothing) {
    // The spinner turns 90 degrees a second, so after 0.5 s it stands near 45, between the bounds
    // 44 and 50. A key set as an int reads 0 as a float. A missing object simply counts as not
    // active, and Idle's first child is on by itself but not active in the scene.
    const Outcome r = run(R"(
scene Demo
expect scene Demo
set int coins 500
expect int coins == 500
expect float coins == 0
expect has Volume false
wait 0.5
expect angle /Demo/Spinner /Demo > 44
expect angle /Demo /Demo/Spinner < 50
expect active /Demo/Spinner true
expect active /Demo/Nowhere false
expect exists /Demo/Idle/[999] true
expect active /Demo/Idle/[0] false
expect own-active /Demo/Idle/[0] true
expect children /Demo/Idle == 1000
expect field /Demo/Spinner DemoSpinner.degreesPerSecond == 90
set DemoSpinner.degreesPerSecond 0.5
expect field DemoSpinner.degreesPerSecond <= 0.5
expect enabled /Demo/Spinner DemoSpinner true
set static General.dayNightSkyBoxIndex 1
expect static General.dayNightSkyBoxIndex == 1
until field DemoSpinner.degreesPerSecond == 0.5 within 1
expect timescale == 1
expect fault false
expect quit false
expect urls == 0
expect events LevelStart == 0
)");
    EXPECT_EQ(r.result, app::kScriptPassed) << r.out;
    EXPECT_EQ(r.out, "");
}

TEST_F(Scripts, AFailingExpectExitsOneWithWhereAndWhatWasFound) {
    // The last line would hold, so the result must come from the line that failed.
    const Outcome r = run("scene Demo\nset int coins 3\n  expect int coins == 4\nexpect int coins == 3\n");
    EXPECT_EQ(r.result, app::kScriptFailed);
    // Lines count from 1, and the message quotes the line without its indent.
    EXPECT_EQ(r.out, "t.script:3: expect int coins == 4: found 3\n");
}

TEST_F(Scripts, UntilFailsAfterItsTime) {
    // The store is fresh and nothing sets coins, so the value stays 0 until the half second has
    // run out.
    const Outcome r = run("scene Demo\nuntil int coins == 1 within 0.5\n");
    EXPECT_EQ(r.result, app::kScriptFailed);
    EXPECT_EQ(r.out, "t.script:2: until int coins == 1 within 0.5: found 0 after 0.5 s\n");
}

// Bad scripts end with exit 2 and a message, never a crash.
TEST_F(Scripts, ScriptErrorsExitTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each message is matched whole, with the number of the line at fault: 1 for a lone command, 2
    // after "scene Demo". The two upper limits agree at 60 frames a second: 86400 s * 60 = 5184000
    // frames. "1e300" is a number but out of range, while "nan" is not accepted as a number at
    // all.
    const Case cases[] = {
        {"expect text /Demo \"open", "t.script:1: expect text /Demo \"open: unterminated string\n"},
        {"jump 3", "t.script:1: jump 3: unknown command \"jump\"\n"},
        {"frames 1.5", "t.script:1: frames 1.5: \"1.5\" is not an int\n"},
        {"wait soon", "t.script:1: wait soon: \"soon\" is not a number\n"},
        {"scene Demo\nexpect int coins == lots", "t.script:2: expect int coins == lots: \"lots\" is not a number\n"},
        {"scene Nowhere", "t.script:1: scene Nowhere: no scene named \"Nowhere\"\n"},
        {"scene Demo\nexpect own-active /Demo/Gone true",
         "t.script:2: expect own-active /Demo/Gone true: \"/Demo/Gone\" does not resolve\n"},
        {"scene Demo\nexpect children @DemoSpinner.nothing == 1",
         "t.script:2: expect children @DemoSpinner.nothing == 1: DemoSpinner has no field nothing\n"},
        {"call NoSuchType.Go", "t.script:1: call NoSuchType.Go: no component type named NoSuchType\n"},
        {"scene Demo\ncall DemoTicker.Ring 3", "t.script:2: call DemoTicker.Ring 3: Ring takes none\n"},
        {"scene Demo\nexpect int coins ~ 3", "t.script:2: expect int coins ~ 3: expected a comparison, got \"~\"\n"},
        {"set static General.Nothing 1", "t.script:1: set static General.Nothing 1: no static named General.Nothing\n"},
        {"ad later", "t.script:1: ad later: \"ad\" takes complete, skip, fail or network N house|failing\n"},
        {"ad network 3 house", "t.script:1: ad network 3 house: the networks are 1 and 2\n"},
        // times that a count of frames could not hold, or that no one would wait for
        {"wait 1e300", "t.script:1: wait 1e300: \"1e300\" is not a time from 0 to 86400 seconds\n"},
        {"wait 86400.01", "t.script:1: wait 86400.01: \"86400.01\" is not a time from 0 to 86400 seconds\n"},
        {"wait -1", "t.script:1: wait -1: \"-1\" is not a time from 0 to 86400 seconds\n"},
        {"wait nan", "t.script:1: wait nan: \"nan\" is not a number\n"},
        {"scene Demo\nuntil scene Menu within 1e308",
         "t.script:2: until scene Menu within 1e308: \"1e308\" is not a time from 0 to 86400 seconds\n"},
        {"frames 2147483647", "t.script:1: frames 2147483647: \"2147483647\" is not a count of frames from 0 to 5184000\n"},
        {"frames -1", "t.script:1: frames -1: \"-1\" is not a count of frames from 0 to 5184000\n"},
        {"picture ../x", "t.script:1: picture ../x: a picture's name is a plain file name\n"},
        {"picture \"\"", "t.script:1: picture \"\": a picture's name is a plain file name\n"},
        {"scene Demo\nexpect clip /Demo/Spinner Walk", "t.script:2: expect clip /Demo/Spinner Walk: /Demo/Spinner has no animator\n"},
        {"autoplay 25 0", "t.script:1: autoplay 25 0: levels are 0 to 24, tractors 0 to 3\n"},
        {"autoplay 0 0 flying 3", "t.script:1: autoplay 0 0 flying 3: the stages are walking, reading, driving, working and parking\n"},
        {"autoplay 0 0 working", "t.script:1: autoplay 0 0 working: autoplay LEVEL VEHICLE [STAGE SECONDS [holding CHECK]]\n"},
        {"autoplay 0 0 working 3 while", "t.script:1: autoplay 0 0 working 3 while: autoplay LEVEL VEHICLE [STAGE SECONDS [holding CHECK]]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome r = run(c.script);
        EXPECT_EQ(r.result, app::kScriptError);
        EXPECT_EQ(r.out, c.message);
    }
}

TEST_F(Scripts, ContactsMadeByAScriptReachTheBodysObjectStepByStep) {
    // Begin gives one enter and then stays, whose exact count is left open; end gives one exit.
    // With the gate switched off a new begin must not count, so enters is still 1 at the end.
    const Outcome r = run(R"(
scene Contacts
contact begin /Car /Gate
frames 3
expect field /Car ContactProbe.enters == 1
expect field /Car ContactProbe.stays >= 1
contact end /Car /Gate
frames 2
expect field /Car ContactProbe.exits == 1
active /Gate false
contact begin /Car /Gate
frames 3
expect field /Car ContactProbe.enters == 1
)");
    EXPECT_EQ(r.result, app::kScriptPassed) << r.out;
}

TEST_F(Scripts, AReferenceIntoARemovedObjectIsAScriptError) {
    const Outcome r = run(
        "scene Contacts\nexpect exists @ContactProbe.other true\ncall ContactProbe.RemoveOther\nframes 1\n"
        "expect exists @ContactProbe.other false\nexpect own-active @ContactProbe.other/.. true\n");
    EXPECT_EQ(r.result, app::kScriptError);
    EXPECT_EQ(r.out, "t.script:6: expect own-active @ContactProbe.other/.. true: \"@ContactProbe.other/..\" does not resolve\n");
}

}  // namespace
