#pragma once
// Writes the best score, the run's score and coins and the coin total into their labels every
// frame; the coins after doubling go to the death meter's label.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class ScoreChanger : public engine::Component {
public:
    engine::Ref<engine::Text> bestScore;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> coin;
    std::vector<engine::Ref<engine::Text>> allCoins; // three labels of the coin total
    engine::Ref<engine::Text> finishCoins;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<ScoreChanger>& t);
};

} // namespace game
