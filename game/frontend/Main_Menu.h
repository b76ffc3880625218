#pragma once
// The main-menu panel: first-run set-up, the shown coin counter, the way on to the garage, the
// settings and quit panels, the two volume bars and the web pages.

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Main_Menu : public eng::Behaviour {
    ENG_COMPONENT(Main_Menu)
public:
    static eng::Ref<Main_Menu> instance;  // set each time the panel opens

    eng::Ref<eng::GameObject> SelectionPanel;  // the garage
    eng::Ref<eng::GameObject> quitPanel;
    eng::Ref<eng::GameObject> settingsPanel;
    eng::Ref<eng::Text> TotalEarning;
    eng::Ref<eng::Image> soundB;  // its fill is the master volume
    eng::Ref<eng::Image> musicB;  // its fill is the music volume
    std::string moreGamesUrl = "https://furrowline.example/more-games";
    std::string privacyUrl = "https://furrowline.example/privacy";
    std::string rateUsUrl = "https://furrowline.example/rate";

    eng::Ref<eng::AudioSource> music;  // the object named "AudioSource", taken before the first frame

    void Play();
    void More();
    void Privacy();
    void RateUs();
    void Exit();
    void Quit_Yes();
    void Quit_No();
    void Settings();
    void BackFromSettings();
    void IncSound();
    void DecSound();
    void IncMusic();
    void DecMusic();
    void Set_Music_Volume(eng::GameObject* music_slider);
    void Set_Sound_Volume(eng::GameObject* sound_slider);
    void FirstTime();

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
};
