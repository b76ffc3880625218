#pragma once
// A hook for the scene's fade animation: FadeTolevel fires its "FadeOut" trigger.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/typeinfo.h"

class FadeImage : public eng::Behaviour {
    ENG_COMPONENT(FadeImage)
public:
    static eng::Ref<FadeImage> instace;  // set before its first frame

    eng::Ref<eng::Animator> animator;

    void onStart() override { instace = this; }
    // The level name is not used.
    void FadeTolevel(const std::string& levelName);
    // Where the fade animation's end lands; nothing to do.
    void onFadeComplete() {}
};
