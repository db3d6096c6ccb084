/*
 * Pins down how stored energy is brought up to date at start-up, how it recovers while frames run,
 * how additions are clamped and announced, and what is written at quit. A test first sets
 * configuration, clock and stored record, then makes its first call to energy(), which creates the
 * manager and applies the closed time; set later, they would miss that step. After that, frame()
 * drives the recovery timer, and the checks read the live record, the collected events or the
 * stored text. Expected values rest on a maximum of 6 and an interval of 300 s unless a test
 * writes its own configuration.
 */
#include "framework/energy/PlayerEnergyMgr.h"
#include "engine/log/LogCapture.h"
#include "framework/core/ConstKey.h"
#include "framework/energy/EnergyChangeEvent.h"
#include "framework/save/SaveGameJson.h"
#include "framework/save/SaveMgr.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

class PlayerEnergyMgrTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Events of one test collect in a single list that restarting the engine does not empty,
        // so a test with several rows has to clear it itself.
        bus.subscribe<EnergyChangeEvent>(
            engine::EventBus::noOwner, [this](const EnergyChangeEvent& e) { announced.push_back(e.value); });
    }
    // A stored record as a previous session would have left it.
    void storeEnergy(std::int32_t energy, float saveTimer, std::int64_t stamp) {
        SaveGameData data;
        data.savePlayerEnergy->energy = energy;
        data.savePlayerEnergy->saveTimer = saveTimer;
        data.savePlayerEnergy->offlineTimeStamp = stamp;
        prefs.setString(ConstKey::KeyGameSave, SaveGameJson::Write(data));
    }
    PlayerEnergyMgr& energy() { return *PlayerEnergyMgr::Instance(); }
    const SavePlayerEnergy& record() { return *SaveMgr::Instance()->GetSavePlayerEnergy(); }
    // Runs whole frames until at least the given time has passed: 699 s in steps of 3 is 233
    // frames, while 10 s in steps of 3 would be 4 frames, or 12 s.
    void runFor(float seconds, float step = 1) {
        for (float t = 0; t < seconds; t += step)
            frame(step);
    }

    std::vector<std::int32_t> announced;
};

TEST_F(PlayerEnergyMgrTest, OfflineRecoveryCountsTheTimeSinceTheLastQuit) {
    struct Case {
        const char* name;
        std::int32_t energy;
        float saveTimer;
        std::int64_t secondsAway; // negative: the clock was set back
        std::int32_t energyAfter;
        float saveTimerAfter;
    };
    // The timer and the time away are added before dividing by the interval: 100 + 1000 = 1100 s
    // holds three intervals of 300 s, so 2 becomes 5. When units come back, the timer stays at its
    // stored value and the remaining 200 s are not kept; when none does, it takes the sum, 100 +
    // 150 = 250.
    const Case cases[] = {
        {"1100 s: three units, the timer keeps its value", 2, 100, 1000, 5, 100},
        {"units are clamped at the maximum", 4, 100, 1000, 6, 100},
        {"150 s: no unit, the timer carries the time", 2, 100, 150, 2, 250},
        {"clock set back: a negative timer", 2, 100, -500, 2, -400},
        {"exactly one interval", 0, 0, 300, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartEngine();
        storeEnergy(c.energy, c.saveTimer, pktest::kStartSeconds - c.secondsAway);
        EXPECT_EQ(energy().GetEnergy(), c.energyAfter);
        EXPECT_FLOAT_EQ(record().saveTimer, c.saveTimerAfter);
    }
}

TEST_F(PlayerEnergyMgrTest, FirstLaunchStartsFullFromTheTimeSince1970) {
    // With no stored stamp the closed time reaches back to 1970, so the configured start of 2
    // units is topped up to 6 at first use and the full-energy message is logged.
    writeConfig("ConfigPlayerEnergy", R"({"maxEnergy": 6, "initEnergy": 2, "recoveryInterval": 300})");
    const LogCapture capture;
    EXPECT_EQ(energy().GetEnergy(), 6);
    EXPECT_TRUE(capture.contains(Level::Info, "体力满了"));
}

TEST_F(PlayerEnergyMgrTest, WithoutOfflineSupportClosedTimeDoesNotCount) {
    writeConfig("ConfigPlayerEnergy",
                R"({"maxEnergy": 6, "recoveryInterval": 300, "offlineSupport": false})");
    // 100 + 5000 s would be 17 intervals, enough to fill the energy; both values staying put shows
    // that the time away is left out of the sum.
    storeEnergy(1, 100, pktest::kStartSeconds - 5000);
    EXPECT_EQ(energy().GetEnergy(), 1);
    EXPECT_FLOAT_EQ(record().saveTimer, 100);
}

TEST_F(PlayerEnergyMgrTest, AHugeOfflineUnitCountIsClampedNotWrapped) {
    // Year 2100 with a one-second interval: more units than 32 bits hold.
    writeConfig("ConfigPlayerEnergy", R"({"maxEnergy": 6, "recoveryInterval": 1})");
    // 4102444800 units forced into a signed 32-bit integer would become -192522496, and the energy
    // would drop instead of filling up.
    setNow(4102444800);
    storeEnergy(5, 0, 0);
    EXPECT_EQ(energy().GetEnergy(), 6);
    // However many units come back at start-up, they are announced as one change.
    EXPECT_EQ(announced, std::vector<std::int32_t>{6});
}

TEST_F(PlayerEnergyMgrTest, AHostileStampDoesNotOverflowTheDifference) {
    // Now minus the smallest 64-bit value lies beyond the largest one, and signed overflow is
    // undefined in C++, so a plain subtraction will not do. The stamp has to count as a very long
    // absence.
    storeEnergy(1, 0, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(energy().GetEnergy(), 6);
    restartEngine();
    // A stamp no clock gives counts as no time away, not as a debt no one could pay off.
    storeEnergy(1, 0, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(energy().GetEnergy(), 1);
    EXPECT_EQ(record().saveTimer, 0);
}

TEST_F(PlayerEnergyMgrTest, AddEnergyClampsAtTheMaximumAndAnnouncesEveryChange) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::int32_t start;
        std::int32_t value;
        std::int32_t after;
        std::vector<std::int32_t> announced;
        Lines lines;
    };
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    // Spending is refused once the energy is at or below zero, yet from 2 a cost of 3 goes through
    // and leaves -1. The sum 5 + 2147483647 does not fit 32 bits and must still end at 6. The
    // full-energy line comes before the line with the new value, and an addition that changes
    // nothing is neither logged nor announced.
    const Case cases[] = {
        {2, -3, -1, {-1}, {"体力:-1"}},
        {4, 5, 6, {6}, {"体力满了", "体力:6"}},
        {5, 1, 6, {6}, {"体力满了", "体力:6"}},
        {6, 0, 6, {}, {}},
        {0, -1, 0, {}, {"体力不足"}},
        {-1, -1, -1, {}, {"体力不足"}},
        {5, big, 6, {6}, {"体力满了", "体力:6"}},
        {-big, big, 0, {0}, {"体力:0"}},
        {1, -big, 1 - big, {1 - big}, {"体力:" + std::to_string(1 - big)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.value));
        restartEngine();
        storeEnergy(0, 0, pktest::kStartSeconds);
        PlayerEnergyMgr& mgr = energy();
        // Values a load would bring into range are set on the live record.
        SaveMgr::Instance()->GetSavePlayerEnergy()->energy = c.start;
        // Drops the events of earlier rows. The log capture starts after start-up for the same
        // reason: both lists are compared whole, so one stray entry would fail the row.
        announced.clear();
        const LogCapture capture;
        mgr.AddEnergy(c.value);
        EXPECT_EQ(mgr.GetEnergy(), c.after);
        EXPECT_EQ(announced, c.announced);
        Lines written;
        for (const auto& line : capture.lines())
            written.push_back(line.text);
        EXPECT_EQ(written, c.lines);
    }
}

TEST_F(PlayerEnergyMgrTest, RecoveryRunsOnRealTimeAlsoWhileTheGameIsPaused) {
    storeEnergy(2, 100, pktest::kStartSeconds - 150); // timer 250 after start-up
    energy();
    engine->time().setTimeScale(0);
    // With the time scale at 0 the timer must run on unscaled time: 250 + 49 = 299 s is one second
    // short of the interval, and the next frame completes it.
    runFor(49);
    EXPECT_EQ(energy().GetEnergy(), 2);
    frame(1);
    EXPECT_EQ(energy().GetEnergy(), 3) << "the first unit comes back 50 s later";
    EXPECT_FLOAT_EQ(record().saveTimer, 0);
}

TEST_F(PlayerEnergyMgrTest, TheExcessOfALongFrameIsDropped) {
    storeEnergy(2, 0, pktest::kStartSeconds);
    energy();
    frame(299);
    // 299 + 2 = 301 s passes the interval by one second, and the timer restarts at 0, not at 1.
    frame(2);
    EXPECT_EQ(energy().GetEnergy(), 3);
    EXPECT_FLOAT_EQ(record().saveTimer, 0);
    frame(1000);
    EXPECT_EQ(energy().GetEnergy(), 4) << "one unit per frame at most";
}

TEST_F(PlayerEnergyMgrTest, AtTheMaximumTheTimerIsClearedInTheNextFrame) {
    storeEnergy(6, 120, pktest::kStartSeconds);
    energy();
    // Loading leaves the timer alone even at full energy; it is the frame update that clears it.
    EXPECT_FLOAT_EQ(record().saveTimer, 120);
    frame();
    EXPECT_FLOAT_EQ(record().saveTimer, 0);
    EXPECT_TRUE(energy().IsEnergyFull());
    energy().AddEnergy(-1);
    EXPECT_FALSE(energy().IsEnergyFull());
    EXPECT_TRUE(energy().IsCanPlay());
}

TEST_F(PlayerEnergyMgrTest, ANegativeTimerIsMadeUpByRunningTimeFirst) {
    storeEnergy(2, 100, pktest::kStartSeconds + 500); // timer -400
    energy();
    // From -400 the timer needs 700 s to reach 300: 233 frames of 3 s bring it to 299, and one
    // more to 302.
    runFor(699, 3);
    EXPECT_EQ(energy().GetEnergy(), 2);
    runFor(3, 3);
    EXPECT_EQ(energy().GetEnergy(), 3);
}

TEST_F(PlayerEnergyMgrTest, ARemovedSaveManagerLeavesTheEnergyManagerInert) {
    storeEnergy(2, 0, pktest::kStartSeconds);
    energy();
    world().destroyImmediate(SaveMgr::Instance()->gameObject());
    // The energy lives in the record that SaveMgr holds, so without it the manager reports 0
    // rather than the stored 2. The 400 s frame is longer than an interval, so a recovery that
    // still ran would show up as an event.
    frame(400);
    energy().AddEnergy(1);
    energy().OnExitSave();
    EXPECT_EQ(energy().GetEnergy(), 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(PlayerEnergyMgrTest, QuitStoresThePartialIntervalAndTheQuitTime) {
    storeEnergy(2, 0, pktest::kStartSeconds);
    energy();
    runFor(40, 2);
    // Frames fill the timer and setNow moves the wall clock; the two are set separately, so each
    // stored value can be traced to its own source.
    setNow(pktest::kStartSeconds + 40);
    stopEngine();
    const auto stored = SaveGameJson::Read(storedSave());
    EXPECT_FLOAT_EQ(stored.data->savePlayerEnergy->saveTimer, 40);
    EXPECT_EQ(stored.data->savePlayerEnergy->offlineTimeStamp, pktest::kStartSeconds + 40);
}

} // namespace
