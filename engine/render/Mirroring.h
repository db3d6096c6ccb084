#pragma once
// Whether an object is mirrored on x or y by negative scales along its parent chain
// (the world scale a transform reports has no sign).
#include "engine/scene/Transform.h"

namespace engine {

struct Mirroring {
    bool x = false;
    bool y = false;

    static Mirroring of(const Transform& t) {
        Mirroring m;
        for (const Transform* p = &t; p; p = p->parent()) {
            const Vec3 s = p->localScale();
            m.x = m.x != (s.x < 0);
            m.y = m.y != (s.y < 0);
        }
        return m;
    }
};

} // namespace engine
