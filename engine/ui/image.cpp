/*
 * Registers the image's fields; fillAmount goes through its setter, so values set through the
 * registry are clamped too.
 */
#include "engine/ui/image.h"

namespace eng {

ENG_REGISTER(Image) {
    t.field("color", &Image::color);
    t.field("sprite", &Image::sprite);
    t.field("imageType", &Image::imageType);
    t.field("fillMethod", &Image::fillMethod);
    t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

}  // namespace eng
