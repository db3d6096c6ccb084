/*
 * Hands out one shared controller per path string, loading it on the first request and keeping it
 * from then on.
 */
#include "engine/animation/ControllerCache.h"

#include "engine/animation/ControllerLoader.h"

namespace engine {

std::shared_ptr<const animation::AnimatorController> ControllerCache::get(const std::filesystem::path& file) {
    // Two spellings of one path, such as "a.json" and "./a.json", make two entries.
    const std::string key = file.string();
    if (auto it = controllers_.find(key); it != controllers_.end()) return it->second;
    auto result = animation::ControllerLoader::loadFile(file);
    auto controller = std::make_shared<const animation::AnimatorController>(std::move(result.value));
    // A failed load is kept too, as the empty controller, so later requests do not read the file
    // again.
    controllers_[key] = controller;
    return controller;
}

} // namespace engine
