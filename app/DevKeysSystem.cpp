/*
 * On the frame V goes down, asks the ads manager for a rewarded video and logs from its callback;
 * without a manager it logs an error.
 */
#include "app/DevKeysSystem.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/ads/AdsMgr.h"

namespace app {

void DevKeysSystem::beforeUpdate(engine::Engine& engine) {
    if (!engine.input().getKeyDown(engine::Key::V)) return;
    PkTools::AdsMgr* ads = PkTools::AdsMgr::Instance();
    if (!ads) {
        engine::log::error("dev: no ads manager in this scene");
        return;
    }
    ads->ShowRewardAd([] { engine::log::info("dev: rewarded video watched to the end"); });
}

} // namespace app
