/*
 * Changes energy directly in the save record and keeps no copy of its own. At start the record is
 * brought into range, then time away is credited, and only then does the frame timer run. Offline
 * and timed recovery both go through AddEnergy, which applies the maximum and publishes the
 * result. OnExitSave writes the stamp from which the next start measures the time away.
 */
#include "framework/energy/PlayerEnergyMgr.h"

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/log/Log.h"
#include "framework/core/ConfigPlayerEnergy.h"
#include "framework/core/Services.h"
#include "framework/energy/EnergyChangeEvent.h"
#include "framework/save/SaveMgr.h"
#include "framework/save/SavePlayerEnergy.h"
#include "framework/save/TimeStampTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PkTools {

namespace {

// A difference overflows only when the operands differ in sign, so the sign of b gives the
// direction: subtracting a negative can only pass the top, and the largest value minus -1 stays
// the largest value.
std::int64_t saturatingDifference(std::int64_t a, std::int64_t b) {
    std::int64_t d = 0;
    if (!__builtin_sub_overflow(a, b, &d)) return d;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Whole units toward zero; a count beyond 32 bits (a tiny interval on a first launch) is clamped.
std::int32_t wholeUnits(float units) {
    constexpr float top = 2147483648.0f; // 2^31, the first float past the range
    // Tested before the cast, which is undefined for a float out of range. The negated form sends
    // NaN here as well, and so goes the infinity that a recovery interval of 0 yields. Otherwise
    // the fraction is dropped: 3.9 gives 3.
    if (!(units < top)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(units);
}

// A device clock set back by up to this much keeps its debt, as the offline rule says; a stored
// stamp or timer further out is not a clock correction but a broken record.
constexpr std::int64_t kMaxClockBackSeconds = 366LL * 24 * 60 * 60;

} // namespace

void PlayerEnergyMgr::BringIntoRange() {
    SavePlayerEnergy& e = *_savePlayerEnergy;
    // std::clamp is undefined when its upper bound is below its lower one, so a negative maximum
    // counts as 0.
    const std::int32_t maxEnergy = std::max(_configPlayerEnergy->maxEnergy, 0);
    if (e.energy < 0 || e.energy > maxEnergy) {
        const std::int32_t fixed = std::clamp(e.energy, 0, maxEnergy);
        engine::log::error("PlayerEnergyMgr: stored energy {0} is outside 0 to {1}; set to {2}", e.energy,
                           maxEnergy, fixed);
        e.energy = fixed;
    }
    const auto interval = static_cast<float>(_configPlayerEnergy->recoveryInterval);
    // NaN compares false with both bounds, so it needs the isfinite test; left in, the timer would
    // never reach the interval. Negative values are legal: they are the debt left by a clock set
    // back.
    if (!std::isfinite(e.saveTimer) || e.saveTimer > interval ||
        e.saveTimer < -static_cast<float>(kMaxClockBackSeconds)) {
        engine::log::error("PlayerEnergyMgr: stored timer {0} is out of range; set to 0", e.saveTimer);
        e.saveTimer = 0;
    }
    const std::int64_t now = TimeStampTool::GetTimeStampSecond();
    if (e.offlineTimeStamp < 0 || e.offlineTimeStamp > now + kMaxClockBackSeconds) {
        // A stamp too far ahead becomes now, so no time away is counted. A negative one becomes 0,
        // which makes the whole of now count as time away.
        const std::int64_t fixed = e.offlineTimeStamp < 0 ? 0 : now;
        engine::log::error("PlayerEnergyMgr: stored time stamp {0} is out of range; set to {1}",
                           e.offlineTimeStamp, fixed);
        e.offlineTimeStamp = fixed;
    }
}

void PlayerEnergyMgr::OnInit() {
    _configPlayerEnergy = ConfigPlayerEnergy::Instance();
    SaveMgr* save = SaveMgr::Instance();
    _savePlayerEnergy = save ? save->GetSavePlayerEnergy() : nullptr;
    // The record pointer is raw; this weak reference is how Record tells whether the manager
    // behind it still lives.
    _saveOwner = save;
    if (!_configPlayerEnergy || !_savePlayerEnergy) {
        engine::log::error("PlayerEnergyMgr: no {0}, energy stays as it is",
                           _configPlayerEnergy ? "energy record in the framework save"
                                               : "ConfigPlayerEnergy");
        // Leaves _updateTimer false, which keeps the frame timer from reading a missing
        // configuration.
        return;
    }
    BringIntoRange();
    OfflineAddEnergy();
    _updateTimer = true;
}

void PlayerEnergyMgr::AddEnergy(std::int32_t value) {
    SavePlayerEnergy* record = Record();
    if (value == 0 || !record || !_configPlayerEnergy) return;
    std::int32_t& energy = record->energy;
    if (value < 0 && energy <= 0) {
        engine::log::info("体力不足");
        return;
    }
    // Summed in 64 bits: neither a huge offline count nor a hostile stored value can wrap.
    const std::int64_t sum = static_cast<std::int64_t>(energy) + value;
    const std::int32_t maxEnergy = _configPlayerEnergy->maxEnergy;
    if (sum >= maxEnergy) {
        energy = maxEnergy;
        engine::log::info("体力满了");
    } else {
        energy =
            static_cast<std::int32_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()));
    }
    // Published after the write, so a handler that calls GetEnergy sees the new value. It is sent
    // at the maximum too: 5 of 5 plus 1 publishes 5 again.
    if (engine::EventBus* bus = Services::Current().events) bus->publish(EnergyChangeEvent{energy});
    engine::log::info("体力:{0}", energy);
}

std::int32_t PlayerEnergyMgr::GetEnergy() const {
    const SavePlayerEnergy* record = Record();
    return record ? record->energy : 0;
}

bool PlayerEnergyMgr::IsCanPlay() const {
    return GetEnergy() > 0;
}

bool PlayerEnergyMgr::IsEnergyFull() {
    // Asked again because OnInit may have got null.
    if (!_configPlayerEnergy) _configPlayerEnergy = ConfigPlayerEnergy::Instance();
    // Without configuration there is nothing to fill up.
    if (!_configPlayerEnergy) return true;
    return GetEnergy() >= _configPlayerEnergy->maxEnergy;
}

void PlayerEnergyMgr::OnExitSave() {
    if (SavePlayerEnergy* record = Record()) record->offlineTimeStamp = TimeStampTool::GetTimeStampSecond();
}

SavePlayerEnergy* PlayerEnergyMgr::Record() const {
    return _saveOwner ? _savePlayerEnergy : nullptr;
}

void PlayerEnergyMgr::onUpdate() {
    OnUpdateEnergyRecoverTimer();
}

void PlayerEnergyMgr::OnUpdateEnergyRecoverTimer() {
    if (!_updateTimer) return;
    SavePlayerEnergy* record = Record();
    if (!record) return;
    float& timer = record->saveTimer;
    if (record->energy < _configPlayerEnergy->maxEnergy) {
        // Real time: recovery goes on while the game is paused by the time scale.
        timer += engine().time().unscaledDeltaTime();
        // At most one unit per frame. A debt is worked off first: with an interval of 300, a timer
        // at -60 needs 360 seconds.
        if (timer >= static_cast<float>(_configPlayerEnergy->recoveryInterval)) {
            AddEnergy(1);
            timer = 0;
        }
    } else if (timer != 0) {
        // Nothing is saved up at the maximum, so the first unit spent waits a full interval.
        timer = 0;
    }
}

void PlayerEnergyMgr::OfflineAddEnergy() {
    if (!_configPlayerEnergy->offlineSupport) return;
    const std::int64_t now = TimeStampTool::GetTimeStampSecond();
    const std::int64_t stamp = _savePlayerEnergy->offlineTimeStamp;
    engine::log::info("现在时间戳：{0}，离线时间戳：{1}，倒计时记录：{2}", now, stamp,
                      _savePlayerEnergy->saveTimer);
    // With an interval of 600 and a timer of 200, 1500 seconds away make 1700, or 2.83 units, and
    // 2 are added. After 100 seconds the sum of 300 is half a unit and becomes the new timer. A
    // clock 1000 seconds behind the stamp gives -800, kept as debt.
    const float elapsed = _savePlayerEnergy->saveTimer + static_cast<float>(saturatingDifference(now, stamp));
    const float units = elapsed / static_cast<float>(_configPlayerEnergy->recoveryInterval);
    engine::log::info("离线秒数：{0}，离线小时数：{1}", elapsed, units);
    if (units >= 1)
        AddEnergy(wholeUnits(units));
    else
        _savePlayerEnergy->saveTimer = elapsed;
}

} // namespace PkTools
