/*
 * Connects two screen buttons to the channel manager; without a manager instance, neither does
 * anything beyond logging.
 */
#include "framework/channel/ChannelButtons.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/channel/ChannelSdkMgr.h"

namespace PkTools {

void ChannelButtons::onStart() {
    engine::Button* button = kfButton.get();
    if (!button) return;
    // Passes the button's whole object, so the manager can control its visibility.
    if (ChannelSdkMgr* channel = ChannelSdkMgr::Instance())
        channel->CsContactInformationDialog(&button->gameObject());
}

void ChannelButtons::ClickPrivate() {
    engine::log::info("点击隐私政策");
    if (ChannelSdkMgr* channel = ChannelSdkMgr::Instance()) channel->PrivacyPolicy();
}

} // namespace PkTools
