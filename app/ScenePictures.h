#pragma once
// Pictures of a running headless game, drawn with the game's own sprite drawing on a software
// renderer through its main camera: trial-chunk --pictures DIR shows what the autoplay player met.
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class ScenePictures {
public:
    // Pictures go into `dir` (created when missing); nothing is drawn when it is empty or this
    // build has no SDL.
    ScenePictures(engine::Engine& engine, std::string dir);
    ~ScenePictures();
    ScenePictures(const ScenePictures&) = delete;
    ScenePictures& operator=(const ScenePictures&) = delete;

    // Writes DIR/NAME.png of the scene as it is now; false when it cannot.
    bool take(const std::string& name);

private:
    struct Drawing;
    engine::Engine& engine_;
    std::string dir_;
    std::unique_ptr<Drawing> drawing_;
};

} // namespace app
