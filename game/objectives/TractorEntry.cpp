/*
 * Moves the player from walking to driving in separate steps. Start-up stores the selected index
 * and shows that tractor's standing point, and contact with the door trigger shows or hides the
 * button. EnterVehicle starts the dimming and the sound and delays Step1, which takes the farmer
 * away; Step2 hands over to the chase camera and the tractor's physics. Step2 and Step_Sound are
 * registered as handlers, callable by name. The scene check at the end covers the names and the
 * rig these steps rely on.
 */
#include "game/objectives/TractorEntry.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scenefile/checks.h"
#include "game/gameplay/UIScript.h"
#include "game/shared/helpers.h"
#include "game/shared/scene_data.h"
#include "packages/vehicle/chase_camera.h"

eng::Ref<TractorEntry> TractorEntry::instance;

namespace {
// With skipEmpty false an empty entry is dereferenced instead of passed over, so arrow needs every
// slot filled while personPoint may have gaps.
void hideAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool skipEmpty) {
    for (const auto& o : list)
        if (!skipEmpty || o) o->setActive(false);
}
}  // namespace

void TractorEntry::onStart() {
    instance = this;
    // Step2 uses this stored index, so a selection changed after start-up does not change the
    // tractor entered.
    num = engine().store().getInt("SelectedVehicle");
    hideAll(arrow, false);
    hideAll(personPoint, true);
    // Comes after the hiding, so with num 2 only entry 2 is switched back on.
    eng::at(personPoint, num, "personPoint")->setActive(true);
}

void TractorEntry::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().compareTag("DoorTrigger")) doorBtn->setActive(true);
}

void TractorEntry::onTriggerExit(eng::Collider& other) {
    if (other.gameObject().compareTag("DoorTrigger")) doorBtn->setActive(false);
}

void TractorEntry::EnterVehicle() {
    // Hiding the button at once keeps it from being pressed again during the two-second wait for
    // Step1 while the farmer stays in the trigger.
    doorBtn->setActive(false);
    dimAnim->setActive(true);
    hideAll(personPoint, true);
    game::requireNamed(engine(), "Door_Open").requireComponent<eng::AudioSource>().play();
    invoke("Step1", 2);
}

void TractorEntry::Step1() {
    farmer->setActive(false);
    farmerCam->setActive(false);
    // The on-foot controls vanish but keep running.
    farmerCanvas->transform().setLocalScale(glm::vec3(0));
}

void TractorEntry::Step2() {
    dimAnim->setActive(false);
    auto* camera = Kelm_Cam->getComponentInChildren<pkg::ChaseCamera>(true);
    if (!camera) throw eng::Fault("Kelm_Cam " + Kelm_Cam->path() + " has no ChaseCamera");
    camera->thirdPersonDistance = 7.66f;
    camera->thirdPersonHeight = 3.6f;
    UIScript::instance->ShowObjective();
    eng::GameObject& tractor = *eng::at(tractorArr, num, "tractorArr");
    tractor.child(0).setActive(true);
    // A kinematic body does not respond to forces, so the tractor can be driven by physics only
    // once this is cleared.
    tractor.requireComponent<eng::Rigidbody>().setKinematic(false);
    for (const auto& a : arrow) a->setActive(true);
    // With the trigger object off, a later contact cannot bring the door button back.
    game::requireNamed(engine(), "DoorTrigger").setActive(false);
}

void TractorEntry::Step_Sound() {
    game::requireNamed(engine(), "Foot_Steps").requireComponent<eng::AudioSource>().play();
}

ENG_REGISTER(TractorEntry) {
    t.singleton(&TractorEntry::instance);
    t.field("doorBtn", &TractorEntry::doorBtn);
    t.field("dimAnim", &TractorEntry::dimAnim);
    t.field("farmer", &TractorEntry::farmer);
    t.field("farmerCam", &TractorEntry::farmerCam);
    t.field("farmerCanvas", &TractorEntry::farmerCanvas);
    t.field("Kelm_Cam", &TractorEntry::Kelm_Cam);
    t.field("Kelm_Canvas", &TractorEntry::Kelm_Canvas);
    t.field("men", &TractorEntry::men);
    t.field("tractorArr", &TractorEntry::tractorArr);
    t.field("arrow", &TractorEntry::arrow);
    t.field("personPoint", &TractorEntry::personPoint);
    t.field("num", &TractorEntry::num);
    t.field("foot_step_Sound", &TractorEntry::foot_step_Sound);
    t.field("door_open_sound", &TractorEntry::door_open_sound);
    t.handler("EnterVehicle", &TractorEntry::EnterVehicle);
    // The string must match the one EnterVehicle passes to invoke.
    t.handler("Step1", &TractorEntry::Step1);
    t.handler("Step2", &TractorEntry::Step2);
    t.handler("Step_Sound", &TractorEntry::Step_Sound);
}

// The entry finds its sounds and the door trigger by name, and the door trigger by tag too.
static const bool kEntryDataChecked = eng::registerSceneCheck("GamePlay", [](const eng::SceneContent& scene,
                                                                              eng::CheckReport& report) {
    for (const char* name : {"Door_Open", "Foot_Steps"}) {
        const eng::GameObject* o = game::namedIn(scene, name);
        if (!o || !o->getComponent<eng::AudioSource>())
            report.problem(std::string("needs an object named \"") + name + "\" with an audio source");
    }
    // Name and tag both matter: Step2 finds the object by name, while the trigger callbacks
    // recognise it by tag.
    const eng::GameObject* door = game::namedIn(scene, "DoorTrigger");
    if (!door || !door->compareTag("DoorTrigger") || !door->getComponent<eng::Collider>())
        report.problem("needs a trigger collider named and tagged \"DoorTrigger\"");
    const auto entries = game::componentsIn<TractorEntry>(scene);
    if (entries.size() != 1) return report.problem("needs exactly one TractorEntry");
    const eng::GameObject* rig = report.reference(*entries[0], "Kelm_Cam");
    if (!rig || !rig->getComponentInChildren<pkg::ChaseCamera>(true))
        report.problem(entries[0]->gameObject(), "TractorEntry.Kelm_Cam needs a camera rig with a ChaseCamera");
});
