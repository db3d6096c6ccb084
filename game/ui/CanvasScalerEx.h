#pragma once
// Makes the canvas on its object match the screen's width or its height, whichever keeps the
// whole reference rectangle on screen, once, when it is created.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

#include <optional>

namespace game {

class CanvasScalerEx : public engine::Component {
public:
    void onCreate() override;

    // 0 (match the width) when the screen is relatively narrower than the reference, else 1;
    // none for a reference without area.
    static std::optional<float> matchFor(engine::Vec2 screen, engine::Vec2 reference);

    static void reflect(engine::TypeBuilder<CanvasScalerEx>&) {}

private:
    engine::Ref<engine::Canvas> _canvasScaler;
    engine::Vec2 _mReferenceResolution;
};

} // namespace game
