#pragma once
// A UI text label.

#include <glm/glm.hpp>
#include <string>

#include "engine/core/typeinfo.h"
#include "engine/ui/range.h"

namespace eng {

class Text : public Behaviour {
    ENG_COMPONENT(Text)
public:
    // Where the text sits in its rectangle, row by row from the top.
    enum class Alignment : int32_t {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int32_t fontSize = 14;  // canvas units
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    Alignment alignment = Alignment::UpperLeft;
};

// Beside a text: the text drawn again under itself, moved by the distance each way in the outline's
// colour, so it reads over any background.
class Outline : public Behaviour {
    ENG_COMPONENT(Outline)
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.8f};
    float effectDistance = 1.5f;  // canvas units
};

template <>
struct FieldTraits<Text::Alignment> : EnumFieldTraits<Text::Alignment, Text::Alignment::LowerRight> {};

}  // namespace eng
