#pragma once
// An engine with the framework installed over fakes: a scratch asset folder with the
// configuration assets, a preferences store that outlives engines (so a test can quit and
// start again), a fake clock, a private event bus, fake ads and channel back ends and a
// fake Java back end behind the SDK bridge.
#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/FakeClock.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/PellamSdkPump.h"
#include "framework/core/Services.h"
#include "framework/sdk/FakeJavaInterop.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/support/FakeAds.h"
#include "framework/support/FakeChannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace pktest {

// 2024-03-05 08:07:09 UTC, 16:07:09 at the fixture's UTC+8.
inline constexpr std::int64_t kStartSeconds = 1709626029;

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(scratch.path() / "assets" / "config");
        std::filesystem::create_directories(scratch.path() / "assets" / "scenes");
        writeConfig("ConfigPlayerEnergy",
                    R"({"maxEnergy": 6, "initEnergy": 6, "recoveryInterval": 300, "offlineSupport": true})");
        writeConfig("ConfigAds", "{}");
        writeConfig("ConfigPellamPkSdk", "{}");
        writeConfig("ConfigPlayerReward", R"({"dailyRewardsList": [{"rewardName": "daily", "refreshTime": 8,
                                               "maxCount": 1}]})");
        java->answers["isAdsEnabled"] = true;
        java->answers["isSupport"] = false;
        PkTools::PellamSDK::UseJavaInterop(java);
        startEngine();
    }

    void TearDown() override { stopEngine(); }

    void writeConfig(const std::string& name, const std::string& json) { writeAsset("config/" + name, json); }
    void removeConfig(const std::string& name) {
        std::filesystem::remove(scratch.path() / "assets" / "config" / (name + ".json"));
    }
    void writeAsset(const std::string& id, const std::string& json) {
        std::ofstream(scratch.path() / "assets" / (id + ".json")) << json;
    }

    void startEngine() {
        engine::EngineConfig config;
        config.assetsRoot = scratch.path() / "assets";
        engine = std::make_unique<engine::Engine>(config);
        engine->setClock(&clock);
        PkTools::registerFrameworkComponents(engine->types());
        engine->addSystem(std::make_unique<PkTools::PellamSdkPump>());
        PkTools::Services services = PkTools::Services::ForEngine(*engine);
        services.prefs = &prefs;
        services.events = &bus;
        services.makeAds = [this] { return std::make_unique<FakeAds>(ads); };
        services.makeChannel = [this] { return channel; };
        if (customise) customise(services);
        PkTools::Services::Install(services);
    }

    // Quits the application: quit hooks, then the destroy hooks of every object.
    void stopEngine() {
        if (!engine) return;
        engine->shutdown();
        engine.reset();
        PkTools::Services::Uninstall();
    }

    void restartEngine() {
        stopEngine();
        ads = {};
        channel = std::make_shared<FakeChannel>();
        startEngine();
    }

    void frame(float seconds = 1.0f / 60) { engine->frame(seconds); }
    engine::World& world() { return engine->world(); }
    std::string storedSave() const { return prefs.getString("PkToolsPlayerPrefSave"); }
    void setNow(std::int64_t utcSeconds) {
        clock.setUtc(std::chrono::system_clock::time_point(std::chrono::seconds(utcSeconds)));
    }

    engine::testsupport::ScratchDirectory scratch;
    engine::Preferences prefs{scratch.path() / "prefs.json"};
    engine::FakeClock clock{std::chrono::system_clock::time_point(std::chrono::seconds(kStartSeconds)),
                            std::chrono::hours(8)};
    engine::EventBus bus;
    FakeAdsRecord ads;
    std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
    std::shared_ptr<FakeJavaInterop> java = std::make_shared<FakeJavaInterop>();
    // Changes the services before they are installed (for example to use the real back ends).
    std::function<void(PkTools::Services&)> customise;
    std::unique_ptr<engine::Engine> engine;
};

} // namespace pktest
