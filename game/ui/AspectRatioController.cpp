/*
 * Chooses between two reference widths for the canvas from the screen's physical size and its
 * shape. Creation asks IsTablet, which combines the diagonal in inches with the side ratio, and
 * writes the chosen width back with the canvas's own height. Both widths and the canvas reference
 * are reflected fields.
 */
#include "game/ui/AspectRatioController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {
// The shortest text that reads back as the same float.
std::string floatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string's end comes from result.ptr.
    return std::string(buffer, result.ptr);
}
} // namespace

void AspectRatioController::reflect(engine::TypeBuilder<AspectRatioController>& t) {
    t.field("canvasScaler", &AspectRatioController::canvasScaler)
        .field("phoneReferenceWidth", &AspectRatioController::phoneReferenceWidth)
        .field("tabletReferenceWidth", &AspectRatioController::tabletReferenceWidth);
}

float AspectRatioController::DeviceDiagonalSizeInInches(const engine::Screen& screen) {
    float inches = 0;
    if (screen.dpiKnown()) {
        const float w = static_cast<float>(screen.width()) / screen.dpi();
        const float h = static_cast<float>(screen.height()) / screen.dpi();
        // For example, 1536 x 2048 at 264 dpi is about 5.8 x 7.8 inches, a diagonal of about 9.7.
        inches = std::sqrt(w * w + h * h);
    }
    engine::log::info("Getting device inches: " + floatText(inches));
    return inches;
}

float AspectRatioController::AspectRatio(const engine::Screen& screen) {
    const auto w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    // Long side over short side, so turning the device does not change the result.
    return std::max(w, h) / std::min(w, h);
}

bool AspectRatioController::IsTablet(const engine::Screen& screen) {
    // Both tests are needed: a 1080 x 2400 phone at 400 dpi measures about 6.6 inches, over the
    // limit, but its ratio of 2.22 keeps it a phone.
    return DeviceDiagonalSizeInInches(screen) > tabletInches && AspectRatio(screen) < tabletAspect;
}

void AspectRatioController::onCreate() {
    engine::Canvas* canvas = canvasScaler.get();
    if (!canvas) {
        engine::log::error("Canvas scaler reference isn't assigned, please do so in editor");
        return;
    }
    const float width = IsTablet(engine().screen()) ? tabletReferenceWidth : phoneReferenceWidth;
    canvas->setReferenceResolution({width, canvas->referenceResolution().y});
}

} // namespace game
