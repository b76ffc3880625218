#include "app/handling.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "app/autoplay.h"
#include "app/temp_dir.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/gameplay/UIScript.h"
#include "game/objectives/LevelFail.h"
#include "game/state/General.h"
#include "packages/vehicle/vehicle_controller.h"

namespace app {

namespace {

using eng::GameObject;
using pkg::VehicleController;

constexpr float kWalkingPace = 5 / 3.6f;  // m/s
constexpr float kAtRest = 0.05f;          // m/s
// Where the runs start on level 0: straight runs from the south, north up the open ground beyond
// the eastern hedgerow; circles heading east in the open north of the fields, turning south.
const glm::vec3 kStraightStart{68, 0.05f, -50};
const glm::vec3 kCircleStart{0, 0.05f, 190};

GameObject& need(eng::Engine& engine, const char* path) {
    GameObject* o = objectAt(engine, path);
    if (!o) throw std::runtime_error(fmt::format("handling: the scene has no {}", path));
    return *o;
}

struct Figures {
    float topSpeed = 0;  // km/h after 20 s of full throttle
    float to95 = 0;      // s from rest to 95 % of the stated top speed
    float coasting = 0;  // m from top speed to rest, throttle let go
    float braking = 0;   // m from top speed to rest, the brake pedal down
    float walking = 0;   // m across the full-lock circle at walking pace
    float full = 0;      // m across the full-lock circle at full throttle
    bool balesKept = true;  // all the load still on the trailer after the full-throttle circle
};

class Bench {
public:
    Bench(Host& host, int vehicle) : host_(host), engine_(host.engine()), vehicle_(vehicle) {}

    Figures measure(bool loaded) {
        enter();
        if (loaded) hitch();
        Figures f;
        const float stated = controller().topSpeed();
        start(kStraightStart, 0);
        drive({1, 0, 0});
        f.to95 = until([&] { return speed() >= 0.95f * stated; }, 30);
        run(20 - f.to95);
        f.topSpeed = speed() * 3.6f;
        f.coasting = distanceTo([] { return VehicleController::setScriptedInput({}); });

        start(kStraightStart, 0);
        drive({1, 0, 0});
        run(10);
        f.braking = distanceTo([] { return VehicleController::setScriptedInput({-1, 0, 0}); });

        f.walking = circle(kWalkingPace / stated);
        f.full = circle(1);
        f.balesKept = !loaded || balesAboard();
        VehicleController::setScriptedInput({});
        return f;
    }

private:
    GameObject& tractor() { return *UIScript::instance->tractorArr.at(static_cast<size_t>(vehicle_)).get(); }
    VehicleController& controller() { return tractor().requireComponent<VehicleController>(); }
    float speed() { return std::abs(controller().forwardSpeed()); }
    glm::vec3 at() { return tractor().transform().position(); }
    void drive(pkg::DriveInput in) { VehicleController::setScriptedInput(in); }
    void frame() { host_.frame(); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) frame();
    }
    // Seconds until `done`, at most `limit`.
    float until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return static_cast<float>(i) / 60;
            frame();
        }
        throw std::runtime_error(fmt::format("handling: tractor {} did not get there within {} s", vehicle_ + 1, limit));
    }

    // Level 0 opened, the farmer in the cab through the door button and the objective's Okay.
    void enter() {
        engine_.store().setInt("SelectedVehicle", vehicle_);
        General::CurrentLevel = 0;
        const auto loads = engine_.sceneLoads();
        engine_.loadScene("GamePlay");
        for (int i = 0; i < 600 && engine_.sceneLoads() == loads; ++i) frame();
        run(5);  // as long as the farmer's walk: the level freezes the tractor 4 s in, until he is in
        need(engine_, "/HUD/DoorButton").setActive(true);
        need(engine_, "/HUD/DoorButton").requireComponent<eng::Button>().press();
        auto& ok = need(engine_, "/HUD/Objective/BtnOkay").requireComponent<eng::Button>();
        until([&] { return ok.reachable(); }, 30);
        ok.press();
        frame();
        // Bales thrown off in the hardest turn would end the level (time stops) before it is measured.
        for (const char* surface : {"/Environments/Env0/Ground", "/Environments/Env0/RoadSurface"})
            need(engine_, surface).requireComponent<LevelFail>().setEnabled(false);
    }

    // The hitch's own steps: drawbar, trailer (released to physics) and chains shown.
    void hitch() {
        for (size_t c : {4, 5, 6}) tractor().child(c).setActive(true);
        tractor().child(5).requireComponent<eng::Rigidbody>().setKinematic(false);
    }

    void start(const glm::vec3& where, float headingDegrees) {
        drive({});
        eng::placeAtRest(tractor(), where, glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)));
        run(1);  // settled on its wheels
    }

    // Metres driven from now to rest, after `act`.
    float distanceTo(const std::function<void()>& act) {
        const glm::vec3 from = at();
        act();
        until([&] { return speed() < kAtRest || controller().reverse; }, 20);
        drive({});
        until([&] { return speed() < kAtRest; }, 10);
        const glm::vec3 d = at() - from;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }

    // Full lock at `throttle`, settled for 8 s, then the width of the path over 25 s.
    float circle(float throttle) {
        start(kCircleStart, 90);
        drive({throttle, 1, 0});
        run(8);
        glm::vec3 lo = at(), hi = at();
        for (int i = 0; i < 25 * 60; ++i) {
            frame();
            lo = glm::min(lo, at()), hi = glm::max(hi, at());
        }
        return std::max(hi.x - lo.x, hi.z - lo.z);
    }

    bool balesAboard() {
        GameObject& trailer = tractor().child(5);
        GameObject* cargo = trailer.findChild("Cargo");
        if (!cargo) return true;
        for (const auto& bale : cargo->children())
            if (glm::length(bale->transform().position() - trailer.transform().position()) > 3) return false;
        return true;
    }

    Host& host_;
    eng::Engine& engine_;
    int vehicle_;
};

std::string pair(float a, float b, const char* unit) { return fmt::format("{:.1f} / {:.1f} {}", a, b, unit); }

}  // namespace

int runHandling(Host& host, std::ostream& out) {
    out << "| tractor | top speed | 0 to 95 % | coasting to rest | braking to rest | circle at 5 km/h "
           "| circle at full throttle |\n"
           "|---|---|---|---|---|---|---|\n";
    for (int v = 0; v < 4; ++v) {
        const Figures none = Bench(host, v).measure(false);
        const Figures loaded = Bench(host, v).measure(true);
        out << fmt::format("| {} | {} | {} | {} | {} | {} | {}{} |\n", v + 1, pair(none.topSpeed, loaded.topSpeed, "km/h"),
                           pair(none.to95, loaded.to95, "s"), pair(none.coasting, loaded.coasting, "m"),
                           pair(none.braking, loaded.braking, "m"), pair(none.walking, loaded.walking, "m"),
                           pair(none.full, loaded.full, "m"), loaded.balesKept ? "" : ", bales thrown off")
            << std::flush;
    }
    out << "\nEach cell: alone / with the trailer hitched and its three bales aboard.\n";
    return 0;
}

int runHandlingCommand(const HostOptions& base, std::ostream& out) {
    HostOptions options = base;
    std::optional<TempDir> temp;
    if (options.dataDir.empty()) options.dataDir = temp.emplace("furrowline-handling").path;
    Host host(options);
    return runHandling(host, out);
}

}  // namespace app
