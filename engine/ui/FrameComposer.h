#pragma once
// Builds a frame's whole draw list: the camera's background, the world's sprites,
// then the user-interface canvases on top.
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawCollector.h"
#include "engine/ui/UiDrawCollector.h"

namespace engine {

class Engine;

class FrameComposer {
public:
    void compose(Engine& engine, DrawList& out) {
        sprites_.collect(engine, out);
        ui_.collect(engine, out);
    }

private:
    SpriteDrawCollector sprites_;
    UiDrawCollector ui_;
};

} // namespace engine
