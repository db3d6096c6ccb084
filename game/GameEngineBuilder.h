#pragma once
// Builds the engine as the game runs it, for the program, the tests and the benchmarks alike:
// the engine's, the framework's and the game's component classes, the services and systems,
// the physics step, the SDK behind the framework and the sound device.
//
//     auto engine = game::GameEngineBuilder(assetsDir).dataDir(dataDir).seed(7).build();
//
// What differs between a window and a headless run (the SDK's presenter, the sound device)
// is handed in; the defaults are the headless ones.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Engine;
}
namespace PkTools {
class IJavaInterop;
enum class RewardedOutcome;
} // namespace PkTools

namespace game {

class GameEngineBuilder {
public:
    using SdkMaker = std::function<std::shared_ptr<PkTools::IJavaInterop>(engine::Engine&)>;
    using AudioInstaller = std::function<void(engine::Engine&)>;

    explicit GameEngineBuilder(std::filesystem::path assetsRoot);

    // Where saves and preferences live; empty (the default) stores nothing.
    GameEngineBuilder& dataDir(std::filesystem::path dir);
    // The generated sound files; empty: the assets' own sounds folder.
    GameEngineBuilder& soundsDir(std::filesystem::path dir);
    GameEngineBuilder& seed(std::optional<std::uint32_t> seed);
    // The SDK behind the framework's bridge, made once the engine exists (a window's presenter
    // draws into it). Default: the desktop SDK answering on the calling thread, the same every run.
    GameEngineBuilder& sdk(SdkMaker make);
    // How the default (headless) SDK's rewarded videos end. Default: watched to the end.
    GameEngineBuilder& rewardedOutcome(PkTools::RewardedOutcome outcome);
    // Installs the sound device. Default: the engine's silent device.
    GameEngineBuilder& audio(AudioInstaller install);

    std::unique_ptr<engine::Engine> build() const;

    // The headless SDK of the default, for callers that want to name it.
    static std::shared_ptr<PkTools::IJavaInterop> headlessSdk(engine::Engine& engine);
    static std::shared_ptr<PkTools::IJavaInterop> headlessSdk(PkTools::RewardedOutcome outcome);

private:
    std::filesystem::path assetsRoot_;
    std::filesystem::path dataDir_;
    std::filesystem::path soundsDir_;
    std::optional<std::uint32_t> seed_;
    SdkMaker sdk_; // empty: the headless SDK
    PkTools::RewardedOutcome rewarded_;
    AudioInstaller audio_;
};

} // namespace game
