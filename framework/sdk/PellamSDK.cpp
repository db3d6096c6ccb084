/*
 * Forwards game calls to the SDK's Java objects through IJavaInterop. The constructor looks up
 * four singletons once; the SDK methods then call them by method name through callSdk or askSdk,
 * which log and give up when the object is missing. Answers that come later travel the other way:
 * the SDK calls a listener, the game's handler is put in the queue, and it runs when Drain is
 * called on the thread that built the bridge.
 */
#include "framework/sdk/PellamSDK.h"

#include "engine/log/Log.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/IJavaInterop.h"
#include "framework/sdk/MainThreadQueue.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"

#include <optional>
#include <utility>

namespace PkTools {

std::unique_ptr<PellamSDK> PellamSDK::instance;

// The queue made here belongs to the constructing thread, so the bridge must be built on the
// thread that will call Drain.
PellamSDK::PellamSDK(std::shared_ptr<IJavaInterop> java)
    : java(std::move(java)), queue(std::make_shared<MainThreadQueue>()) {
    // The parameter has the same name as the member and has been moved from, so this-> is needed
    // to test the stored pointer.
    if (!this->java) {
        engine::log::error("[PkSDK] no Java back end given, using the desktop SDK");
        this->java = DesktopJavaInterop::createDefault();
    }
    // The lookups use the back end, so they come after the fallback. One that fails leaves an
    // empty object, and only the calls that need this object are skipped.
    sdkObj = fetchSingleton("PellamSDK");
    adsObj = fetchSingleton("plugin.PellamAds");
    pushObj = fetchSingleton("plugin.PellamNotification");
    CSObj = fetchSingleton("impl.PellamDefaultCSPhone");
}

PellamSDK::~PellamSDK() = default;

// The first call builds a bridge on the desktop SDK, so another back end has to be put in place
// with UseJavaInterop; done later, it replaces this bridge.
PellamSDK& PellamSDK::GetInstance() {
    if (!instance) instance = std::make_unique<PellamSDK>(DesktopJavaInterop::createDefault());
    return *instance;
}

void PellamSDK::UseJavaInterop(std::shared_ptr<IJavaInterop> java) {
    // Queued callbacks are not carried over. Listeners handed out earlier may still hold the old
    // queue and push into it, but the new bridge drains only its own.
    if (instance && instance->queue->size() > 0)
        engine::log::error("[PkSDK] {0} callbacks dropped with the old bridge", instance->queue->size());
    // This destroys the old bridge, so references obtained from GetInstance before it are no
    // longer valid.
    instance = std::make_unique<PellamSDK>(std::move(java));
}

void PellamSDK::Init(std::shared_ptr<IInitListener> initListener) {
    if (!initListener) {
        engine::log::error("[PkSDK] Init without a listener, ignored");
        return;
    }
    // The queue must be set before init is called, because the SDK may answer at once on a thread
    // of its own and the handlers would then run there. It must also come before initListener is
    // moved away below.
    initListener->handOverThrough(queue);
    JavaObject activity = java->currentActivity();
    // A missing activity is logged but does not stop the call; init then receives an empty object,
    // which stands for Java null.
    if (!activity) engine::log::error("[PkSDK] no current activity for init");
    JavaObject listener = java->implement(std::move(initListener));
    if (!listener) return;
    callSdk(sdkObj, "init", {activity, listener});
}

bool PellamSDK::IsAdsEnabled() {
    return askSdk(sdkObj, "isAdsEnabled");
}

void PellamSDK::BannerAd() {
    callSdk(adsObj, "bannerAd");
}

void PellamSDK::InterstitialAd() {
    callSdk(adsObj, "interstitialAd");
}

void PellamSDK::RewardedVideoAd(const std::shared_ptr<IAdsListener>& listener) {
    if (!listener) {
        engine::log::error("[PkSDK] RewardedVideoAd without a listener, ignored");
        return;
    }
    // The SDK gets a wrapper of ours, so the game's handlers run on the main thread, never in its call.
    auto wrapper = std::make_shared<IAdsListener>(
        [q = queue, listener] { q->Push([listener] { listener->onAdsLoaded(); }); },
        [q = queue, listener] { q->Push([listener] { listener->onAdsComplete(); }); });
    // The wrapper's lambdas hold the queue and the game's listener by shared pointer and do not
    // capture the bridge, so a late SDK callback stays valid even after the bridge has been
    // replaced.
    JavaObject javaListener = java->implement(std::move(wrapper));
    if (!javaListener) return;
    callSdk(adsObj, "rewardedVideoAd", {javaListener});
}

bool PellamSDK::ShouldUseSDKExit() {
    // The argument is spelled as std::string so that the variant holds a string; under older
    // variant rules a bare literal, being a pointer, could become a bool.
    return askSdk(sdkObj, "isSupport", {std::string("exit")});
}

void PellamSDK::Exit() {
    callSdk(sdkObj, "exit");
}

void PellamSDK::CSContactInformationAPI(const std::shared_ptr<ICSPhoneUiListener>& iCSPhoneUiListener) {
    if (!iCSPhoneUiListener) {
        engine::log::error("[PkSDK] CSContactInformationAPI without a listener, ignored");
        return;
    }
    auto wrapper = std::make_shared<ICSPhoneUiListener>(
        [q = queue, listener = iCSPhoneUiListener](const std::string& text) {
            // The text is captured by value, since the reference is only sure to last for the
            // SDK's call and the action runs later.
            q->Push([listener, text] { listener->onSucceed(text); });
        },
        [q = queue, listener = iCSPhoneUiListener] { q->Push([listener] { listener->onFailed(); }); });
    JavaObject javaListener = java->implement(std::move(wrapper));
    if (!javaListener) return;
    callSdk(sdkObj, "CSContactInformationAPI", {javaListener});
}

void PellamSDK::CSContactInformationDialog(const std::string& title, const std::string& message) {
    // The dialog goes to the customer-service singleton, whereas the query above goes to the main
    // SDK object; one can be missing while the other works.
    callSdk(CSObj, "CSContactInformationDialog", {title, message});
}

void PellamSDK::PrivacyPolicy() {
    callSdk(sdkObj, "PrivacyPolicy");
}

void PellamSDK::UserAgreement() {
    callSdk(sdkObj, "UserAgreement");
}

void PellamSDK::Login() {
    callSdk(sdkObj, "login");
}

void PellamSDK::AgeAppropriateTips() {}

void PellamSDK::NonCoveredInterstitialAds() {
    callSdk(adsObj, "nonCoveredInterstitialAds");
}

void PellamSDK::TouchByMistakeInterstitialAds() {
    callSdk(adsObj, "touchByMistakeInterstitialAds");
}

void PellamSDK::DestroyAds(std::int32_t adType) {
    callSdk(adsObj, "destroyAds", {adType});
}

void PellamSDK::Push(std::function<void()> action) {
    queue->Push(std::move(action));
}

// Called from a thread other than the queue's owner, this logs an error and runs nothing.
void PellamSDK::Drain() {
    queue->drain();
}

JavaObject PellamSDK::fetchSingleton(std::string_view relativeClass) {
    JavaObject singleton = java->getSingleton(relativeClass);
    if (!singleton) engine::log::error("[PkSDK] no SDK singleton {0}", relativeClass);
    return singleton;
}

// True means that the call went through, whatever it returned: a void method yields an optional
// holding std::monostate, which still counts as a value.
bool PellamSDK::callSdk(const JavaObject& target, std::string_view method,
                        const std::vector<JavaValue>& args) {
    if (!target) {
        engine::log::error("[PkSDK] {0} skipped: its SDK object is missing", method);
        return false;
    }
    return java->call(target, method, args).has_value();
}

// False can mean a real "no", a missing object, a failed call or an answer of another type, so
// callers cannot tell these apart. A failed call adds no message here because the back end has
// already logged it.
bool PellamSDK::askSdk(const JavaObject& target, std::string_view method,
                       const std::vector<JavaValue>& args) {
    if (!target) {
        engine::log::error("[PkSDK] {0} skipped: its SDK object is missing", method);
        return false;
    }
    std::optional<JavaValue> answer = java->call(target, method, args);
    if (!answer) return false;
    if (const bool* yes = std::get_if<bool>(&*answer)) return *yes;
    engine::log::error("[PkSDK] {0} answered no boolean, taken as false", method);
    return false;
}

} // namespace PkTools
