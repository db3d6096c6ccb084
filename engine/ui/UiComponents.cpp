/*
 * Makes the interface components available by name and gives an engine its pointer system. The two
 * steps are separate: one fills a type registry, the other changes a running engine.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointerSystem.h"

#include <memory>

namespace engine {

void registerUiComponents(TypeRegistry& types) {
    types.add<RectTransform>("RectTransform");
    types.add<Canvas>("Canvas");
    types.add<Image>("Image");
    types.add<Text>("Text");
    types.add<Button>("Button");
    types.add<Slider>("Slider");
}

void installUiServices(Engine& engine) {
    // A second pointer system would dispatch each transition twice.
    if (!engine.system<UiPointerSystem>()) engine.addSystem(std::make_unique<UiPointerSystem>());
}

} // namespace engine
