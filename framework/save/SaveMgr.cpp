/*
 * Owns the session's save record and the object that stores it. OnInit creates that object and
 * loads the record; callers then change the record in place, and pause, quit and destruction each
 * write it out. The storing object calls back into GetGameSaveJson for the text, so the record
 * must be up to date before _save->Save() runs.
 */
#include "framework/save/SaveMgr.h"

#include "engine/log/Log.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveGameJson.h"
#include "framework/save/SaveInterfacePlayerPref.h"

#include <limits>

namespace PkTools {

void SaveMgr::OnInit() {
    _save = std::make_unique<SaveInterfacePlayerPref>();
    Load();
}

void SaveMgr::Load() {
    _saveGameData = _save->Load();
}

void SaveMgr::Save() {
    // A duplicate that was removed at its creation never loaded anything: it must not write.
    if (!_save || !IsInstance()) return;
    // Without an energy manager the record is still written, with the offline time it already had.
    if (PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance())
        energy->OnExitSave();
    else
        engine::log::error("SaveMgr: no energy manager to stamp the offline time");
    _save->Save();
}

void SaveMgr::AddRewardAdCount() {
    // The count stops at the top of its range, since signed overflow would be undefined.
    if (_saveGameData.watchRewardADCount < std::numeric_limits<std::int32_t>::max())
        _saveGameData.watchRewardADCount += 1;
}

std::int32_t SaveMgr::GetRewardAdCount() const {
    return _saveGameData.watchRewardADCount;
}

void SaveMgr::GetDailyReward(std::string_view rewardName) {
    if (_saveGameData.savePlayerReward)
        _saveGameData.savePlayerReward->GetDailyReward(rewardName);
    else
        engine::log::error("Daily reward \"{0}\": the save has no reward record", rewardName);
}

// The pointer leads into the reward list, so it must not be kept across changes to that list.
SavePlayerDailyReward* SaveMgr::GetSaveDailyReward(std::string_view rewardName) {
    return _saveGameData.savePlayerReward ? _saveGameData.savePlayerReward->GetSaveDailyReward(rewardName)
                                          : nullptr;
}

SavePlayerEnergy* SaveMgr::GetSavePlayerEnergy() {
    return _saveGameData.savePlayerEnergy ? &*_saveGameData.savePlayerEnergy : nullptr;
}

std::string SaveMgr::GetGameSaveJson() const {
    return SaveGameJson::Write(_saveGameData);
}

void SaveMgr::onApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveMgr::onApplicationQuit() {
    Save();
}

void SaveMgr::onDestroy() {
    Save();
}

} // namespace PkTools
