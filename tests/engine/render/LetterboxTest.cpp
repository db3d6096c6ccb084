#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, FitsTheLargestCentredNineBySixteenView) {
    struct Case {
        int w, h;
        Rect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exact
        {1000, 960, {230, 0, 540, 960}},   // wide window: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // tall window: bars above and below
        {1920, 1080, {656, 0, 608, 1080}}, // landscape full screen
        {541, 960, {0, 0, 540, 960}},      // an odd pixel goes to the bar
        {0, 960, {0, 0, 0, 0}},
        {540, -1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}
