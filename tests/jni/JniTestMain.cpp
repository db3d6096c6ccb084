#include "TestJvm.h"

#include <gtest/gtest.h>

namespace {

// Started only when tests run, not when CTest lists them.
class JvmEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(TestJvm::start(EGGCLIMB_JNI_TEST_CLASS_PATH)) << "no JVM"; }
    void TearDown() override { TestJvm::stop(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new JvmEnvironment);
    return RUN_ALL_TESTS();
}
