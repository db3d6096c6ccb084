/*
 * Checks how the ads, SDK, energy and reward settings are read from JSON, both as shipped and with
 * missing, malformed or extreme content. Instance() reads its asset on first use and keeps it for
 * the session, so a test writes the file before asking and restarts the engine to have it read
 * again. A missing file gives null without an error, broken fields are logged and replaced by
 * usable values, and a file that is no JSON object gives null and an error. LogCapture supplies
 * the lines from which errors are counted.
 */
#include "engine/log/LogCapture.h"
#include "framework/core/ConfigAds.h"
#include "framework/core/ConfigPellamPkSdk.h"
#include "framework/core/ConfigPlayerEnergy.h"
#include "framework/core/ConfigPlayerReward.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

class ConfigTest : public pktest::FrameworkFixture {
protected:
    // Adds 1 for each line of level Error; lines of other levels do not count as a complaint.
    std::size_t errorLines(const LogCapture& capture) {
        std::size_t n = 0;
        for (const auto& line : capture.lines())
            n += line.level == Level::Error;
        return n;
    }
};

// The files a release ships, read from the source tree.
class ShippedConfigTest : public ConfigTest {
protected:
    // The copies are made after the base set-up, which prepares the scratch folder, and before a
    // test asks for an Instance. overwrite_existing lets them replace files of the same name that
    // are already there.
    void SetUp() override {
        ConfigTest::SetUp();
        for (const char* name :
             {"ConfigAds", "ConfigPellamPkSdk", "ConfigPlayerEnergy", "ConfigPlayerReward"})
            std::filesystem::copy_file(shipped(name),
                                       scratch.path() / "assets" / "config" / (std::string(name) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static std::filesystem::path shipped(const std::string& name) {
        return std::filesystem::path(EGGCLIMB_SOURCE_ASSETS) / "config" / (name + ".json");
    }
    // Parses the source file directly, past the config classes, so that keys such as "labels" and
    // "headings" can be inspected. If the file cannot be opened, parse throws and the test fails.
    static nlohmann::json read(const std::string& name) {
        return nlohmann::json::parse(std::ifstream(shipped(name)));
    }
};

TEST_F(ShippedConfigTest, ReleaseValuesLoadWithoutAComplaint) {
    const LogCapture capture;
    const ConfigPlayerEnergy* energy = ConfigPlayerEnergy::Instance();
    const ConfigAds* ads = ConfigAds::Instance();
    const ConfigPellamPkSdk* sdk = ConfigPellamPkSdk::Instance();
    const ConfigPlayerReward* reward = ConfigPlayerReward::Instance();
    // Fatal, because all four pointers are dereferenced below.
    ASSERT_TRUE(energy && ads && sdk && reward);
    EXPECT_EQ(energy->maxEnergy, 6) << "the gauge shows six units";
    EXPECT_EQ(energy->initEnergy, 6);
    // Only a floor is fixed, so the interval can be tuned without touching the test: 60 passes, 59
    // fails.
    EXPECT_GE(energy->recoveryInterval, 60);
    EXPECT_TRUE(energy->offlineSupport);
    EXPECT_TRUE(ads->rewardAd);
    EXPECT_FALSE(ads->onlyRewardAd);
    EXPECT_TRUE(sdk->handleExit);
    EXPECT_FALSE(reward->dailyRewardsList.empty());
    // Checked last, so that it covers the loading of all four assets.
    EXPECT_EQ(errorLines(capture), 0u);
}

TEST_F(ShippedConfigTest, FilesCarryTheLabelsAndHeadingsOfTheirFields) {
    struct Case {
        const char* name;
        const std::map<std::string, CustomLabelAttribute>& labels;
        const std::map<std::string, std::string>& headings;
    };
    // The reward file needs two types: its labels describe the fields of a list entry, its
    // headings those of the object that owns the list.
    const Case cases[] = {
        {"ConfigAds", ConfigAds::Labels(), ConfigAds::Headings()},
        {"ConfigPellamPkSdk", ConfigPellamPkSdk::Labels(), ConfigPellamPkSdk::Headings()},
        {"ConfigPlayerEnergy", ConfigPlayerEnergy::Labels(), ConfigPlayerEnergy::Headings()},
        {"ConfigPlayerReward", ConfigPlayerDailyReward::Labels(), ConfigPlayerReward::Headings()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json file = read(c.name);
        using Texts = std::map<std::string, std::string>;
        Texts labels;
        // The file stores plain text for each label, so the attributes are reduced to their names
        // before the maps are compared.
        for (const auto& [field, label] : c.labels)
            labels[field] = label.name;
        // An absent key counts as an empty map. A file without "headings" therefore matches a type
        // that has none and fails for a type that has some.
        const auto texts = [&](const char* key) {
            return file.value(key, nlohmann::json::object()).get<Texts>();
        };
        // Whole maps are compared, so a label left in the file after its field was removed fails
        // just like a missing one.
        EXPECT_EQ(texts("labels"), labels);
        EXPECT_EQ(texts("headings"), c.headings);
    }
}

TEST_F(ConfigTest, FieldsLeftOutKeepTheDefaults) {
    writeConfig("ConfigAds", "{}");
    writeConfig("ConfigPellamPkSdk", "{}");
    writeConfig("ConfigPlayerEnergy", R"({"recoveryInterval": 5})");
    // The single empty entry is needed to see the defaults of an entry, since an empty list would
    // have nothing to look at.
    writeConfig("ConfigPlayerReward", R"({"dailyRewardsList": [{}]})");
    const ConfigAds& ads = *ConfigAds::Instance();
    EXPECT_FALSE(ads.openBannerAd);
    EXPECT_FALSE(ads.bannerRefresh);
    EXPECT_FLOAT_EQ(ads.refreshTime, 30);
    EXPECT_FALSE(ads.openInsertAd);
    EXPECT_FALSE(ads.openInsertAdCd);
    EXPECT_FLOAT_EQ(ads.coolTimeInsertAd, 40);
    EXPECT_TRUE(ads.rewardAd);
    EXPECT_FALSE(ads.onlyRewardAd);
    EXPECT_TRUE(ads.openRewardAdCount);
    EXPECT_TRUE(ConfigPellamPkSdk::Instance()->handleExit);
    const ConfigPlayerEnergy& energy = *ConfigPlayerEnergy::Instance();
    EXPECT_EQ(energy.maxEnergy, 0);
    EXPECT_EQ(energy.initEnergy, 0);
    EXPECT_TRUE(energy.offlineSupport);
    const ConfigPlayerDailyReward& daily = ConfigPlayerReward::Instance()->dailyRewardsList.at(0);
    EXPECT_EQ(daily.rewardName, "");
    EXPECT_EQ(daily.refreshTime, 0);
    EXPECT_EQ(daily.maxCount, 1);
}

TEST_F(ConfigTest, AMissingAssetIsNothingEachTimeWithoutAnErrorUntilItAppears) {
    // Removed before the first request, because an asset that is already loaded would still be
    // returned.
    removeConfig("ConfigAds");
    const LogCapture capture;
    EXPECT_EQ(ConfigAds::Instance(), nullptr);
    // Asked twice because a failed load must not be remembered. The file written below is then
    // picked up in the same session, without a restart.
    EXPECT_EQ(ConfigAds::Instance(), nullptr);
    EXPECT_EQ(errorLines(capture), 0u);
    writeConfig("ConfigAds", R"({"onlyRewardAd": true})");
    ASSERT_NE(ConfigAds::Instance(), nullptr);
    EXPECT_TRUE(ConfigAds::Instance()->onlyRewardAd);
}

TEST_F(ConfigTest, OnceLoadedTheAssetStaysForTheSession) {
    const ConfigAds* first = ConfigAds::Instance();
    // The file changes on disk after the first load. The same pointer and the old value must come
    // back until the engine restarts, and only then does onlyRewardAd read true.
    writeConfig("ConfigAds", R"({"onlyRewardAd": true})");
    EXPECT_TRUE(ConfigAds::Instance() == first);
    EXPECT_FALSE(ConfigAds::Instance()->onlyRewardAd);
    restartEngine();
    EXPECT_TRUE(ConfigAds::Instance()->onlyRewardAd);
}

TEST_F(ConfigTest, HostileValuesGetALineAndASafeValue) {
    struct Case {
        const char* name;
        const char* json;
        bool loads;
    };
    // loads tells a bad field from a bad file. An object with wrong values inside still gives an
    // instance, while an array at the top or text that does not parse gives null.
    const Case cases[] = {
        {"ConfigAds", R"({"refreshTime": "soon", "rewardAd": 1})", true},
        {"ConfigAds", "[1, 2]", false},
        {"ConfigAds", "{not json", false},
        {"ConfigPlayerEnergy", R"({"maxEnergy": 1e12, "recoveryInterval": 0})", true},
        {"ConfigPlayerEnergy", R"({"recoveryInterval": -30})", true},
        {"ConfigPlayerReward", R"({"dailyRewardsList": [7, {"rewardName": "a", "refreshTime": 24}]})", true},
        {"ConfigPlayerReward", R"({"dailyRewardsList": {"rewardName": "a"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Several cases share a config name, so without a restart the second would get the asset
        // loaded for the first.
        restartEngine();
        writeConfig(c.name, c.json);
        const LogCapture capture;
        // The load has to happen here, inside the capture. Any name other than the first two falls
        // through to ConfigPlayerReward, so a case for another config needs its own branch.
        const bool loaded = std::string(c.name) == "ConfigAds" ? ConfigAds::Instance() != nullptr
                            : std::string(c.name) == "ConfigPlayerEnergy"
                                ? ConfigPlayerEnergy::Instance() != nullptr
                                : ConfigPlayerReward::Instance() != nullptr;
        EXPECT_EQ(loaded, c.loads);
        // A minimum and not an exact count, since one file can hold several bad values: the first
        // case has two.
        EXPECT_GE(errorLines(capture), 1u);
    }
}

TEST_F(ConfigTest, OutOfRangeNumbersAreMadeUsable) {
    writeConfig("ConfigAds", R"({"refreshTime": "soon", "rewardAd": 1})");
    writeConfig("ConfigPlayerEnergy", R"({"maxEnergy": 1e12, "recoveryInterval": 0})");
    writeConfig("ConfigPlayerReward", R"({"dailyRewardsList": [7, {"rewardName": "a", "refreshTime": 24},
                                                                 {"rewardName": "b", "refreshTime": -1}]})");
    // Text where a number belongs leaves the default of 30 in place.
    EXPECT_FLOAT_EQ(ConfigAds::Instance()->refreshTime, 30);
    EXPECT_TRUE(ConfigAds::Instance()->rewardAd);
    // 1e12 does not fit a 32-bit int, so the value stops at the largest one, 2147483647, instead
    // of overflowing.
    EXPECT_EQ(ConfigPlayerEnergy::Instance()->maxEnergy, 2147483647);
    // An interval of 0 is replaced by the fallback constant, so code that divides by the interval
    // or counts with it never meets zero.
    EXPECT_EQ(ConfigPlayerEnergy::Instance()->recoveryInterval,
              ConfigPlayerEnergy::kFallbackRecoveryInterval);
    const auto& list = ConfigPlayerReward::Instance()->dailyRewardsList;
    // Three entries go in and the bare 7 is dropped, which moves "a" to index 0 and "b" to index
    // 1.
    ASSERT_EQ(list.size(), 2u) << "the entry that is no object is left out";
    // refreshTime is held between 0 and 23, so 24 becomes 23 and the -1 below becomes 0.
    EXPECT_EQ(list[0].refreshTime, 23);
    EXPECT_EQ(list[1].refreshTime, 0);
}

TEST_F(ConfigTest, DailyRewardLookUpTakesTheFirstExactName) {
    writeConfig("ConfigPlayerReward", R"({"dailyRewardsList": [{"rewardName": "gift", "maxCount": 1},
        {"rewardName": "gift", "maxCount": 2}, {"rewardName": "Coins", "maxCount": 3}]})");
    const ConfigPlayerReward& reward = *ConfigPlayerReward::Instance();
    ASSERT_NE(reward.GetConfigDailyReward("gift"), nullptr);
    // Two entries are called "gift" with maxCount 1 and 2; getting 1 shows that the earlier one
    // wins. Upper and lower case matter, so "coins" does not find "Coins", and no match gives
    // null.
    EXPECT_EQ(reward.GetConfigDailyReward("gift")->maxCount, 1);
    EXPECT_EQ(reward.GetConfigDailyReward("coins"), nullptr);
    EXPECT_EQ(reward.GetConfigDailyReward("absent"), nullptr);
    // The key is a fixed prefix plus rewardName. Renaming a reward therefore changes its key, and
    // entries with the same name share one.
    EXPECT_EQ(reward.GetConfigDailyReward("Coins")->GetPlayerPrefKey(), "ConfigPlayerDailyReward_Coins");
}

TEST_F(ConfigTest, AssetsComeFromTheConfigFolderOnly) {
    // Two files of the same name, one outside the config folder. Only the outer one sets
    // onlyRewardAd, so reading false proves which was used.
    writeAsset("ConfigAds", R"({"onlyRewardAd": true})");
    writeConfig("ConfigAds", "{}");
    EXPECT_FALSE(ConfigAds::Instance()->onlyRewardAd);
    const LogCapture capture;
    // From the config folder this path leads to the outer file, which does exist. The empty result
    // is thus a refusal of the path, and it logs an error where a merely missing asset logs none.
    EXPECT_EQ(ResMgr::Instance().LoadJson("../ConfigAds"), std::nullopt);
    EXPECT_EQ(errorLines(capture), 1u);
}

} // namespace
