#pragma once
// A counter of the interface: the pepper count as one of its images (index 0 for none), or,
// as the potion counter, the seconds the potion has left.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class pperCount : public engine::Component {
public:
    engine::Ref<engine::Text> count;
    bool IsPotion = false;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<pperCount>& t);

private:
    void showPeppers(int n);

    std::vector<engine::Ref<engine::Image>> Numbers;

    friend class engine::TypeBuilder<pperCount>;
};

} // namespace game
