#pragma once
// Sits in the application's first scene: starts the publisher's SDK, and only when it
// reports success switches the first scene's game objects on and loads the game's first
// scene. Afterwards it handles the back key and offers the channel's services.
#include "engine/scene/Ref.h"
#include "framework/core/SingletonComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace PkTools {

class IChannel;

class ChannelSdkMgr : public SingletonComponent<ChannelSdkMgr> {
public:
    static constexpr const char* kClassName = "ChannelSdkMgr";

    ChannelSdkMgr();
    ~ChannelSdkMgr() override;

    std::string scriptInfo;                          // a note for whoever edits the scene
    std::vector<engine::ObjectRef> cpGameObjectList; // saved inactive, switched on after start-up
    std::string cpFirstSceneName;                    // loaded after start-up; empty: stay

    bool IsInitCompleted() const;
    void PrivacyPolicy();
    // Queries the customer-service contact for `button` (the query, not the dialog).
    void CsContactInformationDialog(engine::ObjectRef button);

    void onUpdate() override;

protected:
    void OnInit() override;

private:
    void CpGameStart();

    std::shared_ptr<IChannel> _channel;
};

} // namespace PkTools
