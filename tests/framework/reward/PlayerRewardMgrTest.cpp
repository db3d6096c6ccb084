/*
 * Checks whether a daily reward may be claimed at a given local time, and how a claim, a refresh
 * or a damaged record changes the answer. The answer combines the configured release hour and
 * maximum with the saved date and count under the same name, so a name needs both sides. Asking is
 * not a pure query: a claim from another day, or a date that cannot be parsed, sets the saved
 * count back to 0. Dates are stored as text in the form of the device locale, which ties claiming
 * and asking to the same locale.
 */
#include "framework/reward/PlayerRewardMgr.h"
#include "engine/log/LogCapture.h"
#include "framework/core/ConstKey.h"
#include "framework/save/SaveMgr.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;
using Result = PlayerRewardMgr::GetDailyRewardResult;

namespace {

class PlayerRewardMgrTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Written before SaveMgr is first used, because a new record takes its reward entries from
        // this configuration.
        writeConfig("ConfigPlayerReward", R"({"dailyRewardsList": [
            {"rewardName": "daily", "refreshTime": 8, "maxCount": 1},
            {"rewardName": "twice", "refreshTime": 8, "maxCount": 2},
            {"rewardName": "midnight", "refreshTime": 0, "maxCount": 1}]})");
    }
    // Dereferences without a check: GetSaveDailyReward gives null for a name without a saved
    // entry, so use this just for names that have one.
    SavePlayerDailyReward& entry(const char* name) { return *SaveMgr::Instance()->GetSaveDailyReward(name); }
    Result ask(const char* name) { return PlayerRewardMgr::Instance().CanGetDailyReward(name); }
};

TEST_F(PlayerRewardMgrTest, ClaimsAreCountedPerDayFromTheReleaseHour) {
    struct Case {
        const char* what;
        const char* reward;
        const char* lastClaim; // zh-CN general form, "" for never
        std::int32_t count;
        DateTime now;
        Result result;
        // Asking may rewrite the count, so it is checked along with the answer.
        std::int32_t countAfter;
    };
    // The release hour comes first: at 7:00, with release at 8, the answer is NotGetTime and
    // yesterday's count stays. After release, a claim from another date resets the count to 0. A
    // claim made today after release counts against the maximum, so 1 of 1 at 9:00 gives GotAll,
    // while 2 of 2 at 7:30 gives CanGet and leaves the 2 in place. The claim of a year earlier has
    // the same month and day, so the year must take part in the comparison.
    const Case cases[] = {
        {"before today's release hour",
         "daily",
         "2024/3/4 23:00:00",
         1,
         {2024, 3, 5, 7, 0, 0},
         Result::NotGetTime,
         1},
        {"a claim of yesterday is reset",
         "daily",
         "2024/3/4 23:00:00",
         1,
         {2024, 3, 5, 9, 0, 0},
         Result::CanGet,
         0},
        {"claimed today after release",
         "daily",
         "2024/3/5 9:00:00",
         1,
         {2024, 3, 5, 10, 0, 0},
         Result::GotAll,
         1},
        {"claims before release do not use it up",
         "twice",
         "2024/3/5 7:30:00",
         2,
         {2024, 3, 5, 9, 0, 0},
         Result::CanGet,
         2},
        {"one more after release", "twice", "2024/3/5 9:00:00", 3, {2024, 3, 5, 9, 30, 0}, Result::GotAll, 3},
        {"below the maximum", "twice", "2024/3/5 9:00:00", 1, {2024, 3, 5, 9, 30, 0}, Result::CanGet, 1},
        {"never claimed", "daily", "", 0, {2024, 3, 5, 9, 0, 0}, Result::CanGet, 0},
        {"hour 0 holds until midnight",
         "midnight",
         "2024/3/5 0:10:00",
         1,
         {2024, 3, 5, 23, 59, 59},
         Result::GotAll,
         1},
        {"hour 0 after midnight",
         "midnight",
         "2024/3/5 0:10:00",
         1,
         {2024, 3, 6, 0, 0, 0},
         Result::CanGet,
         0},
        {"a year later on the same day",
         "daily",
         "2023/3/5 9:00:00",
         1,
         {2024, 3, 5, 10, 0, 0},
         Result::CanGet,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartEngine();
        entry(c.reward).getRewardDate = c.lastClaim;
        entry(c.reward).getRewardCount = c.count;
        clock.setLocal(c.now);
        EXPECT_EQ(ask(c.reward), c.result);
        EXPECT_EQ(entry(c.reward).getRewardCount, c.countAfter);
    }
}

TEST_F(PlayerRewardMgrTest, AskClaimAskInTheDeviceLocale) {
    clock.setLocale(engine::DateLocale::EnUS);
    clock.setLocal({2024, 3, 5, 9, 0, 0});
    EXPECT_EQ(ask("daily"), Result::CanGet);
    // The claim writes its date in the en-US form, and the next question parses it under the same
    // locale; with 1 of 1 used, that question gives GotAll.
    PlayerRewardMgr::Instance().GetDailyReward("daily");
    EXPECT_EQ(entry("daily").getRewardDate, "3/5/2024 9:00:00 AM");
    EXPECT_EQ(entry("daily").getRewardCount, 1);
    clock.setLocal({2024, 3, 5, 10, 0, 0});
    EXPECT_EQ(ask("daily"), Result::GotAll);
    // A refresh makes the reward claimable again on the same day, without waiting for the next
    // release.
    PlayerRewardMgr::Instance().RefreshDailyReward("daily");
    EXPECT_EQ(ask("daily"), Result::CanGet);
}

TEST_F(PlayerRewardMgrTest, ADateThatNoLongerParsesIsNotAClaimOfToday) {
    // If this text could be parsed, the 9:00 claim would use up the single claim of the day and
    // the answer at 10:00 would be GotAll. Year-first order does not fit the en-US form, so the
    // claim is dropped and the count reset.
    entry("daily").getRewardDate = "2024/3/5 9:00:00";
    entry("daily").getRewardCount = 1;
    clock.setLocale(engine::DateLocale::EnUS); // the device locale changed since the claim
    clock.setLocal({2024, 3, 5, 10, 0, 0});
    const LogCapture capture;
    EXPECT_EQ(ask("daily"), Result::CanGet);
    EXPECT_EQ(entry("daily").getRewardCount, 0);
    EXPECT_EQ(
        capture.count(Level::Error,
                      "Daily reward \"daily\": stored date \"2024/3/5 9:00:00\" does not parse, taken as not "
                      "claimed today"),
        1u);
}

TEST_F(PlayerRewardMgrTest, ANameWithoutSavedEntryOrConfigurationIsAnError) {
    // A reward configured after the save was first written has no saved entry.
    prefs.setString(ConstKey::KeyGameSave,
                    R"({"savePlayerReward":{"saveDailyRewardsList":[{"rewardName":"daily"}]}})");
    clock.setLocal({2024, 3, 5, 9, 0, 0});
    const LogCapture capture;
    // The name "twice" is configured but has no saved entry, "unknown" has neither; both must end
    // in the same error.
    for (const char* name : {"twice", "unknown"})
        EXPECT_EQ(ask(name), Result::Error) << name;
    // Counted before the claim and refresh below, so the number covers just the two questions.
    EXPECT_EQ(capture.count(Level::Error, "存档数据或者配置为null"), 2u);
    // Claiming or refreshing an unknown name must simply return. The stored "daily" entry has no
    // date, which counts as never claimed, so it can still be had afterwards.
    PlayerRewardMgr::Instance().GetDailyReward("unknown");
    PlayerRewardMgr::Instance().RefreshDailyReward("unknown");
    EXPECT_EQ(ask("daily"), Result::CanGet);
}

TEST_F(PlayerRewardMgrTest, WithoutTheConfigurationEveryNameIsAnError) {
    removeConfig("ConfigPlayerReward");
    clock.setLocal({2024, 3, 5, 9, 0, 0});
    // Asked of SaveMgr directly, since entry() would dereference this null. Without configured
    // rewards a new record gets no entry for the name.
    EXPECT_EQ(SaveMgr::Instance()->GetSaveDailyReward("daily"), nullptr);
    EXPECT_EQ(ask("daily"), Result::Error);
    PlayerRewardMgr::Instance().GetDailyReward("daily");
}

} // namespace
