/*
 * Lists the label's fields for reflection, tying each name to the private member that holds its
 * value.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::reflect(TypeBuilder<Text>& b) {
    b.field("text", &Text::text_)
        .field("fontSize", &Text::fontSize_)
        .field("color", &Text::color_)
        .field("alignment", &Text::alignment_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("raycastTarget", &Text::raycastTarget_);
}

} // namespace engine
