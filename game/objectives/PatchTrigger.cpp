/*
 * Turns contact with a tagged implement into a worked patch. The tag picks the look, then a
 * recognised tag raises the shared Manager count and redraws its bar, while other colliders leave
 * by the early return.
 */
#include "game/objectives/PatchTrigger.h"

#include "engine/physics/collider.h"
#include "engine/visual/render_data.h"
#include "game/gameplay/Manager.h"
#include "packages/tween/tween.h"

void PatchTrigger::work() {
    gameObject().requireComponent<eng::BoxCollider>().setEnabled(false);
    gameObject().requireComponent<eng::MeshRenderer>().setEnabled(true);
}

void PatchTrigger::onTriggerEnter(eng::Collider& other) {
    const eng::GameObject& implement = other.gameObject();
    if (implement.compareTag("Plougher")) {
        work();
    } else if (implement.compareTag("Seeder")) {
        work();
        transform().setEulerAngles({0, 90, 0});
        gameObject().requireComponent<eng::MeshRenderer>().material = Manager::instance->SeederMat;
    } else if (implement.compareTag("Sprayer") || implement.compareTag("Harvester")) {
        work();
        // Children 0 to 3 each need a ScaleTween, which checkPatch demands in levels that bring a
        // sprayer or harvester.
        for (size_t i = 0; i < 4; ++i)
            gameObject().child(i).requireComponent<pkg::ScaleTween>().setEnabled(true);
    } else {
        return;
    }
    Manager& field = *Manager::instance;
    field.patchesDone += 1;
    field.pBar->setFillAmount(field.patchesDone / field.totalPatches);
}

ENG_REGISTER(PatchTrigger) {}
