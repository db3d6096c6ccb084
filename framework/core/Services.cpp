/*
 * Keeps the one process-wide set of services together with a session number. State kept per
 * session elsewhere compares that number with the one it stored and starts over when they differ.
 */
#include "framework/core/Services.h"

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "framework/ads/AdsPellam.h"
#include "framework/channel/ChannelPellam.h"

namespace PkTools {

namespace {

struct Installed {
    Services services;
    std::uint64_t session = 1;
};

Installed& installed() {
    static Installed state;
    return state;
}

} // namespace

Services Services::ForEngine(engine::Engine& engine) {
    Services s;
    s.engine = &engine;
    s.prefs = &engine.prefs();
    s.clock = &engine.clock();
    s.events = &engine.events();
    s.makeAds = [] { return std::make_unique<AdsPellam>(); };
    s.makeChannel = [] { return std::make_shared<ChannelPellam>(); };
    return s;
}

void Services::Install(Services services) {
    Installed& state = installed();
    // Compared before the move below. A null engine never counts as the same one, so Uninstall
    // raises the number even when repeated: from 1, one Install gives 2 and two Uninstalls give 4.
    const bool sameEngine = services.engine && services.engine == state.services.engine;
    state.services = std::move(services);
    if (!sameEngine) ++state.session;
}

void Services::Uninstall() {
    Install({});
}

const Services& Services::Current() {
    return installed().services;
}

std::uint64_t Services::Session() {
    return installed().session;
}

} // namespace PkTools
