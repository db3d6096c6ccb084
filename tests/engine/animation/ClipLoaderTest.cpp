/*
 * Checks ClipLoader on files and on JSON text: name, bindings and key order when loading works, an
 * error line and an empty clip when it does not. The value in the result can be read even when ok
 * is false.
 */
#include "engine/animation/ClipLoader.h"

#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::animation {
namespace {

using ::testing::HasSubstr;

TEST(ClipLoaderTest, LoadsAClipFileNamedAfterItsFile) {
    const auto result = ClipLoader::loadFile(testing::dataDirectory() / "chicken_idle.clip.json");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value.name, "chicken_idle");
    EXPECT_TRUE(result.value.loop);
    // Fatal, because the lines below index curves[0].
    ASSERT_EQ(result.value.curves.size(), 1U);
    EXPECT_EQ(result.value.curves[0].binding, (PropertyBinding{"Body", AnimatedProperty::LocalScaleY}));
    EXPECT_EQ(result.value.curves[0].keys.size(), 3U);
}

TEST(ClipLoaderTest, NameDefaultsToTheSourceAndKeysAreSorted) {
    const auto result = ClipLoader::loadText(
        R"({"length": 1, "curves": [{"property": "localPosition.x", "keys": [[1, 5], [0, 2]]}]})", "walk");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value.name, "walk");
    // The text lists the key at 1 before the key at 0, so finding time 0 in front shows the
    // sorting.
    EXPECT_FLOAT_EQ(result.value.curves[0].keys[0].time, 0.0F);
}

TEST(ClipLoaderTest, BrokenFileGivesAnEmptyClip) {
    const auto result = ClipLoader::loadFile(testing::dataDirectory() / "broken_syntax.clip.json");
    ASSERT_FALSE(result.ok());
    EXPECT_THAT(result.errors[0], HasSubstr("broken_syntax.clip.json: not valid JSON"));
    EXPECT_FLOAT_EQ(result.value.length, 0.0F);
    EXPECT_TRUE(result.value.curves.empty());
}

} // namespace
} // namespace engine::animation
