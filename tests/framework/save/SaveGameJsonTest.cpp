/*
 * Checks the text form of the save record in both directions, and the rounding of time spans.
 * Write gives one exact line of JSON; Read gives back an optional record plus a list of problems.
 * The two results are separate on purpose: text that is no JSON object gives no record, while an
 * object with some bad members gives a record and problems together. A caller therefore has to
 * look at both, since a record alone does not mean that the whole text was understood.
 */
#include "framework/save/SaveGameJson.h"
#include "framework/save/TimeStampTool.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PkTools;

namespace {

SaveGameData sample() {
    SaveGameData data;
    data.watchRewardADCount = 3;
    data.savePlayerReward->saveDailyRewardsList.resize(2);
    data.savePlayerReward->saveDailyRewardsList[0].rewardName = "daily";
    data.savePlayerReward->saveDailyRewardsList[0].getRewardDate = "2024/3/5 9:00:00";
    data.savePlayerReward->saveDailyRewardsList[0].getRewardCount = 1;
    // The second entry sets just its name, so the written text also shows the defaults of the
    // other fields, and that non-ASCII names are written as they are, not escaped.
    data.savePlayerReward->saveDailyRewardsList[1].rewardName = "日常";
    data.savePlayerEnergy->energy = 4;
    // As a double this float is 0.100000001490116..., so the expected 0.1 shows that the shortest
    // text for a float is written.
    data.savePlayerEnergy->saveTimer = 0.1f;
    data.savePlayerEnergy->offlineTimeStamp = 1709626029;
    return data;
}

TEST(SaveGameJson, WritesOneLineWithTheMembersInTheirFixedOrder) {
    EXPECT_EQ(SaveGameJson::Write(sample()),
              R"({"watchRewardADCount":3,"savePlayerReward":{"saveDailyRewardsList":[)"
              R"({"rewardName":"daily","getRewardDate":"2024/3/5 9:00:00","getRewardCount":1},)"
              R"({"rewardName":"日常","getRewardDate":"","getRewardCount":0}]},)"
              R"("savePlayerEnergy":{"energy":4,"saveTimer":0.1,"offlineTimeStamp":1709626029}})");
}

TEST(SaveGameJson, EmptyMembersAreWrittenAsZeroRecords) {
    // Null members are legal in memory but are not written as null. A record without energy
    // therefore comes back from the store with a zero energy record.
    const SaveGameData fresh(nullptr, nullptr);
    EXPECT_EQ(SaveGameJson::Write(fresh),
              R"({"watchRewardADCount":0,"savePlayerReward":{"saveDailyRewardsList":[]},)"
              R"("savePlayerEnergy":{"energy":0,"saveTimer":0.0,"offlineTimeStamp":0}})");
}

TEST(SaveGameJson, ReadsBackWhatItWrote) {
    const auto read = SaveGameJson::Read(SaveGameJson::Write(sample()));
    ASSERT_TRUE(read.data);
    // Equality includes the timer, so the short text 0.1 must parse back to the very same float.
    EXPECT_EQ(*read.data, sample());
    EXPECT_TRUE(read.problems.empty());
}

TEST(SaveGameJson, MembersAreMatchedByNameAndAbsentOnesAreZero) {
    struct Case {
        const char* text;
        std::int32_t count;
        SavePlayerEnergy energy;
        std::size_t rewards;
    };
    // Member order is free, unknown members such as "extra" are skipped without a problem, an
    // empty object is a valid reward entry, and the whole number 250 is accepted for the float
    // timer.
    const Case cases[] = {
        {R"({"watchRewardADCount":3,"savePlayerReward":{"saveDailyRewardsList":[]}})", 3, {}, 0},
        {"{}", 0, {}, 0},
        {R"({"savePlayerEnergy":{"offlineTimeStamp":5,"energy":2},"watchRewardADCount":1,"extra":[1]})", 1,
         [] {
             SavePlayerEnergy e;
             e.energy = 2;
             e.offlineTimeStamp = 5;
             return e;
         }(),
         0},
        {R"({"savePlayerReward":{"saveDailyRewardsList":[{"rewardName":"a"},{}]}, "savePlayerEnergy":{}})",
         0,
         {},
         2},
        {R"( { "savePlayerEnergy" : { "saveTimer" : 250 } } )", 0,
         [] {
             SavePlayerEnergy e;
             e.saveTimer = 250;
             return e;
         }(),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = SaveGameJson::Read(c.text);
        // ASSERT rather than EXPECT, because the lines below dereference the record.
        ASSERT_TRUE(read.data);
        EXPECT_TRUE(read.problems.empty());
        EXPECT_EQ(read.data->watchRewardADCount, c.count);
        ASSERT_TRUE(read.data->savePlayerEnergy) << "an absent energy member is a zero record, not nothing";
        EXPECT_EQ(*read.data->savePlayerEnergy, c.energy);
        ASSERT_TRUE(read.data->savePlayerReward);
        EXPECT_EQ(read.data->savePlayerReward->saveDailyRewardsList.size(), c.rewards);
    }
}

TEST(SaveGameJson, TextsThatAreNoRecordGiveNothing) {
    // Valid JSON is not enough: an array, a number, a string or null at the top gives no record
    // either. The last text lacks its closing brace, as a cut-off write would leave it.
    for (const char* text : {"", "not json", "[]", "42", "\"text\"", "null", R"({"watchRewardADCount":1)"}) {
        SCOPED_TRACE(text);
        const auto read = SaveGameJson::Read(text);
        EXPECT_FALSE(read.data);
        EXPECT_FALSE(read.problems.empty());
    }
}

TEST(SaveGameJson, MembersOfTheWrongKindAreNotedAndTheRestIsRead) {
    struct Case {
        const char* text;
        std::int32_t energy;
        std::int64_t stamp;
    };
    // Numbers out of range go to the nearest limit: 5e20 becomes 2147483647, and
    // 18446744073709551615 becomes the 64-bit maximum instead of wrapping to -1. Values of the
    // wrong kind are not converted: the text "3" and the fraction 2.5 both give 0. Neighbouring
    // members are still read, such as the stamp 9 beside the bad energy.
    const Case cases[] = {
        {R"({"savePlayerEnergy":{"energy":"3","offlineTimeStamp":9}})", 0, 9},
        {R"({"savePlayerEnergy":{"energy":5e20,"offlineTimeStamp":1e30}})", 2147483647, 9223372036854775807},
        {R"({"savePlayerEnergy":{"energy":-99999999999,"offlineTimeStamp":18446744073709551615}})",
         -2147483648, 9223372036854775807},
        {R"({"savePlayerEnergy":{"energy":2.5,"offlineTimeStamp":-9}})", 0, -9},
        {R"({"savePlayerEnergy":[],"watchRewardADCount":true})", 0, 0},
        {R"({"savePlayerReward":{"saveDailyRewardsList":[5,{"getRewardCount":"x"}]},"savePlayerEnergy":{"energy":1}})",
         1, 0},
        {R"({"savePlayerEnergy":{"saveTimer":1e300,"energy":1}})", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = SaveGameJson::Read(c.text);
        ASSERT_TRUE(read.data);
        EXPECT_FALSE(read.problems.empty());
        EXPECT_EQ(read.data->savePlayerEnergy->energy, c.energy);
        EXPECT_EQ(read.data->savePlayerEnergy->offlineTimeStamp, c.stamp);
        // 1e300 is a valid double but too large for a float, and a plain cast could leave infinity
        // in the timer, which no later addition would bring back.
        EXPECT_TRUE(std::isfinite(read.data->savePlayerEnergy->saveTimer));
    }
}

TEST(TimeStampTool, RoundsToTheNearestWithTiesToEven) {
    using Span = TimeStampTool::TimeSpan;
    struct Case {
        std::int64_t ticks;
        std::int64_t seconds;
    };
    // A second has 10,000,000 ticks, so 10005000000 is 1000.5 s and goes to the even 1000, while
    // 10015000000 is 1001.5 s and goes to 1002. One tick more than the first tie is enough to
    // reach 1001. Negative ties follow the same rule: -0.5 s gives 0 and -1.5 s gives -2.
    const Case cases[] = {
        {10005000000, 1000}, {10015000000, 1002}, {10004999999, 1000}, {10005000001, 1001},
        {-5000000, 0},       {-15000000, -2},     {-15000001, -2},     {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeStampTool::RoundedSeconds(Span(c.ticks)), c.seconds) << c.ticks;
    // A millisecond has 10,000 ticks, so these are the ties 2.5 and 3.5.
    EXPECT_EQ(TimeStampTool::RoundedMilliseconds(Span(25000)), 2);
    EXPECT_EQ(TimeStampTool::RoundedMilliseconds(Span(35000)), 4);
}

} // namespace
