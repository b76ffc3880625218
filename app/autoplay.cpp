#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/temp_dir.h"
#include "engine/core/fault.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/gameplay/UIScript.h"
#include "game/objectives/forReSpawn.h"
#include "game/state/General.h"
#include "packages/character/farmer_controller.h"
#include "packages/vehicle/vehicle_controller.h"

namespace app {

namespace {

using eng::GameObject;

constexpr float kCruise = 6;      // m/s on the road
constexpr float kFieldSpeed = 4;  // m/s while working a field
constexpr float kReach = 3;       // metres from a waypoint that count as there
constexpr size_t kTrailerChild = 5;  // the tractor's own trailer, shown once hitched

// Unhitched: parked without the trailer a hauling level is about, which is no win for the bot.
enum class Outcome { Won, Failed, TimedOut, Unhitched };

const char* outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Won: return "won";
        case Outcome::Failed: return "failed";
        case Outcome::TimedOut: return "timed out";
        case Outcome::Unhitched: return "unhitched";
    }
    return "?";
}

// A scene without what the bot plays with (a fixture, an edited scene) is refused by name: the bot
// cannot play it, and it would otherwise meet a missing object as a null or an index past an end.
[[noreturn]] void cannotPlay(const std::string& what) { throw eng::Fatal("autoplay: " + what); }

GameObject& need(eng::Engine& engine, std::string_view path) {
    GameObject* o = objectAt(engine, path);
    if (!o) cannotPlay(fmt::format("the scene has no {}", path));
    return *o;
}

// Everything the bot reaches for in level L with tractor V, checked before it starts.
GameObject& checkPlayable(eng::Engine& engine, int L, int vehicle) {
    const UIScript* ui = UIScript::instance.get();
    if (!ui) cannotPlay("the scene has no UIScript");
    if (!ui->dia_success || !ui->lvlFail) cannotPlay("UIScript has no success or failure dialog");
    if (static_cast<size_t>(vehicle) >= ui->tractorArr.size() || !ui->tractorArr[static_cast<size_t>(vehicle)])
        cannotPlay(fmt::format("UIScript.tractorArr has no tractor {} (it holds {})", vehicle, ui->tractorArr.size()));
    for (const char* path : {"/Farmer", "/DoorTrigger"}) need(engine, path);
    for (const char* path : {"/HUD/DoorButton", "/HUD/Objective/BtnOkay"})
        if (!need(engine, path).getComponent<eng::Button>()) cannotPlay(fmt::format("{} is no button", path));
    const std::string level = fmt::format("/Levels/Level{}", L);
    const GameObject* route = need(engine, level).findChild("Route");
    if (!route || route->childCount() == 0) cannotPlay(fmt::format("{} has no Route with checkpoints", level));
    GameObject& tractor = *ui->tractorArr[static_cast<size_t>(vehicle)].get();
    if (objectAt(engine, level + "/Field/Manager")) need(engine, "/HUD/Driving/Implements");
    if (need(engine, level).findChild("LooseTrailer") && tractor.childCount() <= kTrailerChild)
        cannotPlay(fmt::format("{} has no hitched trailer (child {})", tractor.path(), kTrailerChild));
    return tractor;
}

// Signed angle in degrees from the heading `forward` to the direction `to`, right positive.
float turnTo(glm::vec3 forward, glm::vec3 to) {
    float d = glm::degrees(std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z));
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

// One level's play, frame by frame, through the game's own buttons and input.
class Pilot {
public:
    Pilot(Host& host, const AutoplayOptions& options) : host_(host), engine_(host.engine()), options_(options) {}

    Outcome play() {
        const double start = engine_.time().unscaledTime;
        level_ = General::CurrentLevel;  // the success dialog moves it on
        GameObject& tractor = checkPlayable(engine_, level_, options_.vehicle);
        tractor_ = &tractor;
        walkToTheDoor();
        confirmObjective();
        if (!lost()) followRoute();
        if (!over() && field()) workTheField();
        if (!over()) park();
        stop();
        seconds_ = static_cast<float>(engine_.time().unscaledTime - start);
        if (won() && level().findChild("LooseTrailer") && !tractor.child(kTrailerChild).activeSelf()) return Outcome::Unhitched;
        return won() ? Outcome::Won : lost() ? Outcome::Failed : Outcome::TimedOut;
    }
    float seconds() const { return seconds_; }

private:
    bool won() const { return UIScript::instance && UIScript::instance->dia_success->activeInHierarchy(); }
    bool lost() const { return UIScript::instance && UIScript::instance->lvlFail->activeInHierarchy(); }
    bool over() const { return won() || lost() || timedOut(); }
    bool timedOut() const { return engine_.time().time - begun_ > options_.timeLimit; }
    void frame() { options_.frame ? options_.frame(host_, stage_) : host_.frame(); }

    GameObject& level() { return need(engine_, fmt::format("/Levels/Level{}", level_)); }
    GameObject* field() { return objectAt(engine_, fmt::format("/Levels/Level{}/Field/Manager", level_)); }

    void press(std::string_view path) {
        auto* b = need(engine_, path).getComponent<eng::Button>();
        if (!b || !b->press()) cannotPlay(fmt::format("{} could not be pressed", path));
    }

    // The Lower button of the level's implement, once it shows.
    eng::Button* shownLowerButton() {
        for (const auto& set : need(engine_, "/HUD/Driving/Implements").children()) {
            GameObject* down = set->findChild("ImplementDown");
            auto* b = down ? down->getComponent<eng::Button>() : nullptr;
            if (b && b->reachable()) return b;
        }
        return nullptr;
    }

    // Turn the farmer towards the door trigger and walk until the door button shows, then press it.
    void walkToTheDoor() {
        begun_ = engine_.time().time;
        stage_ = Stage::Walking;
        GameObject& farmer = need(engine_, "/Farmer");
        const glm::vec3 door = need(engine_, "/DoorTrigger").transform().position();
        GameObject& doorBtn = need(engine_, "/HUD/DoorButton");
        while (!doorBtn.activeInHierarchy() && !timedOut()) {
            const float turn = turnTo(farmer.transform().forward(), flat(door - farmer.transform().position()));
            pkg::FarmerController::setScriptedInput({std::clamp(turn / 30, -1.0f, 1.0f), std::abs(turn) < 40 ? 1.0f : 0.2f});
            frame();
        }
        pkg::FarmerController::setScriptedInput({});
        frame();
        if (doorBtn.activeInHierarchy()) press("/HUD/DoorButton");
    }

    // The objective types itself out; its Okay button becomes pressable at the end.
    void confirmObjective() {
        stage_ = Stage::Reading;
        auto* ok = need(engine_, "/HUD/Objective/BtnOkay").getComponent<eng::Button>();
        while (!(ok->reachable()) && !timedOut()) frame();
        if (ok->reachable()) press("/HUD/Objective/BtnOkay");
    }

    // Steers for `target` at `speed`; true once it is within `reach`.
    bool steer(glm::vec3 target, float speed, float reach = kReach) {
        const eng::Transform& t = tractor_->transform();
        const glm::vec3 to = flat(target - t.position());
        const float dist = glm::length(to);
        if (dist < reach) return true;
        const auto& vc = tractor_->requireComponent<pkg::VehicleController>();
        const float turn = turnTo(t.forward(), to);
        const float want = std::min(std::abs(turn) > 45 ? 2.5f : speed, vc.topSpeed());
        // The governor holds the speed the throttle asks for, braking down to it too.
        pkg::VehicleController::setScriptedInput({want / vc.topSpeed(), std::clamp(turn / 25, -1.0f, 1.0f), 0});
        return false;
    }

    // Drives for `target` until there, or gives it up after `budget` game seconds (a point inside
    // the turning circle is never reached head on).
    void driveTo(glm::vec3 target, float speed, float reach = kReach, double budget = 40) {
        const double until = engine_.time().time + budget;
        while (!over() && engine_.time().time < until && !steer(target, speed, reach)) frame();
    }

    void followRoute() {
        stage_ = Stage::Driving;
        GameObject& route = *level().findChild("Route");
        // The last child is the parking zone or the field gate: the park or the field work ends there.
        for (size_t i = 0; i + 1 < route.childCount() && !over(); ++i) driveTo(route.child(i).transform().position(), kCruise);
        if (field()) driveTo(route.child(route.childCount() - 1).transform().position(), kCruise);
    }

    // Lanes up and down the field with the implement lowered, then any patch still unworked.
    void workTheField() {
        stage_ = Stage::Working;
        GameObject& manager = *field();
        // The level's own implement buttons show a moment after it opens.
        eng::Button* lower = nullptr;
        while (!over() && !(lower = shownLowerButton())) frame();
        if (lower) lower->press();
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const auto& p : manager.children()) {
            const glm::vec3 q = p->transform().position();
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minZ = std::min(minZ, q.z), maxZ = std::max(maxZ, q.z);
        }
        const float tail = 6;  // the implement trails the tractor
        bool up = true;
        // Every other lane first, so that each turn at a headland is a wide one.
        std::vector<float> lanes;
        for (int pass = 0; pass < 2; ++pass)
            for (float x = minX + 4.0f * static_cast<float>(pass); x <= maxX + 0.1f; x += 8) lanes.push_back(x);
        for (float x : lanes) {
            if (over()) break;
            driveTo({x, 0, up ? minZ - 10 : maxZ + 10}, kFieldSpeed, 4, 25);
            driveTo({x, 0, up ? maxZ + tail : minZ - tail}, kFieldSpeed, 2, 40);
            up = !up;
        }
        for (int pass = 0; pass < 40 && !over(); ++pass) {
            GameObject* left = nearestUnworked(manager);
            if (!left) break;
            // A straight pass along its lane, from the nearer headland, with room to line up.
            const glm::vec3 p = left->transform().position();
            const float way = tractor_->transform().position().z < p.z ? 1.0f : -1.0f;
            driveTo({p.x, 0, p.z - way * 10}, kFieldSpeed, 3, 25);
            driveTo({p.x, 0, p.z + way * tail}, kFieldSpeed, 1.5f, 20);
        }
        while (!over()) frame();  // the manager reports success
    }

    GameObject* nearestUnworked(GameObject& manager) const {
        GameObject* best = nullptr;
        float bestD = 1e9f;
        for (const auto& p : manager.children()) {
            auto* c = p->getComponent<eng::Collider>();
            if (!c || !c->enabled()) continue;
            const float d = glm::length(flat(p->transform().position() - tractor_->transform().position()));
            if (d < bestD) bestD = d, best = p.get();
        }
        return best;
    }

    // Into the parking zone, slowing on the way, and hold still there until the level is won.
    void park() {
        stage_ = Stage::Parking;
        GameObject& route = *level().findChild("Route");
        const glm::vec3 zone = route.child(route.childCount() - 1).transform().position();
        while (!over()) {
            const float dist = glm::length(flat(zone - tractor_->transform().position()));
            if (dist < 1.5f) {
                pkg::VehicleController::setScriptedInput({0, 0, 1});
                frame();
                continue;
            }
            steer(zone, std::clamp(dist * 0.5f, 1.5f, kCruise), 1.5f);
            frame();
        }
    }

    void stop() {
        pkg::VehicleController::setScriptedInput({});
        pkg::FarmerController::setScriptedInput({});
    }

    Host& host_;
    eng::Engine& engine_;
    const AutoplayOptions& options_;
    Stage stage_ = Stage::Walking;
    int level_ = 0;
    double begun_ = 0;
    float seconds_ = 0;
    GameObject* tractor_ = nullptr;
};

// The success dialog's Next button, as the player presses it, opens the level it unlocked.
void pressNext(eng::Engine& engine) {
    auto* b = need(engine, "/HUD/SuccessDialog/Next").getComponent<eng::Button>();
    if (!b || !b->press()) cannotPlay("the success dialog's Next could not be pressed");
}

void runUntilLoaded(Host& host, int level, int loads) {
    for (int i = 0; i < 600 && host.engine().sceneLoads() < static_cast<uint64_t>(loads); ++i) host.frame();
    if (host.engine().sceneLoads() < static_cast<uint64_t>(loads)) cannotPlay(fmt::format("level {} did not load", level));
    host.frame();  // the new scene's first frame
}

}  // namespace

std::optional<Stage> stageNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Stage> kStages[] = {{"walking", Stage::Walking},
                                                                     {"reading", Stage::Reading},
                                                                     {"driving", Stage::Driving},
                                                                     {"working", Stage::Working},
                                                                     {"parking", Stage::Parking}};
    for (auto [n, s] : kStages)
        if (n == name) return s;
    return std::nullopt;
}

GameObject* objectAt(eng::Engine& engine, std::string_view path) {
    GameObject* o = nullptr;
    size_t from = 1;
    while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string_view name = path.substr(from, slash - from);
        if (!o) {
            for (const auto& r : engine.roots())
                if (r->name() == name) {
                    o = r.get();
                    break;
                }
        } else {
            o = o->findChild(name);
        }
        if (!o) return nullptr;
        from = slash + 1;
    }
    return o;
}

int runAutoplay(const AutoplayOptions& options, Host& host, std::ostream& out) {
    eng::Engine& engine = host.engine();
    engine.store().setInt("SelectedVehicle", options.vehicle);
    bool allWon = true;
    int previous = -2;
    for (int L : options.levels) {
        // The second farm's levels are played in its own mode.
        engine.store().setInt("Env", L >= 15 ? 1 : 0);
        General::dayNightSkyBoxIndex = options.dayNight.value_or(L % 2);
        const auto loads = engine.sceneLoads();
        if (previous + 1 == L && engine.sceneName() == "GamePlay" && General::CurrentLevel == L) {
            pressNext(engine);
        } else {
            General::CurrentLevel = L;
            engine.loadScene("GamePlay");
        }
        runUntilLoaded(host, L, static_cast<int>(loads) + 1);
        Pilot pilot(host, options);
        const Outcome o = pilot.play();
        const forReSpawn* r = forReSpawn::instance.get();
        out << fmt::format("level {:2}  {:9}  {:6.1f} s  hearts {}  coins {}\n", L, outcomeName(o), pilot.seconds(),
                           r ? r->numberOfHearts : 0, engine.store().getInt("coins"))
            << std::flush;
        allWon = allWon && o == Outcome::Won;
        previous = L;
    }
    return allWon ? 0 : 1;
}

int runAutoplayCommand(int level, int vehicle, const HostOptions& base, std::ostream& out) {
    HostOptions options = base;
    std::optional<TempDir> temp;
    if (options.dataDir.empty()) options.dataDir = temp.emplace("furrowline-autoplay").path;
    AutoplayOptions play;
    play.vehicle = vehicle;
    for (int L = level < 0 ? 0 : level; L <= (level < 0 ? 24 : level); ++L) play.levels.push_back(L);
    Host host(options);  // made after the folder, so it is gone before the folder goes
    return runAutoplay(play, host, out);
}

}  // namespace app
