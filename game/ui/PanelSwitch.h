#pragma once
// A button's way to open and close a panel of the menu: Show switches the panel on (its
// animator pops it in) and sets a trigger on other screens; Hide pops it out and switches it off.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <vector>

namespace game {

class PanelSwitch : public engine::Component {
public:
    engine::ObjectRef target;
    std::vector<engine::Ref<engine::Animator>> animators; // screens told about the panel
    std::string showTrigger;                              // set on them by Show (none when empty)
    std::string hideTrigger;                              // and by Hide
    engine::Ref<engine::AudioSource> sfx;
    float closeSeconds = 0.3f; // the panel's own "Close" animation before it is switched off

    void Show();
    void Hide();

    static void reflect(engine::TypeBuilder<PanelSwitch>& t);

private:
    void tell(const std::string& trigger);
    engine::Sequence close(engine::ObjectRef panel);
};

} // namespace game
