#pragma once
// A user-interface text label in its RectTransform: UTF-8 text, wrapped at spaces (or
// anywhere in words without spaces, as Chinese has) to the rectangle's width, lines
// that do not fit in height still drawn. fontSize is in canvas units.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/IAnimatedVisual.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAlignment.h"

#include <string>

namespace engine {

class Text : public Component, public IAnimatedVisual {
public:
    // Animation clips drive the colour; a text has no sprite.
    Color animatedColor() const override { return color_; }
    void setAnimatedColor(Color c) override { color_ = c; }
    void setAnimatedSprite(const std::string&) override {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        if (text != text_) text_.assign(text);
    }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    static void reflect(TypeBuilder<Text>& b);

private:
    std::string text_;
    int fontSize_ = 40;
    Color color_{0.196f, 0.196f, 0.196f, 1.0f};
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool raycastTarget_ = true;
};

} // namespace engine
