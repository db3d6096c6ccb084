#pragma once
// Writes the line that ranks the run's score against other players into its label.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace game {

class RankingChanger : public engine::Component {
public:
    engine::Ref<engine::Text> ranking;

    void onUpdate() override;

    // The line for a score; empty for 0 or less (the label keeps what it shows).
    static std::string_view lineFor(int score);

    static void reflect(engine::TypeBuilder<RankingChanger>& t);
};

} // namespace game
