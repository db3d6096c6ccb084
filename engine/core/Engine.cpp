/*
 * Builds the engine's services, runs the frame and takes everything down again. The renderer,
 * audio device and clock are plain pointers that fall back to built-in ones when null is set.
 * frame() drives the world and the systems through a fixed row of phases, and within a phase the
 * systems run in the order they were added. The shutdown work is done once, on a direct call or
 * from the destructor; after it, frame() and pause() do nothing.
 */
#include "engine/core/Engine.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/events/EventBus.h"
#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/SystemClock.h"

#include <cstring>

namespace engine {
namespace {

// The data folder is this game's while it runs: support commands that would change it refuse.
DataLock lockDataFolder(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    std::error_code code;
    std::filesystem::create_directories(dataDir, code);
    DataLock lock = DataLock::acquire(dataDir);
    if (lock.busy()) {
        log::error("the data folder {0} is in use by another game; its leftovers are not cleaned",
                   dataDir.string());
        return lock;
    }
    if (!lock.held()) {
        log::error("cannot lock the data folder {0}: {1}", dataDir.string(),
                   std::strerror(lock.errorNumber()));
        return lock;
    }
    // Reached only with the lock held: in a folder another game is using, a temporary file may
    // belong to a write still under way.
    if (const int removed = AtomicFile::removeLeftovers(dataDir))
        log::info("removed {0} temporary file(s) a stopped write left in {1}", removed, dataDir.string());
    return lock;
}

} // namespace

// Members are initialised in the order the header declares them, so the lock is taken before the
// writer exists, and the writer exists before the preferences that get its pointer. Keep that
// order when adding members.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)), assets_(config_.assetsRoot),
      nullAudio_(std::make_unique<NullAudioDevice>()), renderer_(&nullRenderer_), audio_(nullAudio_.get()),
      dataLock_(lockDataFolder(config_.dataDir)), files_(std::make_unique<FileWriter>()),
      prefs_(std::make_unique<Preferences>(
          config_.dataDir.empty() ? std::filesystem::path{} : config_.dataDir / "prefs.json", files_.get())),
      systemClock_(std::make_unique<SystemClock>()), clock_(systemClock_.get()),
      events_(std::make_unique<EventBus>()), world_(std::make_unique<World>(*this)), scenes_(*this) {
    time_.setFixedDeltaTime(config_.fixedStep);
    if (!config_.dataDir.empty()) prefs_->load();
    // Subscriptions tied to an object end with it.
    world_->addFreedListener([this](ObjectId id) { events_->unsubscribeOwner(id.key()); });
}

void Engine::setClock(IClock* clock) {
    clock_ = clock ? clock : systemClock_.get();
}

Engine::~Engine() {
    shutdown();
}

void Engine::setRenderer(IRenderer* renderer) {
    renderer_ = renderer ? renderer : &nullRenderer_;
}
void Engine::setAudioDevice(IAudioDevice* device) {
    audio_ = device ? device : nullAudio_.get();
}
void Engine::addSystem(std::unique_ptr<ISystem> system) {
    systems_.push_back(std::move(system));
}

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

GameObject* Engine::instantiate(const Template& t) {
    return TemplateInstantiator(*this).instantiate(t, {});
}

void Engine::frame(float realDelta) {
    if (shutDown_) return;
    files_->report();
    time_.beginFrame(realDelta);
    World& w = *world_;
    w.runStarts();
    const int steps = time_.takeFixedSteps(config_.maxFixedStepsPerFrame);
    for (int i = 0; i < steps; ++i) {
        time_.setInFixedStep(true);
        w.runFixedUpdate();
        for (auto& s : systems_)
            s->fixedStep(*this);
        time_.setInFixedStep(false);
    }
    for (auto& s : systems_)
        s->beforeUpdate(*this);
    w.runUpdate();
    w.runSequences();
    for (auto& s : systems_)
        s->afterSequences(*this);
    w.runAnimation();
    w.runLateUpdate();
    w.flushDestroyed();
    // A pending scene load waits until the update hooks have run and destroyed objects are
    // flushed, so the scene is not swapped in the middle of the frame's hooks.
    scenes_.applyPendingLoad();
    for (auto& s : systems_)
        s->frameEnd(*this);
    // The device gets the real delta as passed in, not a value from time_.
    audio_->update(realDelta);
    renderer_->render(*this);
}

void Engine::pause(bool paused) {
    if (shutDown_) return;
    world_->broadcastPause(paused);
    // Comes after the hooks, so that writes they hand to the writer are waited for too. It runs on
    // resuming as well, since `paused` only goes to the hooks.
    files_->finish();
}

void Engine::shutdown() {
    if (shutDown_) return;
    for (auto& s : systems_)
        s->beforeShutdown(*this);
    world_->broadcastQuit();
    world_->destroyAll();
    // The systems are shut down after destroyAll(), so they are still there while the objects'
    // destroy hooks run.
    for (auto& s : systems_)
        s->shutdown(*this);
    // Preferences reach the disk at the latest when the application quits.
    if (!config_.dataDir.empty()) prefs_->save();
    // Has to follow save(): the preferences were given this writer, and their last write must be
    // finished as well.
    files_->finish();
    shutDown_ = true;
}

} // namespace engine
