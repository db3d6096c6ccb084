/*
 * Carries the game's requests to the publisher's SDK and turns its answers back into channel
 * state. Init passes the SDK a listener that, on success, stores the user, sets _inited and then
 * runs the caller's callback. The customer-service contact takes two stages: the query's answer is
 * kept in _csMessage and arms the button, and a later click opens the dialog with that text.
 * Callbacks reach the channel through weak_from_this(), which is empty unless a shared_ptr owns
 * the object, and then they return without effect.
 */
#include "framework/channel/ChannelPellam.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/ConfigPellamPkSdk.h"
#include "framework/core/Services.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/PellamSDK.h"

namespace PkTools {

void ChannelPellam::Init(std::function<void()> callback) {
    // A null config does not stop start-up; it is logged, and HandlesExit() then falls back to
    // true.
    _configPellamPkSdk = ConfigPellamPkSdk::Instance();
    if (!_configPellamPkSdk)
        engine::log::error("ChannelPellam: no ConfigPellamPkSdk, the back key is handled");
    PellamSDK& bridge = PellamSDK::GetInstance();
    const std::weak_ptr<ChannelPellam> weak = weak_from_this();
    // The first function sets the user and the flag before running the callback, so code started
    // from the callback already sees IsInitCompleted() as true. The second writes its message to
    // the log and leaves _inited false, so the callback does not run.
    auto listener = std::make_shared<IInitListener>(
        [weak, callback = std::move(callback)](const UserInfo& userInfo) {
            const auto self = weak.lock();
            if (!self) return;
            self->_userInfo = userInfo;
            self->_inited = true;
            if (callback) callback();
        },
        [](const std::string& message) { engine::log::info("{0}", message); });
    bridge.Init(std::move(listener));
}

bool ChannelPellam::HandlesExit() const {
    return _configPellamPkSdk ? _configPellamPkSdk->handleExit : true;
}

// Reached every frame through Exit() from ChannelSdkMgr::onUpdate once start-up has succeeded.
void ChannelPellam::UpdateInputExit() {
    engine::Engine* e = Services::Current().engine;
    // The order matters: the engine pointer is tested before input() is called on it, and the key
    // is not queried when the config turns exit handling off.
    if (!e || !HandlesExit() || !e->input().getKeyDown(engine::Key::Escape)) return;
    engine::log::info("Escape key was pressed.");
    ExitButton();
}

void ChannelPellam::ExitButton() {
    engine::log::info("ExitButton");
    PellamSDK& bridge = PellamSDK::GetInstance();
    if (bridge.ShouldUseSDKExit()) {
        bridge.Exit();
        return;
    }
    engine::log::info("Game exit");
}

void ChannelPellam::PrivacyPolicy() {
    PellamSDK::GetInstance().PrivacyPolicy();
}

void ChannelPellam::CsContactInformationAPI(engine::ObjectRef csButton) {
    engine::log::info("请在页面出来的时候：获取客服信息，设置按钮状态");
    const std::weak_ptr<ChannelPellam> weak = weak_from_this();
    auto listener = std::make_shared<ICSPhoneUiListener>(
        [weak, csButton](const std::string& message) {
            if (const auto self = weak.lock()) self->OnCsSucceeded(message, csButton);
        },
        [weak, csButton] {
            // The channel is used here just as a sign of life: if it is gone, a late failure
            // leaves the button as it is.
            if (!weak.lock()) return;
            if (engine::GameObject* button = csButton.get()) button->setActive(false);
        });
    PellamSDK::GetInstance().CSContactInformationAPI(listener);
}

void ChannelPellam::OnCsSucceeded(const std::string& message, const engine::ObjectRef& csButton) {
    // Stored before the button is looked up, so the text is kept even when the button no longer
    // resolves.
    _csMessage = message;
    engine::GameObject* button = csButton.get();
    if (!button) return;
    button->setActive(true);
    engine::Button* control = button->getComponent<engine::Button>();
    // A missing control ends the method after setActive(true), so the object is shown but gets no
    // click handler.
    if (!control) {
        engine::log::error("Customer-service button \"{0}\" has no button control", button->name());
        return;
    }
    // Reset each time, so that a second answer still opens one dialog per click.
    control->removeAllListeners();
    // The button holds this handler and may outlive the channel, hence the weak capture.
    control->addListener([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->CsContactInformationDialog();
    });
}

void ChannelPellam::CsContactInformationDialog() {
    engine::log::info("弹出客服信息窗口");
    // _csMessage is read at the click, so a newer answer replaces the text shown.
    PellamSDK::GetInstance().CSContactInformationDialog(kCsDialogTitle, _csMessage);
}

} // namespace PkTools
