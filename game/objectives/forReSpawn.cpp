/*
 * Keeps one saved pose, the empty marker, and brings the vehicle back to it. checkPoint() copies
 * the vehicle's pose onto the marker, and putBack() reads it for respawn(), resetPos() and the
 * height test in onUpdate(). Only respawn() costs a heart: it moves the vehicle at once and leaves
 * the freeze, the release and the hiding of the icon to delayed calls. numberOfHearts is both the
 * number left and, once lowered, the index of the icon being lost.
 */
#include "game/gameplay/LevelFailedPanel.h"
#include "game/objectives/forReSpawn.h"

#include <spdlog/spdlog.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/objectives/DirectionArrow.h"
#include "game/objectives/soft_fault.h"
#include "packages/vehicle/vehicle_controller.h"

eng::Ref<forReSpawn> forReSpawn::instance;

namespace {
// Hearts by "SelectedVehicle": 2 for the first tractor up to 5 for the fourth.
constexpr int32_t kHeartsOfVehicle[] = {2, 3, 4, 5};
// Metres below the last checkpoint at which the vehicle has left the world: it is put back.
constexpr float kBelowTheWorld = 5;

std::string text(const glm::vec3& p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}
}  // namespace

void forReSpawn::onStart() {
    instance = this;
    count = 0;
    arrowCount = 0;
    const int32_t v = engine().store().getInt("SelectedVehicle");
    // Any other stored value leaves numberOfHearts at its field value and shows no icons from
    // here.
    if (v < 0 || v > 3) return;
    numberOfHearts = kHeartsOfVehicle[v];
    // Vehicle 2 has 4 hearts, so icons 0 to 3 are shown.
    for (int32_t i = 0; i < numberOfHearts; ++i)
        if (eng::GameObject* heart = game::entryOrLog(*this, "onStart", hearts, i, "hearts"))
            heart->setActive(true);
}

void forReSpawn::onUpdate() {
    // With the marker at height 12 the vehicle is put back once it is below 7. This way back costs
    // no heart, and without a marker the test is skipped.
    if (eng::GameObject* marker = empty.get(); marker && transform().position().y < marker->transform().position().y - kBelowTheWorld)
        putBack();
}

void forReSpawn::onTriggerEnter(eng::Collider& other) {
    // Three separate tests, in this order.
    if (other.gameObject().compareTag("CheckPoint")) checkPoint(other);
    if (other.gameObject().compareTag("respawn")) respawn();
    if (other.gameObject().compareTag("yellowicon")) {
        spdlog::debug("i am destroying");
        engine().destroy(other.gameObject(), 0.5f);
    }
}

void forReSpawn::checkPoint(eng::Collider& other) {
    resetButton->setActive(true);
    eng::Transform& marker = empty->transform();
    spdlog::debug("{}before Pos empty ", text(marker.position()));
    // The marker takes the vehicle's own pose, not the checkpoint's, so a later return lands where
    // the vehicle really drove through.
    marker.setPosition(transform().position());
    marker.setRotation(transform().rotation());
    // Counted once: the checkpoint's trigger is off from now on.
    other.setEnabled(false);
    spdlog::debug("{}After Pos empty ", text(marker.position()));
    ++arrowCount;
    if (DirectionArrow* arrowNow = DirectionArrow::instance.get())
        arrowNow->once = false;
    else
        engine().reportFault(this, "onTriggerEnter",
                             "a checkpoint was passed with no guidance arrow in the scene");
    if (gameObject().name() == "Model_Trailer") trollyArrow = true;
}

void forReSpawn::respawn() {
    spdlog::debug("Respawn point");
    isDead = true;
    putBack();
    // Frozen from 0.2 s to 0.4 s after the respawn; the lost heart goes at 0.5 s.
    invoke("forPlayerStop", 0.2f);
    invoke("forPlayerPlay", 0.4f);
    invoke("destroyRedHeart", 0.5f);
    // Lowered before the lookup, so that the new count is the index of the lost slot: going from 3
    // hearts to 2 animates redHearts[2].
    --numberOfHearts;
    if (eng::GameObject* red =
            game::entryOrLog(*this, "onTriggerEnter", redHearts, numberOfHearts, "redHearts"))
        red->requireComponent<eng::Animator>().setEnabled(true);
    spdlog::debug("{}    Counter ", count);
    if (numberOfHearts > 0) return;
    spdlog::debug("calling death");
    // The reason is handed over before the panel is shown, and game time stops last.
    LevelFailedPanel::tell(*lvlFail, LevelFailedPanel::Reason::OutOfHearts);
    lvlFail->setActive(true);
    engine().setTimeScale(0);
}

void forReSpawn::forPlayerStop() {
    gameObject().requireComponent<eng::Rigidbody>().setKinematic(true);
}

void forReSpawn::forPlayerPlay() {
    gameObject().requireComponent<eng::Rigidbody>().setKinematic(false);
}

void forReSpawn::destroyRedHeart() {
    if (eng::GameObject* red =
            game::entryOrLog(*this, "destroyRedHeart", redHearts, numberOfHearts, "redHearts"))
        red->setActive(false);
    spdlog::debug("destory Heart");
}

void forReSpawn::resetPos() { putBack(); }

// Upright at the marker's heading: a checkpoint taken on a slope, or a tractor on its roof, still
// starts level, in drive, facing on along the route.
void forReSpawn::putBack() {
    const eng::Transform& marker = empty->transform();
    const glm::vec3 f = marker.forward();
    // Only the horizontal part of the heading counts: a forward of (1, 0, 0) gives atan2(1, 0), a
    // quarter turn about the vertical axis, and a slope in f.y has no effect.
    const float yaw = std::atan2(f.x, f.z);
    eng::placeAtRest(gameObject(), marker.position(), glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    if (auto* driving = gameObject().getComponent<pkg::VehicleController>()) driving->reverse = false;
}

ENG_REGISTER(forReSpawn) {
    t.singleton(&forReSpawn::instance);
    t.field("arrow", &forReSpawn::arrow);
    t.field("resetButton", &forReSpawn::resetButton);
    t.field("empty", &forReSpawn::empty);
    t.field("count", &forReSpawn::count);
    t.field("arrowCount", &forReSpawn::arrowCount);
    t.field("lvlFail", &forReSpawn::lvlFail);
    t.field("isDead", &forReSpawn::isDead);
    t.field("hearts", &forReSpawn::hearts);
    t.field("redHearts", &forReSpawn::redHearts);
    t.field("numberOfHearts", &forReSpawn::numberOfHearts);
    t.field("checks", &forReSpawn::checks);
    t.field("target", &forReSpawn::target);
    t.field("arrowIcon", &forReSpawn::arrowIcon);
    t.field("trollyArrow", &forReSpawn::trollyArrow);
    // respawn() passes the next three names to invoke() as text, so both places must keep the same
    // spelling.
    t.handler("forPlayerStop", &forReSpawn::forPlayerStop);
    t.handler("forPlayerPlay", &forReSpawn::forPlayerPlay);
    t.handler("destroyRedHeart", &forReSpawn::destroyRedHeart);
    t.handler("resetPos", &forReSpawn::resetPos);
}
