/*
 * Drives two stepped volume bars whose fills are the working state: a button moves a fill, and the
 * next update copies both fills to the audio and the store. The start step must load the stored
 * values into the bars first, since the update would otherwise write whatever fills the scene gave
 * them over the saved volumes.
 */
#include "game/frontend/Sensitivity.h"

#include "engine/core/engine.h"
#include "game/frontend/volume_bars.h"
#include "game/shared/helpers.h"

void Sensitivity::onStart() {
    music = &game::requireNamed(engine(), "AudioSource").requireComponent<eng::AudioSource>();
    soundB->setFillAmount(engine().store().getFloat("Volume"));
    musicB->setFillAmount(engine().store().getFloat("Music"));
}

// A press takes effect, and is saved, on the next frame.
void Sensitivity::onUpdate() {
    eng::AudioState::of(engine()).setVolume(soundB->fillAmount());
    music->setVolume(musicB->fillAmount());
    engine().store().setFloat("Volume", soundB->fillAmount());
    engine().store().setFloat("Music", musicB->fillAmount());
}

// From a fill of 0.4 one press gives about 0.6; at 1 it only clicks.
void Sensitivity::IncSound() {
    game::clickSound(engine());
    game::stepUp(*soundB);
}

void Sensitivity::DecSound() {
    game::clickSound(engine());
    game::stepDown(*soundB);
}

void Sensitivity::IncMusic() {
    game::clickSound(engine());
    game::stepUp(*musicB);
}

void Sensitivity::DecMusic() {
    game::clickSound(engine());
    game::stepDown(*musicB);
}

ENG_REGISTER(Sensitivity) {
    t.field("soundB", &Sensitivity::soundB);
    t.field("musicB", &Sensitivity::musicB);
    t.field("music", &Sensitivity::music);
    t.handler("IncSound", &Sensitivity::IncSound);
    t.handler("DecSound", &Sensitivity::DecSound);
    t.handler("IncMusic", &Sensitivity::IncMusic);
    t.handler("DecMusic", &Sensitivity::DecMusic);
}
