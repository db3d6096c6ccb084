/*
 * Exercises the user record from both ends: the constructor keeps three texts and logs two of
 * them, and FromJavaObject fills the same fields by asking a Java object for each through a
 * scripted interop. A test sets answers or failing before the conversion, then checks the fields
 * and the recorded calls. Each interop is local to a test or a loop pass, so no recorded call
 * carries over.
 */
#include "framework/sdk/UserInfo.h"
#include "FakeJavaInterop.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using PkTools::JavaObject;
using PkTools::JavaValue;
using PkTools::UserInfo;
using testing::ElementsAre;

namespace {

using engine::log::Level;
using engine::log::LogCapture;

TEST(UserInfoTest, LogsIdAndNameButNeverTheToken) {
    LogCapture capture;
    UserInfo user("u-7", "Hen", "tok-9f3");
    EXPECT_EQ(user.logText(), "userid=u-7 userName=Hen");
    EXPECT_EQ(user.userToken, "tok-9f3");
    // The count matters as much as the text: a second line could carry the token and still leave
    // the expected one in place.
    ASSERT_EQ(capture.lines().size(), 1U);
    EXPECT_TRUE(capture.contains(Level::Info, "userid=u-7 userName=Hen"));
}

TEST(UserInfoTest, ReadsTheThreeGettersInOrder) {
    FakeJavaInterop java;
    java.answers = {{"getUserId", std::string("u-1")},
                    {"getUserName", std::string("母鸡")},
                    {"getUserToken", std::string("t")}};
    UserInfo user = UserInfo::FromJavaObject(java, FakeJavaInterop::object("user"));
    std::vector<std::string> asked;
    for (const auto& call : java.calls) {
        EXPECT_EQ(call.target, "user");
        EXPECT_TRUE(call.args.empty());
        asked.push_back(call.method);
    }
    EXPECT_THAT(asked, ElementsAre("getUserId", "getUserName", "getUserToken"));
    EXPECT_EQ(user.userId, "u-1");
    EXPECT_EQ(user.userName, "母鸡");
    EXPECT_EQ(user.userToken, "t");
}

TEST(UserInfoTest, ValueThatCannotBeReadBecomesEmpty) {
    struct Case {
        const char* name;
        std::optional<JavaValue> userName;
    };
    const Case cases[] = {
        {"call failed", std::nullopt},
        {"Java null", JavaValue()},
        {"not a text", JavaValue(true)},
        {"an object", JavaValue(FakeJavaInterop::object("other"))},
    };
    for (const Case& c : cases) {
        FakeJavaInterop java;
        // The name is left out on purpose. Each case then either supplies an answer for it or
        // lists the getter as failing, so a failed call and a successful call returning null are
        // tested apart.
        java.answers = {{"getUserId", std::string("u-1")}, {"getUserToken", std::string("t")}};
        if (c.userName)
            java.answers["getUserName"] = *c.userName;
        else
            java.failing = {"getUserName"};
        UserInfo user = UserInfo::FromJavaObject(java, FakeJavaInterop::object("user"));
        // One unreadable field must not cost the others: id and token keep their values.
        EXPECT_EQ(user.userId, "u-1") << c.name;
        EXPECT_EQ(user.userName, "") << c.name;
        EXPECT_EQ(user.userToken, "t") << c.name;
    }
}

TEST(UserInfoTest, MissingUserObjectGivesAnEmptyRecordWithoutCalls) {
    FakeJavaInterop java;
    UserInfo user = UserInfo::FromJavaObject(java, JavaObject());
    EXPECT_TRUE(java.calls.empty());
    // The joined text is empty only when all three fields are.
    EXPECT_EQ(user.userId + user.userName + user.userToken, "");
}

} // namespace
