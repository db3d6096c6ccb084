// The difficulty bands against the hatch interval as peppers lower it, in 32-bit floats.
#include "game/hazards/DifficultyBands.h"
#include "game/hazards/MaskHelper.h"
#include "game/hazards/MaskSpawner.h"
#include "game/hazards/SawHelper.h"
#include "game/hazards/SawSpawner.h"
#include "game/run/Game.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

class DifficultyBandsTest : public ::testing::Test {
protected:
    // HatchTimer and MaximumSpeed are static, so a value set by one test would otherwise decide
    // the band in the next. Resetting again in TearDown keeps them from reaching other suites in
    // the same process.
    void SetUp() override { testsupport::resetRunState(); }
    void TearDown() override { testsupport::resetRunState(); }
};

// Each band adds 0.25 to both speeds and takes 0.1 s off both spawn timers. Band 4, for example,
// gives a saw speed of 3.25 + 3 * 0.25 = 4.0 and a saw timer of 1.5 - 3 * 0.1 = 1.2. Thirteen
// peppers give the same row as ten, so nothing gets harder after band 6.
TEST_F(DifficultyBandsTest, EachPairOfPeppersMovesOneBandAndTheTenthReachesMaximumSpeed) {
    const struct {
        int peppers, band;
        float saw, mask, sawTimer, maskTimer;
    } rows[] = {
        {0, 1, 3.25f, 1.25f, 1.5f, 3.55f}, {1, 1, 3.25f, 1.25f, 1.5f, 3.55f},
        {2, 2, 3.5f, 1.5f, 1.4f, 3.45f},   {3, 2, 3.5f, 1.5f, 1.4f, 3.45f},
        {4, 3, 3.75f, 1.75f, 1.3f, 3.35f}, {5, 3, 3.75f, 1.75f, 1.3f, 3.35f},
        {6, 4, 4.0f, 2.0f, 1.2f, 3.25f},   {7, 4, 4.0f, 2.0f, 1.2f, 3.25f},
        {8, 5, 4.25f, 2.25f, 1.1f, 3.15f}, {9, 5, 4.25f, 2.25f, 1.1f, 3.15f},
        {10, 6, 4.5f, 2.5f, 1.0f, 3.05f},  {13, 6, 4.5f, 2.5f, 1.0f, 3.05f},
    };
    for (const auto& r : rows) {
        // Subtracted pepper by pepper, because float rounding adds up and the result can differ
        // slightly from a single subtraction of 0.05 times the count. The band bounds have to fit
        // the values reached this way.
        float h = Game::startHatchTimer;
        for (int i = 0; i < r.peppers; ++i)
            h -= 0.05f; // as a pepper does
        Game::HatchTimer = h;
        Game::MaximumSpeed = h <= Game::maximumSpeedHatchTimer; // as Game's frame step does
        SCOPED_TRACE(testing::Message() << r.peppers << " peppers, HatchTimer " << h);
        EXPECT_EQ(difficultyBand(Game::HatchTimer, Game::MaximumSpeed), r.band);
        SawHelper saw;
        saw.DifficultyCheck();
        EXPECT_EQ(saw.Speed, r.saw);
        MaskHelper mask;
        mask.DifficultyCheck();
        EXPECT_EQ(mask.Speed, r.mask);
        SawSpawner saws;
        saws.DifficultyCheck();
        EXPECT_EQ(saws.SpawnTimer, r.sawTimer);
        MaskSpawner masks;
        masks.DifficultyCheck();
        EXPECT_EQ(masks.SpawnTimer, r.maskTimer);
    }
}

TEST_F(DifficultyBandsTest, BoundsAreOpenBelowAndClosedAbove) {
    // std::nextafter gives the neighbouring float, so each such row probes the smallest step past
    // a bound. 0.725 itself is in band 2, while the next float above it is still in band 1. Band 0
    // means that no band applies.
    const struct {
        float h;
        int band;
    } rows[] = {{0.925f, 1},
                {std::nextafter(0.925f, 1.0f), 0},
                {std::nextafter(0.725f, 1.0f), 1},
                {0.725f, 2},
                {0.625f, 3},
                {0.525f, 4},
                {0.425f, 5},
                {0.325f, 0},
                {0.1f, 0},
                {2.0f, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(difficultyBand(r.h, false), r.band) << r.h;
    EXPECT_EQ(difficultyBand(0.9f, true), 6); // maximum speed wins over any band
}

// 1.2 lies above the top bound, 0.925, so DifficultyCheck changes nothing. The saw spawner keeps
// the 1.3 set here, and the other two objects keep the defaults they were constructed with.
TEST_F(DifficultyBandsTest, OutsideEveryBandTheLastValueStays) {
    Game::HatchTimer = 1.2f;
    SawSpawner saws;
    saws.SpawnTimer = 1.3f;
    saws.DifficultyCheck();
    EXPECT_EQ(saws.SpawnTimer, 1.3f);
    MaskSpawner masks;
    masks.DifficultyCheck();
    EXPECT_EQ(masks.SpawnTimer, 2.5f);
    SawHelper saw;
    saw.DifficultyCheck();
    EXPECT_EQ(saw.Speed, 2.0f);
    // Below the last band without the maximum-speed flag (it is set at the next frame step).
    Game::HatchTimer = 0.3f;
    saws.SpawnTimer = 1.1f;
    saws.DifficultyCheck();
    EXPECT_EQ(saws.SpawnTimer, 1.1f);
}

} // namespace
} // namespace game
