/*
 * Checks when the save manager loads, creates, changes and writes the game record. The first call
 * to SaveMgr::Instance() reads the store, so a test has to plant its text or configuration before
 * that. Changes then stay in the live record until Save, a pause or a quit writes them, and the
 * energy record is stamped with the current time just before. Text that cannot be fully read is
 * copied to a second key, so that the next write does not destroy it.
 */
#include "framework/save/SaveMgr.h"
#include "engine/log/LogCapture.h"
#include "framework/core/ConstKey.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveGameJson.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

class SaveMgrTest : public pktest::FrameworkFixture {
protected:
    // Two bare reward names are enough here: a new record should get one entry for each, while a
    // stored record should get none added.
    void SetUp() override {
        FrameworkFixture::SetUp();
        writeConfig("ConfigPlayerReward",
                    R"({"dailyRewardsList": [{"rewardName": "a"}, {"rewardName": "b"}]})");
    }
    // The stored text as the game would find it at the next start.
    SaveGameData stored() const { return *SaveGameJson::Read(storedSave()).data; }
};

TEST_F(SaveMgrTest, FirstLaunchWritesNothingUntilQuitAndThenTheWholeRecordStampedAtQuitTime) {
    ASSERT_NE(SaveMgr::Instance(), nullptr);
    frame();
    EXPECT_EQ(storedSave(), "");
    // Moves the clock after loading, so a stamp taken at load time would differ from the expected
    // one by an hour.
    setNow(pktest::kStartSeconds + 3600);
    stopEngine();
    EXPECT_EQ(storedSave(), R"({"watchRewardADCount":0,"savePlayerReward":{"saveDailyRewardsList":[)"
                            R"({"rewardName":"a","getRewardDate":"","getRewardCount":0},)"
                            R"({"rewardName":"b","getRewardDate":"","getRewardCount":0}]},)"
                            R"("savePlayerEnergy":{"energy":6,"saveTimer":0.0,"offlineTimeStamp":)" +
                                std::to_string(pktest::kStartSeconds + 3600) + "}}");
    EXPECT_TRUE(std::filesystem::exists(prefs.file())) << "the store is asked to write itself to disk";
}

TEST_F(SaveMgrTest, QuittingBeforeTheEnergyManagerWasUsedMakesItToStampTheTime) {
    ASSERT_NE(SaveMgr::Instance(), nullptr);
    EXPECT_EQ(world().find("PlayerEnergyMgr"), nullptr);
    // Nothing here has asked for the energy manager, yet the stamp depends on it, so quitting has
    // to create it. With an old stamp left in the record, the next start would count this session
    // as closed time.
    engine->shutdown();
    EXPECT_EQ(stored().savePlayerEnergy->offlineTimeStamp, pktest::kStartSeconds);
}

TEST_F(SaveMgrTest, GoingToTheBackgroundWritesTheRecordResumingDoesNot) {
    SaveMgr::Instance()->AddRewardAdCount();
    // The argument tells whether the game is being paused: false is the return to the foreground,
    // which must leave the store untouched even with a change pending.
    engine->pause(false);
    EXPECT_EQ(storedSave(), "");
    setNow(pktest::kStartSeconds + 9);
    engine->pause(true);
    EXPECT_EQ(stored().watchRewardADCount, 1);
    EXPECT_EQ(stored().savePlayerEnergy->offlineTimeStamp, pktest::kStartSeconds + 9);
}

TEST_F(SaveMgrTest, ServicesInstalledAgainForTheSameEngineKeepTheManagers) {
    SaveMgr* save = SaveMgr::Instance();
    // Installing the same services must not drop the existing managers. The quit below proves that
    // the kept one is still connected, as it still writes its record.
    Services::Install(Services::Current());
    EXPECT_EQ(SaveMgr::Instance(), save);
    stopEngine();
    EXPECT_NE(storedSave(), "");
}

TEST_F(SaveMgrTest, SaveStampsTheOfflineTimeBeforeWriting) {
    // This first save leaves a stamp at the start time; the second one must replace it rather than
    // keep it.
    SaveMgr::Instance()->Save();
    setNow(pktest::kStartSeconds + 42);
    SaveMgr::Instance()->Save();
    EXPECT_EQ(stored().savePlayerEnergy->offlineTimeStamp, pktest::kStartSeconds + 42);
}

TEST_F(SaveMgrTest, AStoredRecordIsReadByNameAndAbsentMembersStayZero) {
    prefs.setString(ConstKey::KeyGameSave, R"({"watchRewardADCount":3})");
    SaveMgr& save = *SaveMgr::Instance();
    EXPECT_EQ(save.GetRewardAdCount(), 3);
    ASSERT_NE(save.GetSavePlayerEnergy(), nullptr);
    // The energy manager is deliberately not touched here: it would count the closed time from the
    // zero stamp and change the record before the comparison.
    EXPECT_EQ(*save.GetSavePlayerEnergy(), SavePlayerEnergy()) << "not the configured start energy";
    EXPECT_EQ(save.GetSaveDailyReward("a"), nullptr) << "no entries are made for a stored record";
}

TEST_F(SaveMgrTest, UnreadableTextStartsANewRecordAndIsKeptAside) {
    // Cut off in the middle of a member, so it is no JSON object at all. Even the 7 that stands
    // complete in the text is not rescued, and the record starts from the configuration, with 6
    // energy and an entry for each reward.
    const std::string broken = R"({"watchRewardADCount":7,"savePlayerEnergy":{"energy":)";
    prefs.setString(ConstKey::KeyGameSave, broken);
    const LogCapture capture;
    SaveMgr& save = *SaveMgr::Instance();
    EXPECT_EQ(save.GetRewardAdCount(), 0);
    EXPECT_EQ(save.GetSavePlayerEnergy()->energy, 6);
    EXPECT_NE(save.GetSaveDailyReward("b"), nullptr);
    EXPECT_TRUE(
        capture.contains(Level::Error, "PkToolsPlayerPrefSave unreadable: starting from a new record"));
    // Quitting overwrites the save key with the new record; the broken text must survive that
    // under its own key.
    stopEngine();
    EXPECT_EQ(prefs.getString(ConstKey::KeyGameSaveUnreadable), broken);
    EXPECT_EQ(stored().watchRewardADCount, 0);
}

TEST_F(SaveMgrTest, MembersOfTheWrongKindKeepACopyOfTheText) {
    const std::string odd = R"({"watchRewardADCount":"many","savePlayerEnergy":{"energy":2}})";
    prefs.setString(ConstKey::KeyGameSave, odd);
    const LogCapture capture;
    SaveMgr& save = *SaveMgr::Instance();
    EXPECT_EQ(save.GetRewardAdCount(), 0);
    EXPECT_EQ(save.GetSavePlayerEnergy()->energy, 2);
    // The copy exists before any save has run, so it is made at load time. It is needed although
    // the record was usable, because the next write would replace "many" with 0.
    EXPECT_EQ(prefs.getString(ConstKey::KeyGameSaveUnreadable), odd);
    EXPECT_GE(capture.lines().size(), 2u);
}

TEST_F(SaveMgrTest, WithoutEnergyConfigurationANewRecordHasNoEnergyAndStillSaves) {
    removeConfig("ConfigPlayerEnergy");
    SaveMgr& save = *SaveMgr::Instance();
    EXPECT_EQ(save.GetSavePlayerEnergy(), nullptr);
    EXPECT_EQ(PlayerEnergyMgr::Instance()->GetEnergy(), 0);
    stopEngine();
    // In memory the energy member is null, but it is written as a zero record, so the next start
    // finds an ordinary stored record.
    EXPECT_EQ(stored().savePlayerEnergy->energy, 0);
    EXPECT_EQ(stored().savePlayerReward->saveDailyRewardsList.size(), 2u);
}

TEST_F(SaveMgrTest, ARemovedDuplicateNeverWrites) {
    // Both objects carry a SaveMgr, and the frame below removes the second. If its removal saved
    // like a quit does, its own record would land in the store, hence the checks for the save
    // message and for an empty store.
    writeAsset("scenes/Two", R"({"objects": [{"name": "A", "components": [{"type": "SaveMgr"}]},
                                             {"name": "B", "components": [{"type": "SaveMgr"}]}]})");
    engine->scenes().setBuildList({"scenes/Two"});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    const LogCapture capture;
    frame();
    EXPECT_EQ(world().find("B"), nullptr);
    EXPECT_EQ(capture.count(Level::Info, "保存PlayerPref存档"), 0u);
    EXPECT_EQ(storedSave(), "");
}

TEST_F(SaveMgrTest, RewardAdCountAndDailyClaimsChangeTheLiveRecord) {
    SaveMgr& save = *SaveMgr::Instance();
    save.AddRewardAdCount();
    save.GetDailyReward("b");
    // No entry has this name, so the claim must change nothing and must not add one.
    save.GetDailyReward("absent");
    EXPECT_EQ(save.GetGameSave().watchRewardADCount, 1);
    EXPECT_EQ(save.GetSaveDailyReward("b")->getRewardCount, 1);
    EXPECT_EQ(save.GetSaveDailyReward("b")->getRewardDate, "2024/3/5 16:07:09");
    // The JSON is made from the live record, so it already holds the count and the claim although
    // nothing has been saved.
    EXPECT_EQ(SaveGameJson::Read(save.GetGameSaveJson()).data, save.GetGameSave());
}

} // namespace
