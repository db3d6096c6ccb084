/*
 * Turns the writer's current problem into one sentence for the player, or an empty string when
 * there is none.
 */
#include "game/save/SaveNotice.h"

#include "engine/files/FileWriter.h"

namespace game {

std::string saveProblemNotice(const engine::FileWriter& files) {
    switch (files.problem()) {
    case engine::FileWriter::Problem::None:
        return {};
    case engine::FileWriter::Problem::NoSpace:
        return "Progress cannot be saved: the device is full. Free some space to keep your progress.";
    case engine::FileWriter::Problem::NotWritable:
        return "Progress cannot be saved: the game may not write its data folder.";
    case engine::FileWriter::Problem::Other:
        break;
    }
    // Reached through the break for Other, and for a value no case lists, so an unforeseen problem
    // still gives a text.
    return "Progress cannot be saved right now.";
}

} // namespace game
