#pragma once
// One thing to draw, in screen pixels of the game view (origin bottom-left, y up).
// Texts and sprite ids point into the components that own them: a draw list is
// built and drawn within one frame.
#include "engine/core/Vec.h"

#include <cstdint>
#include <string>

namespace engine {

enum class DrawKind : std::uint8_t { Sprite, Rect, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const std::string* sprite = nullptr; // Sprite: asset id
    const std::string* text = nullptr;   // Text: UTF-8
    Vec2 center;
    Vec2 size;       // width and height of the box before rotation
    float angle = 0; // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color{};
    float fontPixels = 0; // Text: font size in screen pixels
    Vec2 alignment;       // Text: 0 left/bottom, 0.5 centre, 1 right/top
    float lineSpacing = 1;
};

} // namespace engine
