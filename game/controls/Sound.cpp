#include "game/controls/Sound.h"

#include "engine/audio/audio.h"

void Sound::OnPressed() { obj->requireComponent<eng::AudioSource>().play(); }
void Sound::OnReleased() { obj->requireComponent<eng::AudioSource>().stop(); }

// Only a held button sounds, so a hidden one is silent.
void Sound::onDisable() {
    if (obj) OnReleased();
}

ENG_REGISTER(Sound) {
    t.field("obj", &Sound::obj);
    t.field("btn_gear", &Sound::btn_gear);
    t.handler("OnPressed", &Sound::OnPressed);
    t.handler("OnReleased", &Sound::OnReleased);
    t.handler("break_pointer", &Sound::break_pointer);
}
