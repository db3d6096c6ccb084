#pragma once
// The potion's heat around the chicken: shown while the potion works; once it has worn off,
// the potion flag goes too, so the next hit is not taken by a potion that is spent.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class hotEffect : public engine::Component {
public:
    static constexpr std::size_t heat = 1; // the entry of hotHolder that is the heat effect

    std::vector<engine::ObjectRef> hotHolder;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<hotEffect>& t);
};

} // namespace game
