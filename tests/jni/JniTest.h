#pragma once

#include "DoubleControl.h"
#include "framework/sdk/jni/JniJavaInterop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace PkTools {
class PellamSDK;
}

// A JNI back end over the SDK double, fresh for each test in the process's one JVM. A Java exception
// left pending, or our listener natives not bound, fails the test.
class JniTest : public testing::Test {
protected:
    static constexpr const char* kDoublePackage = "com/pellam/sdk";

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<PkTools::JniJavaInterop> makeInterop(const char* sdkPackage = kDoublePackage);
    // Drains the bridge, as the frame loop would, until `done` or a generous time-out.
    static bool drainUntil(PkTools::PellamSDK& sdk, const std::function<bool()>& done);

    JNIEnv* env = nullptr;
    std::unique_ptr<DoubleControl> control;
    std::shared_ptr<PkTools::JniJavaInterop> java;
};
