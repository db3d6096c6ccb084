/*
 * Checks how a JSON list of calls becomes MethodCall values, once from a data file that reads
 * without errors and once from inline JSON with broken entries. Both tests hand one AssetErrors to
 * the JsonFieldReader, so the messages gathered on the way can be checked beside the calls that
 * come back.
 */
#include "engine/animation/MethodCallReader.h"

#include "engine/animation/JsonFile.h"
#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine::animation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(MethodCallReaderTest, ReadsAClickList) {
    AssetErrors errors("buttons.clicks.json");
    const auto json = JsonFile::load(testing::dataDirectory() / "buttons.clicks.json", errors);
    ASSERT_TRUE(json.has_value());
    JsonFieldReader reader(errors);
    const auto calls = MethodCallReader(reader).readList(*json);
    EXPECT_TRUE(errors.empty());
    EXPECT_THAT(calls,
                ElementsAre(MethodCall{"Canvas/DeathMenu", "reviveCoins", std::nullopt},
                            MethodCall{"", "Sound", std::nullopt}, MethodCall{"Canvas/Shop", "buy", 3}));
}

TEST(MethodCallReaderTest, BrokenEntriesAreReportedAndLeftOut) {
    AssetErrors errors("menu.json");
    JsonFieldReader reader(errors);
    const auto json =
        nlohmann::json::parse(R"([{"method": ""}, {"method": "ok"}, 7, {"method": "x", "arg": 1}])");
    const auto calls = MethodCallReader(reader).readList(json);
    EXPECT_THAT(calls, ElementsAre(MethodCall{"", "ok", std::nullopt}));
    // Three of the four entries fail, and their messages follow the entry order. The number in a
    // message is the index in the JSON array, so the entry after the kept one is call 2.
    ASSERT_EQ(errors.messages().size(), 3U);
    EXPECT_THAT(errors.messages()[0], HasSubstr("menu.json: call 0: field 'method' must not be empty"));
    EXPECT_THAT(errors.messages()[1], HasSubstr("call 2: a call must be an object"));
    EXPECT_THAT(errors.messages()[2], HasSubstr("call 3: field 'arg' is not known"));
}

} // namespace
} // namespace engine::animation
