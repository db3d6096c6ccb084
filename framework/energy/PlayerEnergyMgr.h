#pragma once
// Energy (stamina): a run costs a unit, units come back one per recovery interval of real
// time up to the maximum, also for the time the application was closed.
#include "engine/scene/Ref.h"
#include "framework/core/SingletonComponent.h"

#include <cstdint>

namespace PkTools {

class ConfigPlayerEnergy;
class SaveMgr;
class SavePlayerEnergy;

class PlayerEnergyMgr : public SingletonComponent<PlayerEnergyMgr> {
public:
    static constexpr const char* kClassName = "PlayerEnergyMgr";

    // Adds (or with a negative value spends) energy, clamped at the maximum, and announces it.
    void AddEnergy(std::int32_t value);
    std::int32_t GetEnergy() const;
    bool IsCanPlay() const;
    bool IsEnergyFull();
    // Stamps the record with the current wall-clock time.
    void OnExitSave();

    void onUpdate() override;

protected:
    void OnInit() override;

private:
    void OnUpdateEnergyRecoverTimer();
    // A stored record outside the rules (energy beyond 0..max, a timer or stamp no clock gives)
    // is brought back into range with an error line, so that recovery never stalls for good.
    void BringIntoRange();
    void OfflineAddEnergy();
    // The record, while the save manager that holds it lives.
    SavePlayerEnergy* Record() const;

    bool _updateTimer = false;
    ConfigPlayerEnergy* _configPlayerEnergy = nullptr;
    SavePlayerEnergy* _savePlayerEnergy = nullptr;
    engine::Ref<SaveMgr> _saveOwner;
};

} // namespace PkTools
