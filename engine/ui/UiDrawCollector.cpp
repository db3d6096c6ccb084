/*
 * Turns the laid-out interface tree into draw items. Each collect rebuilds the tree, lays it out
 * and walks its nodes in order, so later items belong on top. Boxes come from world transforms,
 * and colour, sprite and text from the components. Items point at component strings instead of
 * copying them, so the list must be used before those components change or go away.
 */
#include "engine/ui/UiDrawCollector.h"

#include "engine/core/Engine.h"
#include "engine/render/Mirroring.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The largest box of the sprite's aspect inside `size`.
Vec2 fitAspect(Vec2 size, Vec2 sprite) {
    // An empty sprite or box has no usable aspect; returning the box unchanged also avoids
    // dividing by zero. Otherwise a 50x50 sprite in a 200x100 box gets k = min(4, 2) = 2, so
    // 100x100.
    if (sprite.x <= 0 || sprite.y <= 0 || size.x <= 0 || size.y <= 0) return size;
    const float k = std::min(size.x / sprite.x, size.y / sprite.y);
    return {sprite.x * k, sprite.y * k};
}

} // namespace

void UiDrawCollector::collect(Engine& engine, DrawList& out) {
    tree_.rebuild(engine.world());
    tree_.layout();
    for (const UiNode& n : tree_.nodes()) {
        if (!n.rect) continue; // nothing without a rectangle to fill
        // The image goes in before the text, so a label on the same object is drawn over its
        // background.
        if (n.image && n.image->isActiveAndEnabled()) addImage(n, out);
        if (n.text && n.text->isActiveAndEnabled()) addText(n, out);
    }
}

void UiDrawCollector::addImage(const UiNode& n, DrawList& out) {
    Color color = n.image->color();
    // The tint multiplies the image colour, alpha included, so either one at alpha 0 hides the
    // image.
    if (n.button && n.button->enabled()) color = multiply(color, n.button->tint());
    if (color.a <= 0) return;
    const UiTree::Box box = UiTree::box(*n.object, n.rect->rect());
    if (box.size.x <= 0 || box.size.y <= 0) return;
    DrawItem item;
    item.center = box.center;
    item.size = box.size;
    item.angle = box.angle;
    item.color = color;
    if (n.image->sprite().empty()) {
        item.kind = DrawKind::Rect;
    } else {
        item.kind = DrawKind::Sprite;
        item.sprite = &n.image->sprite().id;
        if (n.image->preserveAspect()) item.size = fitAspect(box.size, n.image->spritePixelSize());
    }
    // The box size is absolute and has lost the sign of the scale, so mirroring is passed on
    // separately.
    const Mirroring mirrored = Mirroring::of(n.object->transform());
    item.flipX = mirrored.x;
    item.flipY = mirrored.y;
    out.add(item);
}

void UiDrawCollector::addText(const UiNode& n, DrawList& out) {
    const Text& t = *n.text;
    if (t.text().empty() || t.color().a <= 0) return;
    const UiTree::Box box = UiTree::box(*n.object, n.rect->rect());
    const float scaleY = std::fabs(n.object->transform().lossyScale().y);
    DrawItem item;
    item.kind = DrawKind::Text;
    item.text = &t.text();
    item.center = box.center;
    item.size = box.size;
    item.angle = box.angle;
    item.color = t.color();
    // Only the vertical scale sizes the font; a horizontal stretch widens the box, not the glyphs.
    item.fontPixels = static_cast<float>(t.fontSize()) * scaleY;
    item.alignment = alignmentFractions(t.alignment());
    item.lineSpacing = t.lineSpacing();
    // Text under half a pixel is dropped: size 20 at scale 0.02 gives 0.4.
    if (item.fontPixels >= 0.5f) out.add(item);
}

} // namespace engine
