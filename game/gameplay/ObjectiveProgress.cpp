/*
 * Works out the current level's progress each frame and rewrites the HUD line when the whole
 * percentage changes. onStart looks up the level's field, parking zone and checkpoints once;
 * progress then goes by the first that applies: field, parking zone, plain route.
 */
#include "game/gameplay/ObjectiveProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/scenefile/checks.h"
#include "game/gameplay/Manager.h"
#include "game/objectives/Parking.h"
#include "game/objectives/forReSpawn.h"
#include "game/shared/scene_data.h"
#include "game/state/General.h"

namespace {

int32_t countTagged(const eng::GameObject& o, std::string_view tag) {
    int32_t n = o.compareTag(tag) ? 1 : 0;
    for (const auto& c : o.children()) n += countTagged(*c, tag);
    return n;
}

// Rounds down, after adding 0.001 for single-precision results that fall just short of a whole
// number: 28.9999 still gives 29.
int32_t wholePercent(float fraction) {
    return static_cast<int32_t>(std::floor(std::clamp(fraction, 0.0f, 1.0f) * 100.0f + 1e-3f));
}

}  // namespace

void ObjectiveProgress::onStart() {
    const eng::GameObject& level = *eng::at(LevelsParent->children(), General::CurrentLevel, "ObjectiveProgress.LevelsParent");
    field_ = level.getComponentInChildren<Manager>();
    parking_ = level.getComponentInChildren<Parking>();
    checkpoints_ = countTagged(level, "CheckPoint");
}

int32_t ObjectiveProgress::progress() const {
    if (const Manager* m = field_.get()) return m->totalPatches > 0 ? wholePercent(m->patchesDone / m->totalPatches) : 0;
    const forReSpawn* vehicle = forReSpawn::instance.get();
    // Capped at the level's checkpoints, so a higher arrowCount can't push the route past its
    // share; without a vehicle it is 0.
    const float passed = static_cast<float>(std::min(vehicle ? vehicle->arrowCount : 0, checkpoints_));
    if (const Parking* p = parking_.get()) {
        const float held = p->parkTime > 0 ? std::clamp(p->time / p->parkTime, 0.0f, 1.0f) : 0.0f;
        // The hold counts as one more step. With 4 checkpoints passed and half the parking time
        // held, (4 + 0.5) / 5 gives 90; with no checkpoints the hold alone makes up the whole.
        return wholePercent((passed + held) / static_cast<float>(checkpoints_ + 1));
    }
    return checkpoints_ > 0 ? wholePercent(passed / static_cast<float>(checkpoints_)) : 0;
}

void ObjectiveProgress::onUpdate() {
    percent = progress();
    // shown_ starts at -1, so the first frame writes the line even at 0 %.
    if (percent == shown_) return;  // the line is written again only when the figure moves
    shown_ = percent;
    if (eng::Text* t = line.get())
        t->text = eng::at(lines, General::CurrentLevel, "ObjectiveProgress.lines") + "   " + std::to_string(percent) + " %";
}

ENG_REGISTER(ObjectiveProgress) {
    t.field("LevelsParent", &ObjectiveProgress::LevelsParent);
    t.field("line", &ObjectiveProgress::line);
    t.field("lines", &ObjectiveProgress::lines);
    t.field("percent", &ObjectiveProgress::percent);
}

namespace {

const bool kLevelDataChecked = eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene,
                                                                       eng::CheckReport& report) {
    constexpr size_t kLevels = 25;
    for (const ObjectiveProgress* p : game::componentsIn<ObjectiveProgress>(scene))
        if (p->lines.size() != kLevels)
            report.problem(p->gameObject(), "ObjectiveProgress.lines needs " + std::to_string(kLevels) +
                                                " entries, has " + std::to_string(p->lines.size()));
});

}  // namespace
