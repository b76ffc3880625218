#pragma once
// A UI image: a tinted sprite, optionally drawn only in part (a fill bar, a radial timer).
// Its enabled flag is the behaviour's: a disabled image is not drawn. A sprite with a border is
// drawn nine-sliced (rounded corners keep their size however the image is stretched); a
// horizontal or vertical fill then cuts it straight.

#include <glm/glm.hpp>

#include "engine/core/assets.h"
#include "engine/core/typeinfo.h"
#include "engine/ui/range.h"

namespace eng {

class Image : public Behaviour {
    ENG_COMPONENT(Image)
public:
    enum class Type : int32_t { Simple, Filled };
    // Fill directions; the fill amount is the drawn fraction.
    enum class FillMethod : int32_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    glm::vec4 color{1.0f};
    AssetRef<Sprite> sprite;
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0 to 1 however it is set.
    void setFillAmount(float amount) { fillAmount_ = clampToRange(amount, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

template <>
struct FieldTraits<Image::Type> : EnumFieldTraits<Image::Type, Image::Type::Filled> {};
template <>
struct FieldTraits<Image::FillMethod> : EnumFieldTraits<Image::FillMethod, Image::FillMethod::Radial360> {};

}  // namespace eng
