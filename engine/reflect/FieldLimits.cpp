/*
 * Tests loaded numbers against a closed range and words the refusal. The vector checks go axis by
 * axis through the scalar one and stop at the first failure, so err describes a single value.
 */
#include "engine/reflect/FieldLimits.h"

#include <cmath>
#include <spdlog/fmt/fmt.h>

namespace engine::limits {

namespace {

bool within(float v, float lo, float hi, std::string& err) {
    // Both ends are allowed, so a radius or mass of 0 passes. err is written only on refusal.
    if (std::isfinite(v) && v >= lo && v <= hi) return true;
    err = fmt::format("{} is outside {} .. {}", v, lo, hi);
    return false;
}

} // namespace

bool checkExtent(const float& v, std::string& err) {
    return within(v, -maxExtent, maxExtent, err);
}

bool checkExtent(const Vec2& v, std::string& err) {
    return checkExtent(v.x, err) && checkExtent(v.y, err);
}

bool checkExtent(const Vec3& v, std::string& err) {
    return checkExtent(v.x, err) && checkExtent(v.y, err) && checkExtent(v.z, err);
}

bool checkExtent(const std::vector<Vec2>& points, std::string& err) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!checkExtent(points[i], err)) {
            // Indexes count from 0, so "point 2" is the third point. An empty list passes.
            err = "point " + std::to_string(i) + ": " + err;
            return false;
        }
    return true;
}

bool checkRadius(const float& v, std::string& err) {
    return within(v, 0.0f, maxExtent, err);
}

bool checkMass(const float& v, std::string& err) {
    return within(v, 0.0f, maxMass, err);
}

} // namespace engine::limits
