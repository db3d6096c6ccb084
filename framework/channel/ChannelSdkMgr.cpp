/*
 * Creates the channel from the factory in Services and ties the game's start to its success
 * callback, which runs CpGameStart. Until the channel reports completion, onUpdate does nothing.
 * The service calls do nothing when no channel exists.
 */
#include "framework/channel/ChannelSdkMgr.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/channel/IChannel.h"
#include "framework/core/Services.h"
#include "framework/core/SessionRef.h"

namespace PkTools {

ChannelSdkMgr::ChannelSdkMgr() = default;
ChannelSdkMgr::~ChannelSdkMgr() = default;

void ChannelSdkMgr::OnInit() {
    const auto& makeChannel = Services::Current().makeChannel;
    // An unset factory and a factory that returns null both end in the error branch below.
    _channel = makeChannel ? makeChannel() : nullptr;
    if (!_channel) {
        engine::log::error("ChannelSdkMgr: no channel installed, the game cannot start");
        return;
    }
    // The callback may arrive after this component is gone, so it holds a SessionRef and tests it
    // instead of capturing a bare this.
    _channel->Init([self = SessionRef<ChannelSdkMgr>(this)] {
        if (ChannelSdkMgr* mgr = self.get()) mgr->CpGameStart();
    });
}

void ChannelSdkMgr::CpGameStart() {
    // References that no longer resolve are skipped, and the objects are switched on before the
    // scene load is requested.
    for (const engine::ObjectRef& entry : cpGameObjectList)
        if (engine::GameObject* object = entry.get()) object->setActive(true);
    if (!cpFirstSceneName.empty()) engine().scenes().loadScene(cpFirstSceneName);
}

bool ChannelSdkMgr::IsInitCompleted() const {
    return _channel && _channel->IsInitCompleted();
}

void ChannelSdkMgr::onUpdate() {
    // IsInitCompleted() also covers a null _channel, which makes the call behind it valid.
    if (IsInitCompleted()) _channel->Exit();
}

void ChannelSdkMgr::PrivacyPolicy() {
    if (_channel) _channel->PrivacyPolicy();
}

void ChannelSdkMgr::CsContactInformationDialog(engine::ObjectRef button) {
    if (_channel) _channel->CsContactInformationAPI(button);
}

} // namespace PkTools
