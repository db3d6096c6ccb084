#pragma once
// The engine: owns the scene and the services components reach through engine().
// One Engine per process in the game; tests create as many as they like.
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/ISystem.h"
#include "engine/files/DataLock.h"
#include "engine/files/FileWriter.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/IClock.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class EventBus;
class World;
class GameObject;
class Template;
class Transform;
class TemplateRef;

struct EngineConfig {
    std::filesystem::path assetsRoot;
    std::filesystem::path dataDir;   // persistent data (preferences, saves); empty: nothing is stored
    std::filesystem::path soundsDir; // generated sound files
    float fixedStep = 0.02f;
    int maxFixedStepsPerFrame = 8;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    TypeRegistry& types() { return types_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    AssetDatabase& assets() { return assets_; }
    World& world() { return *world_; }
    SceneManager& scenes() { return scenes_; }
    IAudioDevice& audio() { return *audio_; }
    Random& random() { return random_; }
    Preferences& prefs() { return *prefs_; }
    // The save writer thread: persistent files are written through it.
    FileWriter& files() { return *files_; }
    // Whether this engine holds the data folder's lock (false with no data folder).
    bool holdsDataLock() const { return dataLock_.held(); }
    IClock& clock() { return *clock_; }
    // This engine's typed event bus; subscriptions tied to one of its objects end with it.
    EventBus& events() { return *events_; }
    // The persistent data directory as the game sees it ("" when nothing is stored).
    const std::filesystem::path& persistentDataPath() const { return config_.dataDir; }
    // Tests swap the wall clock; the engine does not own a swapped clock.
    void setClock(IClock* clock);
    const EngineConfig& config() const { return config_; }

    // Back ends; the engine does not own them. Null back ends are the default.
    void setRenderer(IRenderer* renderer);
    void setAudioDevice(IAudioDevice* device);
    IRenderer& renderer() { return *renderer_; }
    void addSystem(std::unique_ptr<ISystem> system);
    template <class T> T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Creates a template's objects at a world position and rotation, under a parent.
    GameObject* instantiate(const TemplateRef& t, Vec3 position, Vec3 rotation = {},
                            Transform* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec3 position, Vec3 rotation = {},
                            Transform* parent = nullptr);
    GameObject* instantiate(const Template& t);

    // One frame of `realDelta` seconds, in the fixed order of docs/engine.md.
    void frame(float realDelta);
    // Application lifecycle from the platform: pausing (going to the background) waits for the
    // pending writes, since the process may not come back.
    void pause(bool paused);
    // Quit hooks, then destroy hooks of every object; the engine is inert afterwards.
    void shutdown();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    EngineConfig config_;
    TypeRegistry types_;
    Time time_;
    Input input_;
    Screen screen_;
    AssetDatabase assets_;
    std::unique_ptr<IAudioDevice> nullAudio_;
    NullRenderer nullRenderer_;
    IRenderer* renderer_;
    IAudioDevice* audio_;
    std::vector<std::unique_ptr<ISystem>> systems_;
    Random random_;
    DataLock dataLock_;
    std::unique_ptr<FileWriter> files_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<IClock> systemClock_;
    IClock* clock_;
    std::unique_ptr<EventBus> events_; // outlives the world, whose freed objects leave it
    std::unique_ptr<World> world_;
    SceneManager scenes_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

} // namespace engine
