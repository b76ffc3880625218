/*
 * Looks up scene objects by name, replays a screen fade and drives an asynchronous scene load. The
 * fade and the load are coroutines that resume across frames, so they take their image as a Ref
 * and the scene name by value.
 */
#include "game/shared/helpers.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"

namespace game {

// Throws instead of returning null, so callers can use the reference without a check.
eng::GameObject& requireNamed(eng::Engine& engine, std::string_view name) {
    if (eng::GameObject* o = engine.find(name)) return *o;
    throw eng::Fault("no active object named \"" + std::string(name) + "\"");
}

void clickSound(eng::Engine& engine) { requireNamed(engine, "ClickSound").requireComponent<eng::AudioSource>().play(); }

namespace {
eng::Routine fadeOut(eng::Ref<eng::Image> fade) {
    co_await eng::waitSeconds(2);
    fade->setEnabled(false);
}
}  // namespace

void restartFade(eng::Behaviour& owner, eng::Image& fadeScreen) {
    auto& animator = fadeScreen.gameObject().requireComponent<eng::Animator>();
    fadeScreen.setEnabled(true);
    animator.setEnabled(false);
    animator.setEnabled(true);
    owner.startRoutine(fadeOut(&fadeScreen));
}

}  // namespace game

namespace game {

eng::Routine loadWithProgressBar(eng::Engine& engine, std::string scene, eng::Ref<eng::Image> bar) {
    co_await eng::nextFrame();
    auto op = engine.loadSceneAsync(scene);
    // Set before the first progress check, so the loaded scene cannot take over until the loop
    // allows it; the routine ends once the operation reports done.
    op->allowSceneActivation = false;
    for (;;) {
        if (op->isDone()) co_return;
        // The raw progress is added each frame: the bar is full after a few frames, not linear.
        bar->setFillAmount(bar->fillAmount() + op->progress());
        if (op->progress() == 0.9f) op->allowSceneActivation = true;
        co_await eng::nextFrame();
    }
}

}  // namespace game
