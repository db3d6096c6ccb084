#pragma once
// What the framework reaches outside itself: the engine (scene, scenes, input, time,
// assets), the preferences store, the wall clock, the event bus and the makers of the
// ads and channel back ends. The application installs one set per engine; tests install
// fakes. Installing for another engine starts a new session: every framework singleton
// starts over.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Engine;
class EventBus;
class IClock;
class Preferences;
} // namespace engine

namespace PkTools {

class IAds;
class IChannel;

class Services {
public:
    engine::Engine* engine = nullptr;
    engine::Preferences* prefs = nullptr;
    engine::IClock* clock = nullptr;
    engine::EventBus* events = nullptr;
    std::function<std::unique_ptr<IAds>()> makeAds;
    std::function<std::shared_ptr<IChannel>()> makeChannel;

    // Everything from `engine` (its event bus included) and the Pellam back ends.
    static Services ForEngine(engine::Engine& engine);

    // Makes `services` current. A new session starts unless `services` is for the engine
    // already installed (swapping a back end keeps the managers of the running game).
    static void Install(Services services);
    // Ends the session; call it after the engine has shut down.
    static void Uninstall();
    static const Services& Current();
    // Changes when the engine changes and at every Uninstall; state kept for an older session
    // is stale.
    static std::uint64_t Session();
};

} // namespace PkTools
