/*
 * Gives each test a reset double and a fresh interop, and takes them down in the order that
 * running callbacks need.
 */
#include "JniTest.h"

#include "TestJvm.h"
#include "framework/sdk/PellamSDK.h"

#include <chrono>
#include <thread>

void JniTest::SetUp() {
    env = TestJvm::env();
    ASSERT_NE(env, nullptr);
    control = std::make_unique<DoubleControl>(env);
    ASSERT_TRUE(control->ready());
    control->reset();
    java = makeInterop();
    ASSERT_TRUE(java->ready()) << "our Java classes or their natives are missing";
}

void JniTest::TearDown() {
    // Callback threads may still use the interop, so they must finish before it is released.
    if (control) control->awaitCallbacks();
    java.reset();
    control.reset();
    // The JVM outlives the test, so a pending exception would spill into the next one.
    if (env != nullptr && env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "a Java exception was left pending";
    }
}

std::shared_ptr<PkTools::JniJavaInterop> JniTest::makeInterop(const char* sdkPackage) {
    jobject activity = control->newActivity();
    auto made = PkTools::JniJavaInterop::create(TestJvm::vm(), activity, sdkPackage);
    env->DeleteLocalRef(activity);
    return made;
}

bool JniTest::drainUntil(PkTools::PellamSDK& sdk, const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        // Gives up with false, so a lost callback fails the test instead of hanging it.
        if (std::chrono::steady_clock::now() > giveUp) return false;
        sdk.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
