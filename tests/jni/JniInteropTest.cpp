/*
 * Tests JniJavaInterop directly, one level below PellamSDK: finding singletons, calling methods by
 * name and making Java listeners. A result without a value means that the call failed, while a
 * held std::monostate means that Java returned null. The tests keep these two apart and check that
 * bad input is refused without leaving a Java exception for TearDown() to find.
 */
#include "JniTest.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

using PkTools::DesktopJavaInterop;
using PkTools::IAdsListener;
using PkTools::JavaObject;
using PkTools::JavaValue;
using PkTools::JniJavaInterop;

namespace {

class JniInteropTest : public JniTest {};

TEST_F(JniInteropTest, WithoutAJvmEveryCallFails) {
    // Even without a JVM an object comes back, so callers can use it without a null check; ready()
    // tells them that it is off.
    auto off = JniJavaInterop::create(nullptr);
    EXPECT_FALSE(off->ready());
    EXPECT_FALSE(off->getSingleton("PellamSDK"));
    EXPECT_FALSE(off->currentActivity());
    EXPECT_FALSE(off->implement(std::make_shared<IAdsListener>(nullptr, nullptr)));
}

TEST_F(JniInteropTest, ArgumentsTheSdkMethodCannotTakeFail) {
    JavaObject ads = java->getSingleton("plugin.PellamAds");
    ASSERT_TRUE(ads);
    // destroyAds takes one integer. These lists have the wrong type, too few values, too many, or
    // an empty object.
    const std::vector<std::vector<JavaValue>> wrong = {
        {std::string("7")}, {true}, {}, {std::int32_t(1), std::int32_t(2)}, {JavaObject()},
    };
    for (const auto& args : wrong)
        EXPECT_FALSE(java->call(ads, "destroyAds", args));
    EXPECT_FALSE(java->call(ads, "noSuchMethod", {}));
    // The refusals happen before Java is entered, so the double has recorded nothing.
    EXPECT_TRUE(control->drainCalls().empty());
}

TEST_F(JniInteropTest, ObjectOfAnotherBackEndIsRefused) {
    auto desktop = DesktopJavaInterop::createDefault();
    // A handle from the desktop back end means nothing to JNI, so it must be refused both as the
    // target and as an argument.
    JavaObject foreign = desktop->getSingleton("PellamSDK");
    JavaObject ads = java->getSingleton("plugin.PellamAds");
    EXPECT_FALSE(java->call(foreign, "isAdsEnabled", {}));
    EXPECT_FALSE(java->call(ads, "rewardedVideoAd", {foreign}));
    EXPECT_FALSE(java->call(JavaObject(), "isAdsEnabled", {}));
}

TEST_F(JniInteropTest, ListenerOfAMissingSdkInterfaceCannotBeMade) {
    auto elsewhere = makeInterop("com/nowhere/sdk");
    // Being ready does not depend on the SDK's classes; their absence shows only when one is asked
    // for.
    ASSERT_TRUE(elsewhere->ready());
    EXPECT_FALSE(elsewhere->implement(std::make_shared<IAdsListener>(nullptr, nullptr)));
    EXPECT_FALSE(elsewhere->getSingleton("PellamSDK"));
}

TEST_F(JniInteropTest, ObjectResultsComeBackAsObjectsAndNullAsNothing) {
    JavaObject sdk = java->getSingleton("PellamSDK");
    ASSERT_TRUE(sdk);
    std::optional<JavaValue> type = java->call(sdk, "getClass", {});
    ASSERT_TRUE(type);
    ASSERT_TRUE(std::holds_alternative<JavaObject>(*type));
    std::optional<JavaValue> name = java->call(std::get<JavaObject>(*type), "getName", {});
    ASSERT_TRUE(name);
    EXPECT_EQ(std::get<std::string>(*name), "com.pellam.sdk.PellamSDK");
    // getSigners returns null for an unsigned class. The call itself worked, so the outer optional
    // is set.
    std::optional<JavaValue> nothing = java->call(std::get<JavaObject>(*type), "getSigners", {});
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*nothing));
}

TEST_F(JniInteropTest, ListenerIsReleasedOnceJavaLetsGoOfIt) {
    auto listener = std::make_shared<IAdsListener>(nullptr, nullptr);
    std::weak_ptr<IAdsListener> watched = listener;
    // The result is dropped and the pointer moved away, leaving the test with only the weak
    // pointer.
    java->implement(std::move(listener));
    // Collected listeners are released when the next one is made.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A collection is only a request and its effects may come late, hence the repeated tries with
    // a time limit.
    while (!watched.expired() && std::chrono::steady_clock::now() < giveUp) {
        control->collectGarbage();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        java->implement(std::make_shared<IAdsListener>(nullptr, nullptr));
    }
    EXPECT_TRUE(watched.expired());
}

} // namespace
