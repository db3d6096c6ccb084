#pragma once
// The build list of scenes and scene loading. A load requested during a frame
// happens at the end of that frame: every object not kept across loads is destroyed,
// then the new scene's objects are created.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void setBuildList(std::vector<std::string> sceneIds) { build_ = std::move(sceneIds); }
    const std::vector<std::string>& buildList() const { return build_; }
    // Reads "scenes/build.json" (an array of scene ids); false when missing or broken.
    bool loadBuildList();

    void loadScene(int buildIndex);
    // By name: the last path part of an id ("Game") or the whole id ("scenes/Game").
    void loadScene(std::string_view name);
    bool hasPendingLoad() const { return pending_.has_value(); }
    // Engine side: performs a pending load, if any.
    void applyPendingLoad();
    // Loads at once (start-up and tests).
    bool loadNow(int buildIndex);

    int activeSceneIndex() const { return activeIndex_; }
    std::string activeSceneName() const;

private:
    std::optional<int> indexOf(std::string_view name) const;
    Engine& engine_;
    std::vector<std::string> build_;
    std::optional<int> pending_;
    int activeIndex_ = -1;
};

} // namespace engine
