#pragma once
// Small pieces of behaviour that many of the game's components share.

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace game {

// The active object of that name; a missing one is a fault of the scene data.
eng::GameObject& requireNamed(eng::Engine& engine, std::string_view name);
// Plays the audio source of the object named "ClickSound" once, found at that moment.
void clickSound(eng::Engine& engine);
// Plays the fade again: the image and its animation controller on (the clip from its start), and
// the image off 2 s of scaled time later, in a routine of `owner`. The image is switched on here
// because our clips cannot animate an enabled flag, so a second fade would otherwise be invisible.
void restartFade(eng::Behaviour& owner, eng::Image& fadeScreen);
// The loading routine of the scene exits: loads `scene` asynchronously, adds the raw progress to
// `bar`'s fill every frame and allows activation when the progress is exactly 0.9. Frame waits, so
// that a load started from a dialog at game-time scale 0 still goes through.
eng::Routine loadWithProgressBar(eng::Engine& engine, std::string scene, eng::Ref<eng::Image> bar);

}  // namespace game
