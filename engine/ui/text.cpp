/*
 * Makes the label's and outline's fields reachable by name; the alignment's traits refuse numbers
 * outside the enum.
 */
#include "engine/ui/text.h"

namespace eng {

ENG_REGISTER(Text) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("color", &Text::color);
    t.field("alignment", &Text::alignment);
}

ENG_REGISTER(Outline) {
    t.field("effectColor", &Outline::effectColor);
    t.field("effectDistance", &Outline::effectDistance);
}

}  // namespace eng
