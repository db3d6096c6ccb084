#pragma once
// Starts a frame's draw list with the main camera's background and adds every shown
// sprite renderer inside its view, in draw order.
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

class Camera;
class Engine;
class SpriteRenderer;

class SpriteDrawCollector {
public:
    void collect(Engine& engine, DrawList& out);

private:
    struct Entry {
        SpriteRenderer* renderer;
        float z;
    };
    void addItem(const SpriteRenderer& r, const Camera& camera, Engine& engine, DrawList& out) const;

    std::vector<SpriteRenderer*> found_;
    std::vector<Entry> sorted_;
    bool warnedNoCamera_ = false;
};

} // namespace engine
