/*
 * Asks saveProblemNotice for the text on each update, so the label follows the current state of
 * the files.
 */
#include "game/ui/SaveProblemText.h"

#include "engine/core/Engine.h"
#include "game/save/SaveNotice.h"

namespace game {

void SaveProblemText::reflect(engine::TypeBuilder<SaveProblemText>& t) {
    t.field("label", &SaveProblemText::label);
}

void SaveProblemText::onUpdate() {
    if (engine::Text* text = label.get()) text->setText(saveProblemNotice(engine().files()));
}

} // namespace game
