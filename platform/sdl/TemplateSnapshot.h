#pragma once
// Draws one template at a time on an SDL renderer (a software one on a surface needs no
// display): the template is built in the engine's world, apart from anything drawn before,
// framed by a camera of its own and drawn with the game's sprite drawing. On request the
// colliders are outlined (solid ones green, trigger zones orange, "Hazard" boxes red) and
// "ChunkBound" markers drawn as a blue line. No hook beyond the created step runs, so the
// template is shown as written.
#include "engine/render/IRenderer.h"
#include "platform/sdl/FontLocator.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace platform {

class SdlRenderer;

class TemplateSnapshot {
public:
    TemplateSnapshot(engine::Engine& engine, SDL_Renderer* renderer, std::optional<FontFace> font);
    ~TemplateSnapshot();
    TemplateSnapshot(const TemplateSnapshot&) = delete;
    TemplateSnapshot& operator=(const TemplateSnapshot&) = delete;

    // Draws template `id` over the whole output; false, with the reason in `error`, when it
    // cannot be built.
    bool draw(const std::string& id, bool colliders, std::string& error);

private:
    void frame(engine::GameObject& root);
    void outline(engine::GameObject& object);

    engine::Engine& engine_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
    engine::GameObject* camera_ = nullptr;
    int drawn_ = 0;
};

} // namespace platform
