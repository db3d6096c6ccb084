#pragma once
// What the player is told when progress cannot be saved, in plain words.
#include <string>

namespace engine {
class FileWriter;
}

namespace game {

// Empty while the newest write of every file went through.
std::string saveProblemNotice(const engine::FileWriter& files);

} // namespace game
