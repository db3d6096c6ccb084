/*
 * Loads scenes by their index in the build list. A request only records the index;
 * applyPendingLoad later does the switch, so the code asking for a new scene is not destroyed
 * while it runs. loadNow switches at once.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {

bool SceneManager::loadBuildList() {
    auto json = engine_.assets().readJson("scenes/build");
    if (!json || !json->is_array()) {
        log::error("scenes/build.json missing or not an array of scene ids");
        return false;
    }
    build_.clear();
    // Entries that are not strings are skipped and take no index: in ["a", 5, "b"], "b" has index
    // 1.
    for (const auto& id : *json)
        if (id.is_string()) build_.push_back(id.get<std::string>());
    return true;
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        log::error("Scene build index {0} is not in the build list", buildIndex);
        return;
    }
    // A later valid request replaces this one, while an invalid one leaves it standing.
    pending_ = buildIndex;
}

// Accepts the full id or the part after its last slash, so "scenes/Main" is also found as "Main".
// The first match in build order wins.
std::optional<int> SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < build_.size(); ++i) {
        const std::string& id = build_[i];
        const auto slash = id.rfind('/');
        const std::string_view shortName =
            slash == std::string::npos ? std::string_view(id) : std::string_view(id).substr(slash + 1);
        if (id == name || shortName == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

void SceneManager::loadScene(std::string_view name) {
    if (auto i = indexOf(name))
        pending_ = *i;
    else
        log::error("Scene \"{0}\" is not in the build list", name);
}

void SceneManager::applyPendingLoad() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before loading, so a request made during the load survives for the next call.
    pending_.reset();
    loadNow(index);
}

bool SceneManager::loadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        log::error("Scene build index {0} is not in the build list", buildIndex);
        return false;
    }
    // Looked up before the World is cleared, so a missing template leaves the current scene
    // running.
    const Template* scene = engine_.assets().findTemplate(build_[static_cast<std::size_t>(buildIndex)]);
    if (!scene) return false;
    engine_.world().clearForSceneLoad();
    // Set before instantiation, so hooks that run during it already see the new scene's name.
    activeIndex_ = buildIndex;
    TemplateInstantiator(engine_).instantiateScene(*scene);
    return true;
}

std::string SceneManager::activeSceneName() const {
    if (activeIndex_ < 0) return {};
    const std::string& id = build_[static_cast<std::size_t>(activeIndex_)];
    const auto slash = id.rfind('/');
    return slash == std::string::npos ? id : id.substr(slash + 1);
}

} // namespace engine
