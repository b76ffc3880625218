// The objective line's progress by the kind of level: a field counts its patches, a parking level
// its checkpoints and the hold as equal steps, a route alone its checkpoints.

#include <gtest/gtest.h>

#include <string>

#include "tests/case_names.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/gameplay/Manager.h"
#include "game/gameplay/ObjectiveProgress.h"
#include "game/objectives/Parking.h"
#include "game/objectives/forReSpawn.h"
#include "game/state/General.h"

namespace {

// Builds a one-level scene from a table row, sets how far the level has come and compares the text
// that ObjectiveProgress writes. A row chooses the kind of level by its numbers: patches above 0
// add a field with a Manager, a parkTime above 0 adds a Parking zone, and neither leaves the route
// alone. One frame lets the components start, the progress is then written straight into them, and
// a second frame brings the line up to date.
struct Level {
    const char* name;
    int patches, worked;     // a field of so many patches, or none
    int checkpoints, passed;  // on its route
    float parkTime, parked;   // a parking zone, or none
    const char* line;
};

// The percentage is cut, not rounded: 29 of 30 patches is 96.67 and shows 96. With parking, three
// checkpoints and the hold make four steps, so two passed give 2 / 4 = 50 %, and three passed with
// 1.5 of 3 seconds held give 3.5 / 4 = 87.5, shown as 87. The field rows have both checkpoints
// passed and still follow the patches alone: 7 / 20 = 35 %.
const Level kLevels[] = {
    {"a field", 20, 7, 2, 2, 0, 0, "Work it   35 %"},
    {"a field all but done", 30, 29, 2, 2, 0, 0, "Work it   96 %"},
    {"a parking level on its way", 0, 0, 3, 2, 3, 0, "Work it   50 %"},
    {"a parking level half held", 0, 0, 3, 3, 3, 1.5f, "Work it   87 %"},
    {"a route alone", 0, 0, 3, 1, 0, 0, "Work it   33 %"},
    {"a route alone, passed", 0, 0, 3, 3, 0, 0, "Work it   100 %"},
};

class ObjectiveProgressOf : public testing::TestWithParam<Level> {};

TEST_P(ObjectiveProgressOf, CountsWhatTheLevelIsWonBy) {
    const Level& c = GetParam();
    eng::Engine engine;
    // Shared by the whole program, so it is set here and not left to what an earlier test stored.
    General::CurrentLevel = 0;
    eng::GameObject& levels = engine.createObject("Levels");
    eng::GameObject& level = engine.createObject("Level0", &levels);
    eng::GameObject& route = engine.createObject("Route", &level);
    for (int i = 0; i < c.checkpoints; ++i) engine.createObject("CP", &route).setTag("CheckPoint");
    Manager* field = nullptr;
    if (c.patches) {
        eng::GameObject& f = engine.createObject("Field", &level);
        for (int i = 0; i < c.patches; ++i) engine.createObject("Patch", &f);
        field = &f.addComponent<Manager>();
    }
    Parking* parking = c.parkTime > 0 ? &engine.createObject("Zone", &route).addComponent<Parking>() : nullptr;
    if (parking) parking->parkTime = c.parkTime;
    eng::GameObject& vehicle = engine.createObject("Tractor");
    vehicle.addComponent<forReSpawn>().hearts = {&engine.createObject("H0"), &engine.createObject("H1")};
    eng::GameObject& hud = engine.createObject("Line");
    auto& text = hud.addComponent<eng::Text>();
    auto& progress = hud.addComponent<ObjectiveProgress>();
    progress.LevelsParent = &levels;
    progress.line = &text;
    progress.lines = {"Work it"};
    // The progress is written only after this frame, so start-up code that runs in it cannot reset
    // the values.
    engine.frame(1.0f / 60);  // everyone's first frame

    if (field) field->patchesDone = static_cast<float>(c.worked);
    forReSpawn::instance->arrowCount = c.passed;
    if (parking) parking->time = c.parked;
    engine.frame(1.0f / 60);
    EXPECT_EQ(text.text, c.line);
    EXPECT_EQ(engine.faultCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, ObjectiveProgressOf, testing::ValuesIn(kLevels),
                         [](const auto& level) { return testing_names::caseName(level.param.name); });

}  // namespace
