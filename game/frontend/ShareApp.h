#pragma once
// Shares the game through the device's share sheet: a plain-text send intent.

#include <string>

#include "engine/core/typeinfo.h"

class ShareApp : public eng::Behaviour {
    ENG_COMPONENT(ShareApp)
public:
    std::string subject = "Furrowline";
    std::string body = "https://furrowline.example/";

    void shareText();
};
