#pragma once
// Adds the user interface to a frame's draw list: images (solid rectangles without a
// sprite) and texts of every active canvas, in draw order, after laying them out.
#include "engine/render/DrawList.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Engine;
class Image;
class Text;

class UiDrawCollector {
public:
    void collect(Engine& engine, DrawList& out);

private:
    static void addImage(const UiNode& n, DrawList& out);
    static void addText(const UiNode& n, DrawList& out);

    UiTree tree_;
};

} // namespace engine
