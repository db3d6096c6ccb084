/*
 * Builds the SDK's objects from small factories, each returning the body of one method. A body
 * reads its arguments, refuses the call with an empty result if they do not fit, and otherwise
 * logs, asks the presenter or posts a task to the worker. Listener callbacks go through the
 * worker, so a method can return before its listener is called. The objects are made once in the
 * constructor, and repeated requests for a class give the same object.
 */
#include "framework/sdk/desktop/DesktopSdk.h"

#include "engine/log/Log.h"
#include "framework/sdk/desktop/DesktopArgs.h"
#include "framework/sdk/desktop/DesktopObject.h"
#include "framework/sdk/desktop/DesktopSdkWorker.h"
#include "framework/sdk/desktop/IDesktopSdkPresenter.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"

#include <optional>
#include <utility>
#include <vector>

namespace PkTools {

namespace {

using Args = std::vector<JavaValue>;

const JavaValue kVoid{};

// Calls a listener object of the game from the SDK's thread.
void callBack(const JavaObject& listener, std::string_view method, const Args& args = {}) {
    // Only listeners wrapped as a DesktopObject can be called; another handle is logged and
    // skipped. The result of invoke is dropped, since nobody on the SDK's side waits for it.
    if (const DesktopObject* target = listener.as<DesktopObject>()) {
        target->invoke(method, args);
        return;
    }
    engine::log::error("[DesktopSdk] {0}: the listener is not a desktop object", method);
}

DesktopObject::Method logOnly(std::string line) {
    return [line = std::move(line)](const Args&) -> std::optional<JavaValue> {
        engine::log::info("[DesktopSdk] {0}", line);
        return kVoid;
    };
}

DesktopObject::Method panel(std::shared_ptr<IDesktopSdkPresenter> presenter, std::string title,
                            std::string text) {
    // The body owns the presenter pointer and both texts, so it does not depend on the DesktopSdk
    // that defined it.
    return [presenter = std::move(presenter), title = std::move(title),
            text = std::move(text)](const Args&) -> std::optional<JavaValue> {
        presenter->showMessagePanel(title, text);
        return kVoid;
    };
}

// Reports success with the desktop user after `delay`, from the SDK's thread.
DesktopObject::Method initMethod(std::shared_ptr<DesktopSdkWorker> worker, std::chrono::milliseconds delay,
                                 std::shared_ptr<DesktopObject> user) {
    return [worker = std::move(worker), delay,
            user = std::move(user)](const Args& args) -> std::optional<JavaValue> {
        // The listener is the second argument; the first is not read.
        std::optional<JavaObject> listener = DesktopArgs::object(args, 1);
        // The first test catches a value that is not an object, the second a Java null. Both
        // refuse the call, so nothing is posted that would have no one to report to.
        if (!listener || !*listener) return std::nullopt;
        engine::log::info("[DesktopSdk] init, ready in {0} ms", delay.count());
        // The task copies the listener and the user, because `args` is a reference that is good
        // only during the call, while the task may run after the delay.
        worker->post(
            [listener = *listener, user] { callBack(listener, "onInitialized", {JavaObject(user)}); }, delay);
        return kVoid;
    };
}

DesktopObject::Method contactMethod(std::shared_ptr<DesktopSdkWorker> worker) {
    return [worker = std::move(worker)](const Args& args) -> std::optional<JavaValue> {
        std::optional<JavaObject> listener = DesktopArgs::object(args, 0);
        if (!listener || !*listener) return std::nullopt;
        worker->post([listener = *listener] {
            callBack(listener, "onSucceed",
                     {std::string("Desktop build: no customer service, write to the developer.")});
        });
        return kVoid;
    };
}

// Loaded at once; complete from the SDK's thread, and only for a video watched to the end.
DesktopObject::Method rewardedVideoMethod(const std::shared_ptr<DesktopSdkWorker>& worker,
                                          std::shared_ptr<IDesktopSdkPresenter> presenter, int seconds) {
    // The panel's callback goes to a presenter that was passed in from outside and may outlive the
    // SDK. With a weak pointer, a panel left open does not keep the worker alive, and a video
    // finished after the worker is gone reports nothing.
    return [weak = std::weak_ptr(worker), presenter = std::move(presenter),
            seconds](const Args& args) -> std::optional<JavaValue> {
        std::optional<JavaObject> listener = DesktopArgs::object(args, 0);
        if (!listener || !*listener) return std::nullopt;
        // Posted before the panel opens, so onAdsLoaded is in the queue ahead of any
        // onAdsComplete.
        if (auto loaded = weak.lock())
            loaded->post([listener = *listener] { callBack(listener, "onAdsLoaded"); });
        presenter->showRewardedPanel(
            seconds,
            [weak, listener = *listener] {
                // Locked again rather than reusing the earlier pointer, as the worker may have
                // gone while the video was showing.
                if (auto done = weak.lock()) done->post([listener] { callBack(listener, "onAdsComplete"); });
            },
            [] { engine::log::info("[DesktopSdk] rewarded video closed early, no reward"); });
        return kVoid;
    };
}

} // namespace

// Members are initialised in the order the header declares them. The make functions read the
// presenter, the worker, the delay and the seconds, so those four must stay declared above facade,
// ads and csPhone. Inside the parentheses `presenter` is the parameter, moved from once the member
// is set; a null one is replaced by the logging presenter.
DesktopSdk::DesktopSdk(std::shared_ptr<IDesktopSdkPresenter> presenter, std::chrono::milliseconds initDelay,
                       int rewardedSeconds, bool runInline)
    : presenter(presenter ? std::move(presenter) : std::make_shared<LogDesktopSdkPresenter>()),
      worker(std::make_shared<DesktopSdkWorker>(runInline)), initDelay(initDelay),
      rewardedSeconds(rewardedSeconds), window(std::make_shared<DesktopObject>("DesktopWindow")),
      facade(makeFacade()), ads(makeAds()),
      notification(std::make_shared<DesktopObject>("plugin.PellamNotification")), csPhone(makeCsPhone()) {}

DesktopSdk::~DesktopSdk() {
    // Method bodies share the worker and the presenter, and a JavaObject handed out earlier can
    // keep both alive. They are therefore shut down by explicit calls and not left to their
    // destructors.
    worker->stop();
    presenter->hide();
}

JavaObject DesktopSdk::singleton(std::string_view relativeClass) const {
    // Names must match exactly, including the "plugin." or "impl." prefix. The window is not in
    // this list and is reached only through activity().
    for (const auto& object : {facade, ads, notification, csPhone}) {
        if (object->className() == relativeClass) return JavaObject(object);
    }
    return {};
}

JavaObject DesktopSdk::activity() const {
    return JavaObject(window);
}

std::shared_ptr<DesktopObject> DesktopSdk::makeFacade() const {
    auto object = std::make_shared<DesktopObject>("PellamSDK");
    // The user object is made once, here, so repeated init calls hand the same one to their
    // listeners.
    object->define("init", 2, initMethod(worker, initDelay, makeUser()));
    object->define("isAdsEnabled", 0, [](const Args&) { return std::optional<JavaValue>(true); });
    object->define("isSupport", 1, [](const Args& args) -> std::optional<JavaValue> {
        std::optional<std::string> feature = DesktopArgs::text(args, 0);
        if (!feature) return std::nullopt;
        // An unknown feature is a normal answer of false; only an argument that is not a text
        // refuses the call.
        return *feature == "exit";
    });
    // Copies the member's shared pointer into the body instead of capturing `this`, which could be
    // gone while the object is still held.
    object->define("exit", 0, [presenter = presenter](const Args&) -> std::optional<JavaValue> {
        presenter->showExitDialog();
        return kVoid;
    });
    object->define("CSContactInformationAPI", 1, contactMethod(worker));
    object->define("PrivacyPolicy", 0, panel(presenter, "Privacy policy", "The publisher's privacy policy."));
    object->define("UserAgreement", 0, panel(presenter, "User agreement", "The publisher's user agreement."));
    object->define("login", 0, logOnly("login: the desktop player is always logged in"));
    return object;
}

std::shared_ptr<DesktopObject> DesktopSdk::makeAds() const {
    auto object = std::make_shared<DesktopObject>("plugin.PellamAds");
    object->define("bannerAd", 0, logOnly("banner ad"));
    object->define("interstitialAd", 0, logOnly("interstitial ad"));
    object->define("nonCoveredInterstitialAds", 0, logOnly("non-covered interstitial ad"));
    object->define("touchByMistakeInterstitialAds", 0, logOnly("touch-by-mistake interstitial ad"));
    // Any int is accepted, as the ad methods above only log and leave nothing to take down.
    object->define("destroyAds", 1, [](const Args& args) -> std::optional<JavaValue> {
        std::optional<std::int32_t> adType = DesktopArgs::integer(args, 0);
        if (!adType) return std::nullopt;
        engine::log::info("[DesktopSdk] destroy ads of type {0}", *adType);
        return kVoid;
    });
    object->define("rewardedVideoAd", 1, rewardedVideoMethod(worker, presenter, rewardedSeconds));
    return object;
}

std::shared_ptr<DesktopObject> DesktopSdk::makeCsPhone() const {
    auto object = std::make_shared<DesktopObject>("impl.PellamDefaultCSPhone");
    object->define("CSContactInformationDialog", 2,
                   [p = presenter](const Args& args) -> std::optional<JavaValue> {
                       // Both arguments are read before either is tested, so two wrong ones are
                       // both logged.
                       std::optional<std::string> title = DesktopArgs::text(args, 0);
                       std::optional<std::string> message = DesktopArgs::text(args, 1);
                       if (!title || !message) return std::nullopt;
                       p->showMessagePanel(*title, *message);
                       return kVoid;
                   });
    return object;
}

std::shared_ptr<DesktopObject> DesktopSdk::makeUser() {
    auto user = std::make_shared<DesktopObject>("PellamUser");
    // Makes a getter with a fixed answer; the text is stored in the body and each call returns a
    // copy of it.
    auto answer = [](std::string value) {
        return [value = std::move(value)](const Args&) { return std::optional<JavaValue>(value); };
    };
    user->define("getUserId", 0, answer("desktop-player"));
    user->define("getUserName", 0, answer("Desktop Player"));
    user->define("getUserToken", 0, answer("desktop-session-token"));
    return user;
}

} // namespace PkTools
