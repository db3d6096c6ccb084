#pragma once
// A drawable whose colour and sprite animation clips can drive (sprite renderers, images).
#include "engine/core/Vec.h"

#include <string>

namespace engine {

class IAnimatedVisual {
public:
    virtual ~IAnimatedVisual() = default;
    virtual Color animatedColor() const = 0;
    virtual void setAnimatedColor(Color color) = 0;
    virtual void setAnimatedSprite(const std::string& spriteId) = 0;
};

} // namespace engine
