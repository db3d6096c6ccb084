#pragma once
// A zone of a merchant chunk that shows (isTrigger) or hides the coin chest and the merchant's
// caption of the interface when the chicken passes it, then removes itself.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class chestAppearing : public engine::Component {
public:
    static constexpr engine::Color shown{1, 1, 1, 1};
    static constexpr engine::Color caption{1, 0.92f, 0.016f, 1}; // yellow
    static constexpr engine::Color hidden{0, 0, 0, 0};

    bool isTrigger = false;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<chestAppearing>& t);

private:
    engine::ObjectRef chest;
    engine::Ref<engine::Image> chestI;
    engine::Ref<engine::Text> chestT;

    friend class engine::TypeBuilder<chestAppearing>;
};

} // namespace game
