#pragma once
// The channel's buttons on a screen: the customer-service contact button, shown once the
// SDK has answered, and the privacy-policy button's handler.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace PkTools {

class ChannelButtons : public engine::Component {
public:
    engine::Ref<engine::Button> kfButton; // may be left empty

    void ClickPrivate();
    void onStart() override;
};

} // namespace PkTools
