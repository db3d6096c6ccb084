#pragma once
// The channel over the publisher's SDK. Make it with make_shared: the SDK's callbacks hold
// it weakly, so one that arrives after it is gone does nothing.
#include "framework/channel/IChannel.h"
#include "framework/sdk/UserInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace PkTools {

class ConfigPellamPkSdk;

class ChannelPellam : public IChannel, public std::enable_shared_from_this<ChannelPellam> {
public:
    static constexpr const char* kCsDialogTitle = "客服信息";

    void Init(std::function<void()> callback) override;
    bool IsInitCompleted() override { return _inited; }
    void Exit() override { UpdateInputExit(); }
    void PrivacyPolicy() override;
    void CsContactInformationAPI(engine::ObjectRef csButton) override;
    void ExitButton();

    const std::string& csMessage() const { return _csMessage; }

private:
    void UpdateInputExit();
    void CsContactInformationDialog();
    void OnCsSucceeded(const std::string& message, const engine::ObjectRef& csButton);
    bool HandlesExit() const;

    const ConfigPellamPkSdk* _configPellamPkSdk = nullptr;
    std::string _csMessage;
    std::optional<UserInfo> _userInfo;
    bool _inited = false;
};

} // namespace PkTools
