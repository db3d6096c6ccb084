/*
 * Maps progress t to eased progress, running from 0 to 1; InBack first dips below 0 and OutBack
 * rises above 1, further for larger s.
 */
#include "engine/tween/Ease.h"

namespace engine {

float applyEase(Ease ease, float t, float s) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

} // namespace engine
