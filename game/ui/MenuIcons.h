#pragma once
// The music button of the main menu: toggles the mute flag and animates its icon.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class MenuIcons : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> anim; // entry 0: the music icon

    void onStart() override;
    void MusicMute();

    static void reflect(engine::TypeBuilder<MenuIcons>& t);

private:
    engine::Animator* musicIcon() const;
};

} // namespace game
