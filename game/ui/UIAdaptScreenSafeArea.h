#pragma once
// Stretches its panel over exactly the screen's safe area (clear of notches and rounded
// corners), once, when it is created.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UIAdaptScreenSafeArea : public engine::Component {
public:
    struct Anchors {
        engine::Vec2 min, max;
    };

    void onCreate() override;

    // The anchors that cover `safe` on a display of w x h pixels, kept within the display.
    static Anchors anchorsFor(const engine::Rect& safe, float w, float h);

    static void reflect(engine::TypeBuilder<UIAdaptScreenSafeArea>&) {}

private:
    engine::Ref<engine::RectTransform> _rectTrans;
};

} // namespace game
