#pragma once
// The root of a user interface drawn over the world. The canvas scales from its
// reference resolution to the screen: matchWidthOrHeight 0 matches the width, 1 the
// height, values between blend the two (logarithmically). Its rectangle covers the
// whole game view; its transform maps canvas units to screen pixels (origin
// bottom-left), so UI objects' world positions are screen pixels.
// Canvases draw after the world, lowest sortingOrder first, oldest first on ties.
// A Canvas below another canvas is part of that canvas (its settings are not used).
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit for the engine's screen.
    float scaleFactor() const;
    static float scaleFactor(Vec2 screen, Vec2 reference, float match);
    // The canvas rectangle in its own space (centred on its origin), canvas units.
    Rect rect() const;
    // True when no ancestor carries a canvas.
    bool isRoot() const;
    // Places the canvas's transform over the screen.
    void apply();

    void onCreate() override { apply(); }
    static void reflect(TypeBuilder<Canvas>& b);

private:
    Vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    int sortingOrder_ = 0;
    bool warned_ = false; // the unusable reference was logged
};

} // namespace engine
