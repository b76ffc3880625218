/*
 * Turns a fade request into an animator trigger, whatever level name is passed; the animator comes
 * from the scene data.
 */
#include "game/gameplay/FadeImage.h"

eng::Ref<FadeImage> FadeImage::instace;

void FadeImage::FadeTolevel(const std::string&) { animator->setTrigger("FadeOut"); }

ENG_REGISTER(FadeImage) {
    t.singleton(&FadeImage::instace);
    t.field("animator", &FadeImage::animator);
    t.handler("FadeTolevel", &FadeImage::FadeTolevel);
    t.handler("onFadeComplete", &FadeImage::onFadeComplete);
}
