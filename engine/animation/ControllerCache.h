#pragma once
// Loads each animation controller once and shares it between animators.
#include "engine/animation/AnimatorController.h"
#include "engine/core/ISystem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class ControllerCache : public ISystem {
public:
    std::shared_ptr<const animation::AnimatorController> get(const std::filesystem::path& file);

private:
    std::map<std::string, std::shared_ptr<const animation::AnimatorController>> controllers_;
};

} // namespace engine
