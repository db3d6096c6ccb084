#pragma once

#include "framework/sdk/JavaObject.h"
#include "framework/sdk/JavaValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PkTools {

class IAdsListener;
class ICSPhoneUiListener;
class IInitListener;
class IJavaInterop;
class MainThreadQueue;

// The one place that calls the publisher's SDK: each request becomes one Java call, and the SDK's
// callbacks reach the game on the main thread through the queue that Drain() empties once per frame.
// Main thread only, except that the SDK's threads may Push.
class PellamSDK {
public:
    // Fetches the SDK's four Java singletons through `java`. The constructing thread is the main thread.
    explicit PellamSDK(std::shared_ptr<IJavaInterop> java);
    ~PellamSDK();
    PellamSDK(const PellamSDK&) = delete;
    PellamSDK& operator=(const PellamSDK&) = delete;

    // The bridge; made on first use over the built-in desktop SDK unless UseJavaInterop came first.
    static PellamSDK& GetInstance();
    // Replaces the bridge with one over `java` (the JVM back end on Android). Callbacks still queued
    // for the old bridge are dropped.
    static void UseJavaInterop(std::shared_ptr<IJavaInterop> java);

    void Init(std::shared_ptr<IInitListener> initListener);
    bool IsAdsEnabled();
    void BannerAd();
    void InterstitialAd();
    void RewardedVideoAd(const std::shared_ptr<IAdsListener>& listener);
    bool ShouldUseSDKExit();
    void Exit();
    void CSContactInformationAPI(const std::shared_ptr<ICSPhoneUiListener>& iCSPhoneUiListener);
    void CSContactInformationDialog(const std::string& title, const std::string& message);
    void PrivacyPolicy();
    void UserAgreement();
    void Login();
    void AgeAppropriateTips();
    void NonCoveredInterstitialAds();
    void TouchByMistakeInterstitialAds();
    void DestroyAds(std::int32_t adType);

    // Any thread: runs `action` on the main thread in the next drain.
    void Push(std::function<void()> action);
    // Once per frame on the main thread: runs every queued callback, oldest first.
    void Drain();

private:
    JavaObject fetchSingleton(std::string_view relativeClass);
    bool callSdk(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args = {});
    bool askSdk(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args = {});

    static std::unique_ptr<PellamSDK> instance;

    std::shared_ptr<IJavaInterop> java;
    std::shared_ptr<MainThreadQueue> queue;
    JavaObject sdkObj;
    JavaObject adsObj;
    JavaObject pushObj;
    JavaObject CSObj;
};

} // namespace PkTools
