#pragma once
// Bounds for values that size or place a game object, checked when an asset is read. A game
// object is a few world units across; anything past these is a broken asset, and left to the
// physics library it would overflow its area and mass sums and trip its assertions.
#include "engine/core/Vec.h"

#include <string>
#include <vector>

namespace engine::limits {

// Largest size, radius, collider point or offset and object scale, in world units (per axis).
constexpr float maxExtent = 1e4f;
// Largest body mass.
constexpr float maxMass = 1e6f;

// Each sets `err` and returns false when the value is not finite or past its bound.
bool checkExtent(const float& v, std::string& err);
bool checkExtent(const Vec2& v, std::string& err);
bool checkExtent(const Vec3& v, std::string& err);
bool checkExtent(const std::vector<Vec2>& points, std::string& err);
// 0 ..maxExtent.
bool checkRadius(const float& v, std::string& err);
// 0 ..maxMass (0: from the colliders).
bool checkMass(const float& v, std::string& err);

} // namespace engine::limits
