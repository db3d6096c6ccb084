/*
 * Fits a root canvas over the screen by writing its transform. The scale comes from the screen
 * size, the reference resolution and the match value; rect() uses the same factor, so layout and
 * transform agree. The setters and onCreate() call apply(); after a change of screen size it has
 * to run again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::reflect(TypeBuilder<Canvas>& b) {
    b.field("referenceResolution", &Canvas::referenceResolution_)
        .field("matchWidthOrHeight", &Canvas::match_)
        .field("sortingOrder", &Canvas::sortingOrder_);
}

void Canvas::setReferenceResolution(Vec2 r) {
    referenceResolution_ = r;
    apply();
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    apply();
}

float Canvas::scaleFactor(Vec2 screen, Vec2 reference, float match) {
    // The negated tests also catch NaN. The ratios and logarithms below need positive sizes.
    if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 give 1
    // and -1, which at match 0.5 cancel to scale 1, where a plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

float Canvas::scaleFactor() const {
    const Screen& s = engine().screen();
    return scaleFactor({float(s.width()), float(s.height())}, referenceResolution_, match_);
}

Rect Canvas::rect() const {
    const Screen& s = engine().screen();
    const float k = 1.0f / scaleFactor();
    const float w = s.width() * k, h = s.height() * k;
    return {-w * 0.5f, -h * 0.5f, w, h};
}

bool Canvas::isRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

void Canvas::apply() {
    if (!isRoot()) return;
    const bool usable = referenceResolution_.x > 0 && referenceResolution_.y > 0;
    if (!usable && !warned_)
        log::error("Canvas \"{0}\": reference resolution {1} x {2} is not usable, drawing at scale 1",
                   gameObject().name(), referenceResolution_.x, referenceResolution_.y);
    // Reset by a usable reference, so each change to an unusable one is logged once.
    warned_ = !usable;
    const Screen& s = engine().screen();
    const float k = scaleFactor();
    Transform& t = transform();
    // rect() is centred on the origin, so putting the origin mid-screen brings its lower-left
    // corner to pixel (0, 0).
    const Vec3 centre{s.width() * 0.5f, s.height() * 0.5f, 0};
    if (t.position() != centre) t.setPosition(centre);
    if (t.localScale() != Vec3{k, k, 1}) t.setLocalScale({k, k, 1});
    if (t.localEulerAngles() != Vec3{}) t.setLocalEulerAngles({});
}

} // namespace engine
