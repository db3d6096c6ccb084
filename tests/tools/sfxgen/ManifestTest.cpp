/*
 * Parses small manifests held in strings, one well formed and several broken, without touching the
 * disk.
 */
#include "Manifest.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(Manifest, ReadsEntries) {
    const auto entries =
        Manifest::parse(R"({"sounds": {"click": {"file": "click.wav", "loop": false, "volume": 0.5}}})");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].id, "click");
    EXPECT_EQ((*entries)[0].file, "click.wav");
    EXPECT_FALSE((*entries)[0].loop);
    EXPECT_FLOAT_EQ((*entries)[0].volume, 0.5f);
}

TEST(Manifest, RejectsBrokenText) {
    // Each text trips a different check: syntax, the missing "sounds" object, a missing file, a
    // loop of the wrong type and a missing volume.
    const char* cases[] = {
        "not json",
        R"({"sound": {}})",
        R"({"sounds": {"click": {"loop": false, "volume": 0.5}}})",
        R"({"sounds": {"click": {"file": "click.wav", "loop": "no", "volume": 0.5}}})",
        R"({"sounds": {"click": {"file": "click.wav", "loop": false}}})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(Manifest::parse(text)) << text;
}

} // namespace
} // namespace sfxgen
