#include "game/frontend/Settings.h"

#include "engine/core/engine.h"
#include "game/frontend/volume_bars.h"

// Setting a slider raises its value-changed bindings when the value differs, so opening the panel
// can store "Volume" under "Sound".
void Settings::onEnable() {
    Slider_Music->setValue(engine().store().getFloat("Music"));
    Slider_Sound->setValue(engine().store().getFloat("Volume"));
}

void Settings::Set_Music_Volume(eng::GameObject* slider) { engine().store().setFloat("Music", game::sliderValue(slider)); }

void Settings::Set_Sound_Volume(eng::GameObject* slider) { engine().store().setFloat("Sound", game::sliderValue(slider)); }

ENG_REGISTER(Settings) {
    t.field("Slider_Music", &Settings::Slider_Music);
    t.field("Slider_Sound", &Settings::Slider_Sound);
    t.handler("Set_Music_Volume", &Settings::Set_Music_Volume);
    t.handler("Set_Sound_Volume", &Settings::Set_Sound_Volume);
}
