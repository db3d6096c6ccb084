#include "engine/core/Engine.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/World.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), assets_(config_.assetsRoot), nullAudio_(std::make_unique<NullAudioDevice>()),
      renderer_(&nullRenderer_), audio_(nullAudio_.get()), world_(std::make_unique<World>(*this)), scenes_(*this) {
    time_.setFixedDeltaTime(config_.fixedStep);
}

Engine::~Engine() { shutdown(); }

void Engine::setRenderer(IRenderer* renderer) { renderer_ = renderer ? renderer : &nullRenderer_; }
void Engine::setAudioDevice(IAudioDevice* device) { audio_ = device ? device : nullAudio_.get(); }
void Engine::addSystem(std::unique_ptr<ISystem> system) { systems_.push_back(std::move(system)); }

GameObject* Engine::instantiate(const TemplateRef& t, Vec3 position, Vec3 rotation, Transform* parent) {
    return t ? instantiate(*t.get(), position, rotation, parent) : nullptr;
}

GameObject* Engine::instantiate(const Template& t, Vec3 position, Vec3 rotation, Transform* parent) {
    InstantiateParams p;
    p.position = position;
    p.rotation = rotation;
    p.parent = parent;
    return TemplateInstantiator(*this).instantiate(t, p);
}

GameObject* Engine::instantiate(const Template& t) { return TemplateInstantiator(*this).instantiate(t, {}); }

void Engine::frame(float realDelta) {
    if (shutDown_) return;
    time_.beginFrame(realDelta);
    World& w = *world_;
    w.runStarts();
    const int steps = time_.takeFixedSteps(config_.maxFixedStepsPerFrame);
    for (int i = 0; i < steps; ++i) {
        time_.setInFixedStep(true);
        w.runFixedUpdate();
        for (auto& s : systems_) s->fixedStep(*this);
        time_.setInFixedStep(false);
    }
    for (auto& s : systems_) s->beforeUpdate(*this);
    w.runUpdate();
    w.runSequences();
    for (auto& s : systems_) s->afterSequences(*this);
    w.runAnimation();
    w.runLateUpdate();
    w.flushDestroyed();
    scenes_.applyPendingLoad();
    for (auto& s : systems_) s->frameEnd(*this);
    audio_->update(realDelta);
    renderer_->render(*this);
}

void Engine::pause(bool paused) {
    if (!shutDown_) world_->broadcastPause(paused);
}

void Engine::shutdown() {
    if (shutDown_) return;
    world_->broadcastQuit();
    world_->destroyAll();
    for (auto& s : systems_) s->shutdown(*this);
    shutDown_ = true;
}

} // namespace engine
