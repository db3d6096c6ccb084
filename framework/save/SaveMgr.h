#pragma once
// Holds the framework save in memory for the session; reads it once when it starts and
// writes it when the application quits and when the manager is destroyed.
#include "framework/core/SingletonComponent.h"
#include "framework/save/ISave.h"
#include "framework/save/SaveGameData.h"

#include <memory>
#include <string>
#include <string_view>

namespace PkTools {

class SaveMgr : public SingletonComponent<SaveMgr> {
public:
    static constexpr const char* kClassName = "SaveMgr";

    // Stamps the energy manager's offline time first, then writes the whole record.
    void Save();
    void AddRewardAdCount();
    std::int32_t GetRewardAdCount() const;
    void GetDailyReward(std::string_view rewardName);
    // Null when there is no such entry (or no reward record at all).
    SavePlayerDailyReward* GetSaveDailyReward(std::string_view rewardName);
    SaveGameData& GetGameSave() { return _saveGameData; }
    // The live record itself; null when the record was made without the energy configuration.
    SavePlayerEnergy* GetSavePlayerEnergy();
    std::string GetGameSaveJson() const;

    // Also when the application goes to the background: a phone may end it there without a quit.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

protected:
    void OnInit() override;

private:
    void Load();

    SaveGameData _saveGameData;
    std::unique_ptr<ISave> _save;
};

} // namespace PkTools
