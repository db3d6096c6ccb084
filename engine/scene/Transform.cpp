/*
 * Works out where objects sit in the world from local position, angles and scale, and keeps the
 * parent/child links consistent. Setters store local values and call changed(), which bumps one
 * counter shared by the whole world. World reads mostly go through cached(), which recomputes when
 * its stored count differs from that counter; world setters convert into the parent's space first.
 * Code that writes fields directly must set localBasisStale_ for angles or scale, and call
 * changed() afterwards.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Vec3 mul(const Vec3& cx, const Vec3& cy, const Vec3& cz, Vec3 v) {
    return cx * v.x + cy * v.y + cz * v.z;
}

float det3(const Vec3& a, const Vec3& b, const Vec3& c) {
    return a.x * (b.y * c.z - c.y * b.z) - b.x * (a.y * c.z - c.y * a.z) + c.x * (a.y * b.z - b.y * a.z);
}

} // namespace

// Turning the three unit axes gives the columns of the matrix: with e = (0, 0, 90), (1, 0, 0)
// becomes (0, 1, 0) and (0, 1, 0) becomes (-1, 0, 0).
Transform::Basis Transform::rotation(Vec3 e) {
    const float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(e.x * k), sx = std::sin(e.x * k);
    const float cy = std::cos(e.y * k), sy = std::sin(e.y * k);
    const float cz = std::cos(e.z * k), sz = std::sin(e.z * k);
    // R = Ry * Rx * Rz (z first, then x, then y), stored as columns.
    auto apply = [&](Vec3 v) {
        Vec3 a{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};       // z
        Vec3 b{a.x, a.y * cx - a.z * sx, a.y * sx + a.z * cx};       // x
        return Vec3{b.x * cy + b.z * sy, b.y, -b.x * sy + b.z * cy}; // y
    };
    return {apply({1, 0, 0}), apply({0, 1, 0}), apply({0, 0, 1})};
}

const Transform::Basis& Transform::localBasis() const {
    if (localBasisStale_) {
        const Basis r = rotation(localEuler_);
        localBasis_ = {r.x * localScale_.x, r.y * localScale_.y, r.z * localScale_.z};
        localBasisStale_ = false;
    }
    return localBasis_;
}

const Transform::WorldCache& Transform::cached() const {
    const std::uint64_t now = owner_.world().transformCount();
    // The world's count starts at 1 and the cache's at 0, so the first read computes. Later, a
    // change to any transform in the world, related or not, forces a recompute.
    if (cache_.count == now) return cache_;
    const Basis& local = localBasis();
    if (!parent_) {
        cache_.basis = local;
        cache_.position = localPosition_;
    } else {
        const WorldCache& p = parent_->cached();
        const Basis& b = p.basis;
        cache_.basis = {mul(b.x, b.y, b.z, local.x), mul(b.x, b.y, b.z, local.y),
                        mul(b.x, b.y, b.z, local.z)};
        cache_.position = p.position + mul(b.x, b.y, b.z, localPosition_);
    }
    cache_.count = now;
    return cache_;
}

void Transform::changed() {
    owner_.world().transformChanged();
}

Transform::Basis Transform::worldBasis() const {
    return cached().basis;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
}
void Transform::setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    localBasisStale_ = true;
    changed();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    localBasisStale_ = true;
    changed();
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return cached().position;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const WorldCache& w = cached();
    return w.position + mul(w.basis.x, w.basis.y, w.basis.z, local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const WorldCache& w = cached();
    const Basis& b = w.basis;
    Vec3 d = world - w.position;
    const float det = det3(b.x, b.y, b.z);
    // A scale of 0 on some axis flattens the basis and leaves no inverse. The result is then the
    // origin, so setPosition under such a parent stores a zero local position.
    if (std::fabs(det) < 1e-12f) return {};
    // Cramer's rule.
    return {det3(d, b.y, b.z) / det, det3(b.x, d, b.z) / det, det3(b.x, b.y, d) / det};
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    changed();
}

// World Euler angles add up along the chain; exact for the 2D case (rotations about z).
Vec3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vec3 e) {
    // Undoes the sum in eulerAngles: world 90 under a parent at 30 stores 60.
    localEuler_ = parent_ ? e - parent_->eulerAngles() : e;
    localBasisStale_ = true;
    changed();
}

Vec3 Transform::lossyScale() const {
    // Column lengths carry no sign, so a scale of (-1, 1, 1) reads back as (1, 1, 1).
    Basis b = worldBasis();
    return {b.x.length(), b.y.length(), b.z.length()};
}

Vec3 Transform::right() const {
    Basis r = rotation(eulerAngles());
    return r.x;
}

Vec3 Transform::up() const {
    Basis r = rotation(eulerAngles());
    return r.y;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->isChildOf(this))) return; // no cycles
    // World values are read before the links change; afterwards they would be composed through the
    // new parent.
    const Vec3 pos = position();
    const Vec3 euler = eulerAngles();
    const Vec3 scale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    changed();
    const bool wasActive = owner_.activeInHierarchy();
    // The active flag depends on the ancestors, so it is recomputed for the moved subtree;
    // activation hooks follow only if this object's flag flipped.
    owner_.world().refreshActive(owner_);
    if (wasActive != owner_.activeInHierarchy())
        owner_.world().onActiveChanged(owner_, owner_.activeInHierarchy());
    if (worldPositionStays) {
        setPosition(pos);
        setEulerAngles(euler);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent at 4 stores 0.5. A parent scale near zero can't be divided
        // out, so the world scale is stored as it is.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        localBasisStale_ = true;
        changed();
    }
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}

// Goes down one level per name and takes the first child that matches, without trying a later
// sibling of the same name if the rest fails.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        for (const Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::detachAll() {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        parent_ = nullptr;
    }
    // Children become roots with unchanged local values; clearing their back pointers keeps them
    // from pointing at a freed parent.
    for (Transform* c : children_)
        c->parent_ = nullptr;
    children_.clear();
    changed();
}

} // namespace engine
