// What the level's trigger components need of the gameplay scene, checked by `furrowline validate`:
// the tags and names they react to, the routes and parking markers of the guidance arrow, the hearts
// and failure panel of the vehicle, the hitching children of the tractors, the field areas, patches
// and implements, and what parking, traffic and cargo surfaces rely on.

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scenefile/checks.h"
#include "engine/ui/image.h"
#include "engine/visual/render_data.h"
#include "game/gameplay/LevelFailedPanel.h"
#include "game/gameplay/Manager.h"
#include "game/gameplay/PropsForLevels.h"
#include "game/gameplay/UIScript.h"
#include "game/objectives/DirectionArrow.h"
#include "game/objectives/FieldAreaProgress.h"
#include "game/objectives/LevelFail.h"
#include "game/objectives/Parking.h"
#include "game/objectives/PatchTrigger.h"
#include "game/objectives/TractorEntry.h"
#include "game/objectives/Traffic.h"
#include "game/objectives/TrailerAttachScr.h"
#include "game/objectives/forReSpawn.h"
#include "game/shared/scene_data.h"
#include "packages/pathmover/path_mover.h"
#include "packages/tween/tween.h"

namespace {

using eng::CheckReport;
using eng::GameObject;

constexpr size_t kLevels = 25;
// City routes start at their own first level: with levels 15 to 24, as the message in
// checkGuidance() has it, this is 25 - 15 = 10.
constexpr size_t kCityRoutes = kLevels - DirectionArrow::kFirstCityLevel;
constexpr size_t kHeartSlots = 5;  // the fourth tractor's hearts
constexpr const char* kImplementTags[] = {"Plougher", "Seeder", "Sprayer", "Harvester"};

// An object with no collider at all fails this test just like one with a solid collider.
bool hasTrigger(const GameObject& o) {
    const auto* c = o.getComponent<eng::Collider>();
    return c && c->isTrigger;
}

// Every object of the subtree, this one first.
void walk(const GameObject& o, const std::function<void(const GameObject&)>& visit) {
    visit(o);
    for (const auto& c : o.children()) walk(*c, visit);
}

// A null root counts as zero, so callers can pass a missing level group or an unresolved reference
// without testing it. The root itself is counted along with its subtree.
size_t countTagged(const GameObject* root, std::string_view tag) {
    size_t n = 0;
    if (root) walk(*root, [&](const GameObject& o) { n += o.compareTag(tag); });
    return n;
}

bool anyTagged(const GameObject* root, std::string_view tag) {
    return countTagged(root, tag) > 0;
}

// The scene's level groups, child i of UIScript.LevelsParent for level i; empty without them.
struct Levels {
    const GameObject* parent = nullptr;
    // Null without a parent or for an index past its last child, which countTagged() then reads as
    // a level with nothing in it.
    const GameObject* group(size_t i) const {
        return parent && i < parent->childCount() ? &parent->child(i) : nullptr;
    }
    // The level whose group holds `o`, or -1.
    int of(const GameObject& o) const {
        // Climbs until the parent is LevelsParent. For an object directly inside child 7, the
        // first pass looks at the object, the second at the group, and 7 is returned. A group
        // gives its own index; LevelsParent itself and objects outside it give -1.
        for (const GameObject* p = &o; p && parent; p = p->parent())
            if (p->parent() == parent) return static_cast<int>(p->siblingIndex());
        return -1;
    }
};

Levels levelsOf(const eng::SceneContent& scene, const CheckReport& report) {
    // Levels are known only when the scene has exactly one UIScript. With none or several the
    // parent stays null, group() finds nothing and of() gives -1, so the checks that depend on a
    // level have less to compare.
    const auto ui = game::componentsIn<UIScript>(scene);
    return {ui.size() == 1 ? report.reference(*ui[0], "LevelsParent") : nullptr};
}

void checkTaggedTriggers(const eng::SceneContent& scene, CheckReport& report) {
    game::walkScene(scene, [&](const GameObject& o) {
        // forReSpawn reacts to the first two tags in onTriggerEnter(), and the hitch sensor to the
        // third.
        for (const char* tag : {"CheckPoint", "respawn", "AttachTrigger"})
            if (o.compareTag(tag) && !hasTrigger(o))
                report.problem(o, std::string("is tagged \"") + tag + "\" but has no trigger collider");
        return false;
    });
}

// One route: something to point at, a parking marker in its level, a child past the last checkpoint.
void checkRoute(CheckReport& report, const DirectionArrow& arrow, const Levels& levels, const char* field,
                size_t entry, size_t level) {
    const GameObject* route = report.reference(arrow, field, entry);
    if (!route) return;  // a level without a route: the arrow hides
    const std::string name = std::string("DirectionArrow.") + field + "[" + std::to_string(entry) + "]";
    const GameObject* group = levels.group(level);
    const size_t parkings = countTagged(group, "parkingg");
    // Without a group the parking marker cannot be looked for, so only the route's children are
    // checked below, against a checkpoint count of zero.
    if (group && parkings != 1)
        report.problem(*group, "level " + std::to_string(level) + " has a route (" + name +
                                   ") and needs one object tagged " + "\"parkingg\", has " +
                                   std::to_string(parkings));
    const size_t checkpoints = countTagged(group, "CheckPoint");
    // The vehicle's arrowCount serves as the child index. With three checkpoints it runs from 0 to
    // 3, so the route needs four children, and child 3 is the parking zone.
    if (route->childCount() <= checkpoints)
        report.problem(*route, name + " has " + std::to_string(route->childCount()) + " children for " +
                                   std::to_string(checkpoints) +
                                   " checkpoints; it needs one more, at the parking zone");
}

void checkGuidance(const eng::SceneContent& scene, CheckReport& report, const Levels& levels) {
    const auto arrows = game::componentsIn<DirectionArrow>(scene);
    bool checkpoints = false;
    // The flag holds the answer for the object visited last, so this relies on the walk ending at
    // the first true.
    game::walkScene(scene, [&](const GameObject& o) { return checkpoints = o.compareTag("CheckPoint"); });
    // A scene with neither checkpoints nor an arrow passes; the arrow is required only once there
    // is a checkpoint to guide to.
    if (arrows.empty()) {
        if (checkpoints) report.problem("has checkpoints but no DirectionArrow");
        return;
    }
    // The route checks below read the lists of a single arrow, so with several the check ends
    // here.
    if (arrows.size() != 1)
        return report.problem("needs one DirectionArrow, has " + std::to_string(arrows.size()));
    const DirectionArrow& arrow = *arrows[0];
    // A wrong length is reported but does not end the check: the loops below still go through the
    // entries that exist, up to the expected number.
    if (arrow.finalDest_OffRoad.size() != kLevels)
        report.problem(arrow.gameObject(), "DirectionArrow.finalDest_OffRoad needs " +
                                               std::to_string(kLevels) + " entries (levels 0 to 24), has " +
                                               std::to_string(arrow.finalDest_OffRoad.size()));
    if (arrow.finalDest_City.size() != kCityRoutes)
        report.problem(arrow.gameObject(),
                       "DirectionArrow.finalDest_City needs " + std::to_string(kCityRoutes) +
                           " entries (levels 15 to 24), has " + std::to_string(arrow.finalDest_City.size()));
    // forReSpawn removes what it drives through by the tag "yellowicon", so the template has to
    // carry it.
    const GameObject* marker = report.reference(arrow, "arrowIcon");
    if (!marker || !marker->compareTag("yellowicon"))
        report.problem(arrow.gameObject(),
                       "DirectionArrow.arrowIcon needs a marker template tagged \"yellowicon\"");
    for (size_t i = 0; i < arrow.finalDest_OffRoad.size() && i < kLevels; ++i)
        checkRoute(report, arrow, levels, "finalDest_OffRoad", i, i);
    // City entries are offset against the levels: entry 0 belongs to level 15 and entry 9 to level
    // 24. Off-road entries above use the level number itself.
    for (size_t i = 0; i < arrow.finalDest_City.size() && i < kCityRoutes; ++i)
        checkRoute(report, arrow, levels, "finalDest_City", i, i + DirectionArrow::kFirstCityLevel);
}

void checkHearts(const eng::SceneContent& scene, CheckReport& report) {
    const auto ui = game::componentsIn<UIScript>(scene);
    // Stays null unless there is exactly one UIScript, and then every forReSpawn is reported by
    // the panel comparison below.
    const GameObject* failPanel = ui.size() == 1 ? report.reference(*ui[0], "lvlFail") : nullptr;
    for (const forReSpawn* r : game::componentsIn<forReSpawn>(scene)) {
        const GameObject& at = r->gameObject();
        // Both lists are indexed by the heart count. With five hearts onStart() shows hearts[0] to
        // hearts[4], and the first loss plays redHearts[4], so four entries would be one short.
        if (r->hearts.size() < kHeartSlots || r->redHearts.size() < kHeartSlots)
            report.problem(at, "forReSpawn needs five hearts and five redHearts, has " +
                                   std::to_string(r->hearts.size()) + " and " +
                                   std::to_string(r->redHearts.size()));
        // Goes through the whole list, even past the fifth slot, because respawn() requires an
        // Animator on the icon it picks.
        for (size_t i = 0; i < r->redHearts.size(); ++i) {
            const GameObject* red = report.reference(*r, "redHearts", i);
            if (!red || !red->getComponent<eng::Animator>())
                report.problem(
                    at, "forReSpawn.redHearts[" + std::to_string(i) + "] needs an animation controller");
        }
        // checkPoint() uses both the marker and the reset button without testing for null, so each
        // must be set before the first checkpoint is reached.
        if (!report.reference(*r, "empty")) report.problem(at, "forReSpawn.empty names no respawn marker");
        if (!report.reference(*r, "resetButton"))
            report.problem(at, "forReSpawn.resetButton names no button");
        const GameObject* panel = report.reference(*r, "lvlFail");
        // One level-failed panel, whoever fails the level, so that its bookkeeping runs once.
        if (!panel || panel != failPanel || !panel->getComponent<LevelFailedPanel>())
            report.problem(
                at, "forReSpawn.lvlFail must be UIScript.lvlFail, the panel with the LevelFailedPanel");
    }
    // The number of lines matters only on a panel that has a text to put them in; one without
    // reasonText is passed over.
    for (const LevelFailedPanel* p : game::componentsIn<LevelFailedPanel>(scene))
        if (report.reference(*p, "reasonText") && p->reasons.size() != 4)
            report.problem(p->gameObject(), "LevelFailedPanel.reasons needs 4 lines (none, out of hearts, a crash, "
                                            "dropped cargo), has " + std::to_string(p->reasons.size()));
}

// The tractors whose hitch children the hitching levels use.
std::vector<const GameObject*> tractorsOf(const eng::SceneContent& scene, const CheckReport& report) {
    // Unresolved entries are kept as null, so that an index in this list is still the index in
    // tractorArr which the messages quote. Without exactly one TractorEntry the list is empty.
    std::vector<const GameObject*> out;
    const auto entries = game::componentsIn<TractorEntry>(scene);
    if (entries.size() != 1) return out;
    for (size_t i = 0; i < entries[0]->tractorArr.size(); ++i)
        out.push_back(report.reference(*entries[0], "tractorArr", i));
    return out;
}

void checkHitching(const eng::SceneContent& scene, CheckReport& report, const Levels& levels) {
    bool hitching = false;
    game::walkScene(scene, [&](const GameObject& o) {
        if (!o.compareTag("AttachTrigger")) return false;
        hitching = true;
        // The whole parent is hidden on hitching: it must be the trailer, not a level or the scene.
        const GameObject* trailer = o.parent();
        // Refuses three placements: a trigger with no parent, one whose parent is a level group,
        // and one whose parent is at the top of the scene. A trailer root inside a level group
        // passes.
        if (!trailer || trailer->parent() == levels.parent || !trailer->parent())
            report.problem(o, "\"AttachTrigger\" must be a direct child of the loose trailer's root");
        return false;
    });
    // Sensors are checked even in a scene with no loose trailer; the tractors' children below
    // matter only when there is something to hitch.
    for (const TrailerAttachScr* s : game::componentsIn<TrailerAttachScr>(scene))
        if (!hasTrigger(s->gameObject()) || !s->gameObject().parent())
            report.problem(s->gameObject(),
                           "a hitch sensor needs a trigger collider and sits on a child of the tractor");
    if (!hitching) return;
    const auto tractors = tractorsOf(scene, report);
    for (size_t i = 0; i < tractors.size(); ++i) {
        const GameObject* t = tractors[i];
        if (!t) continue;
        // The count is tested first, so child(5) is asked for only when it exists. Seven children
        // are needed because the highest index used is 6.
        if (t->childCount() < 7 || !t->child(5).getComponent<eng::Rigidbody>())
            report.problem(*t, "TractorEntry.tractorArr[" + std::to_string(i) +
                                   "] needs children 4, 5 (with a body) and 6 for the hitching levels");
        if (!t->getComponentInChildren<TrailerAttachScr>(true))
            report.problem(*t, "TractorEntry.tractorArr[" + std::to_string(i) +
                                   "] has no hitch sensor (TrailerAttachScr)");
    }
}

// The implements a level brings: tagged objects in its level group and its props.
bool levelBrings(const eng::SceneContent& scene, const CheckReport& report, const Levels& levels, size_t L,
                 std::string_view tag) {
    // Looks in the level's own group first, then in entry L of UIScript's props and envLevl, then
    // in entry L of each PropsForLevels. One tagged object anywhere in those subtrees is enough.
    if (anyTagged(levels.group(L), tag)) return true;
    for (const UIScript* ui : game::componentsIn<UIScript>(scene))
        for (const char* field : {"props", "envLevl"})
            if (anyTagged(report.reference(*ui, field, L), tag)) return true;
    for (const PropsForLevels* p : game::componentsIn<PropsForLevels>(scene))
        if (anyTagged(report.reference(*p, "props", L), tag)) return true;
    return false;
}

void checkPatch(const eng::SceneContent& scene, CheckReport& report, const Levels& levels,
                const PatchTrigger& p) {
    const GameObject& patch = p.gameObject();
    // Only the immediate parent is looked at, so a patch grouped under an extra object below the
    // Manager is reported.
    if (!patch.parent() || !patch.parent()->getComponent<Manager>())
        report.problem(patch, "a patch must be a direct child of the field's Manager");
    const auto* box = patch.getComponent<eng::BoxCollider>();
    if (!box || !box->isTrigger || !patch.getComponent<eng::MeshRenderer>())
        report.problem(patch, "a patch needs a box trigger collider and a mesh renderer");
    const int L = levels.of(patch);
    // Outside the level groups there is no level whose implements could be looked up, so the tween
    // requirement is not applied.
    if (L < 0) return;
    const bool tweened = levelBrings(scene, report, levels, static_cast<size_t>(L), "Sprayer") ||
                         levelBrings(scene, report, levels, static_cast<size_t>(L), "Harvester");
    if (!tweened) return;
    size_t tweens = 0;
    // Only children 0 to 3 are looked at, each adding one if it has a ScaleTween. A patch with
    // tweens on children 0, 1 and 4 therefore counts 2 and is reported.
    for (size_t i = 0; i < patch.childCount() && i < 4; ++i)
        tweens += patch.child(i).getComponent<pkg::ScaleTween>() != nullptr;
    if (tweens < 4)
        report.problem(patch, "a sprayer or harvester patch needs four children with a ScaleTween, has " +
                                  std::to_string(tweens));
}

void checkFields(const eng::SceneContent& scene, CheckReport& report, const Levels& levels) {
    for (const PatchTrigger* p : game::componentsIn<PatchTrigger>(scene))
        checkPatch(scene, report, levels, *p);
    const auto areas = game::componentsIn<FieldAreaProgress>(scene);
    for (const FieldAreaProgress* a : areas) {
        const GameObject& o = a->gameObject();
        const auto area = FieldAreaProgress::areaNamed(o.name());
        // Without a known name there is no level range to compare with, so the remaining tests are
        // skipped for this object.
        if (!area) {
            report.problem(
                o, "a field area must be named WheatAREA, SunflowerAREA, CornAREA, RiceAREA or CottonAREA");
            continue;
        }
        if (!hasTrigger(o)) report.problem(o, "a field area needs a trigger collider");
        const int L = levels.of(o);
        // Both ends of the range are allowed. An area outside the level groups has L = -1 and is
        // not compared.
        if (L >= 0 && (L < area->firstLevel || L > area->lastLevel))
            report.problem(
                o, std::string(area->name) + " in level " + std::to_string(L) + " never shows the field bar");
    }
    // Any collider will do for an implement, trigger or solid, unlike the patches and areas, which
    // must have triggers themselves.
    game::walkScene(scene, [&](const GameObject& o) {
        for (const char* tag : kImplementTags)
            if (o.compareTag(tag) && !o.getComponent<eng::Collider>())
                report.problem(o, std::string("the implement tagged \"") + tag +
                                      "\" needs a collider to work the patches");
        return false;
    });
    // The progress bar is demanded of the Managers only when the scene has a field area to show
    // it.
    if (areas.empty()) return;
    for (const Manager* m : game::componentsIn<Manager>(scene)) {
        const GameObject* bar = report.reference(*m, "pBar");
        if (!bar || !bar->parent())
            report.problem(m->gameObject(), "Manager.pBar needs a fill image inside the bar's panel");
    }
}

void checkParkingTrafficCargo(const eng::SceneContent& scene, CheckReport& report) {
    for (const Parking* p : game::componentsIn<Parking>(scene)) {
        const GameObject* bar = report.reference(*p, "parkingBar");
        if (!hasTrigger(p->gameObject()))
            report.problem(p->gameObject(), "a parking zone needs a trigger collider");
        // The parent is required because the image sits inside a panel; a bar at the top of the
        // scene fails even with its Image in place.
        if (!bar || !bar->getComponent<eng::Image>() || !bar->parent())
            report.problem(p->gameObject(), "Parking.parkingBar needs a fill image inside the bar's panel");
    }
    for (const Traffic* t : game::componentsIn<Traffic>(scene)) {
        const auto* mover = t->gameObject().getComponent<pkg::PathMover>();
        // The mover is tested for null before its waypoints are read. Traffic requires the
        // component at each contact, and an empty path leaves nothing to drive along.
        if (!mover || mover->waypoints.empty() || !hasTrigger(t->gameObject()))
            report.problem(t->gameObject(),
                           "traffic needs a PathMover with waypoints and a trigger collider");
    }
    // Asks LevelFail's own tag test rather than keeping a second list here; only the message
    // spells the tags out and has to follow a change to them.
    for (const LevelFail* f : game::componentsIn<LevelFail>(scene))
        if (!LevelFail::isSurfaceTag(f->gameObject().tag()))
            report.problem(
                f->gameObject(),
                "LevelFail counts only on surfaces tagged ground, road, offroad_area or mountains");
}

// Initialising this constant is what registers the check for the "GamePlay" scene; its value is
// not read here. The level groups are found once, first, and shared by the checks that need them.
// Each check adds its problems to the same report and none depends on another's outcome, so one
// run lists the problems of all of them.
const bool kObjectivesChecked =
    eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene, CheckReport& report) {
        const Levels levels = levelsOf(scene, report);
        checkTaggedTriggers(scene, report);
        checkGuidance(scene, report, levels);
        checkHearts(scene, report);
        checkHitching(scene, report, levels);
        checkFields(scene, report, levels);
        checkParkingTrafficCargo(scene, report);
    });

}  // namespace
