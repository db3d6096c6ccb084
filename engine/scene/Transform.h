#pragma once
// Position, rotation (Euler degrees x/y/z, applied z, then x, then y) and scale of an
// object relative to its parent, plus the parent/child links with sibling order.
#include "engine/core/Vec.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World-space values, composed through the parent chain.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;
    Vec3 right() const;
    Vec3 up() const;
    // Maps a point from this transform's local space to world space and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents; by default the world position, rotation and scale are kept.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Finds a descendant by a "a/b/c" path of names; empty path is this transform.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* other) const;

    // Called by the world when the object goes away.
    void detachAll();

private:
    struct Basis {
        Vec3 x, y, z;
    };
    Basis worldBasis() const; // columns of rotation*scale
    const Basis& localBasis() const;
    static Basis rotation(Vec3 eulerDegrees);

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // Rotation times scale of the local angles and scale: sines and cosines are worked out again
    // only after one of them changes, not on every world position asked for.
    mutable Basis localBasis_{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mutable bool localBasisStale_ = false;
    // World basis and position as of the world's transform count: reads between two changes
    // anywhere in the world walk the parent chain once.
    struct WorldCache {
        Basis basis;
        Vec3 position;
        std::uint64_t count = 0;
    };
    const WorldCache& cached() const;
    void changed();
    mutable WorldCache cache_{};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
