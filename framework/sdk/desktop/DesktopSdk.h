#pragma once

#include "framework/sdk/JavaObject.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace PkTools {

class DesktopObject;
class DesktopSdkWorker;
class IDesktopSdkPresenter;

// The publisher SDK's stand-in on the desktop: answers the SDK's class and method names in-process,
// calls back from a thread of its own, and shows its ads and dialogs through the presenter.
class DesktopSdk {
public:
    static constexpr std::chrono::milliseconds kInitDelay{300};
    static constexpr int kRewardedSeconds = 5;

    explicit DesktopSdk(std::shared_ptr<IDesktopSdkPresenter> presenter,
                        std::chrono::milliseconds initDelay = kInitDelay,
                        int rewardedSeconds = kRewardedSeconds, bool runInline = false);
    ~DesktopSdk();
    DesktopSdk(const DesktopSdk&) = delete;
    DesktopSdk& operator=(const DesktopSdk&) = delete;

    // The singleton of a class named relative to the SDK's package; empty for an unknown name.
    JavaObject singleton(std::string_view relativeClass) const;
    // Stands for the Android activity: the game window.
    JavaObject activity() const;

private:
    std::shared_ptr<DesktopObject> makeFacade() const;
    std::shared_ptr<DesktopObject> makeAds() const;
    std::shared_ptr<DesktopObject> makeCsPhone() const;
    static std::shared_ptr<DesktopObject> makeUser();

    std::shared_ptr<IDesktopSdkPresenter> presenter;
    std::shared_ptr<DesktopSdkWorker> worker;
    std::chrono::milliseconds initDelay;
    int rewardedSeconds;
    std::shared_ptr<DesktopObject> window;
    std::shared_ptr<DesktopObject> facade;
    std::shared_ptr<DesktopObject> ads;
    std::shared_ptr<DesktopObject> notification;
    std::shared_ptr<DesktopObject> csPhone;
};

} // namespace PkTools
