/*
 * Checks the PlayerData encoder and decoder first against fixed bytes, then against each other.
 * The fixed bytes pin the layout in each direction separately, which a round trip alone cannot do,
 * since a mistake made alike on both sides would cancel out.
 */
#include "PlayerDataStreams.h"

#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace game {
namespace {

using test::goldenBytes;
using test::goldenRecord;

// Floats compare by bits so NaN and -0 round trips are checked too.
void expectSameRecord(const PlayerData& actual, const PlayerData& expected) {
    PlayerData a = actual;
    PlayerData e = expected;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.rootSensibility),
              std::bit_cast<std::uint32_t>(e.rootSensibility));
    // NaN never equals itself, so the field, already compared by bits, is levelled before the
    // whole records are compared.
    a.rootSensibility = e.rootSensibility = 0.0f;
    EXPECT_EQ(a, e);
}

TEST(PlayerDataCodec, WritesTheKnownBytes) {
    // Checks the hand-written literal first: 17 header bytes, 76 for the library, 187 for the
    // class record and 1 end byte.
    ASSERT_EQ(goldenBytes().size(), 281u);
    EXPECT_EQ(encodePlayerData(goldenRecord()), goldenBytes());
}

TEST(PlayerDataCodec, ReadsTheKnownBytes) {
    std::string error;
    const std::optional<PlayerData> data = decodePlayerData(goldenBytes(), &error);
    ASSERT_TRUE(data) << error;
    expectSameRecord(*data, goldenRecord());
}

TEST(PlayerDataCodec, RoundTripsEveryValue) {
    // 0x01020304 has four different bytes, so bytes swapped on one side only would show.
    const PlayerData records[] = {
        PlayerData{},
        goldenRecord(),
        PlayerData{.highscore = std::numeric_limits<std::int32_t>::max(),
                   .mostEggs = std::numeric_limits<std::int32_t>::min(),
                   .gold = -1,
                   .eggs = 0x01020304,
                   .tutorialCounter = -0x7edcba98,
                   .CanAD = true,
                   .canF = true,
                   .rootSensibility = 0.02f,
                   .skinCap = true,
                   .skinYellow = true,
                   .skinBald = true,
                   .skinCrow = true},
        PlayerData{.skinYellow = true, .skinCrow = true},
        PlayerData{.rootSensibility = -0.0f},
        PlayerData{.rootSensibility = std::numeric_limits<float>::denorm_min()},
        PlayerData{.rootSensibility = std::numeric_limits<float>::infinity()},
        PlayerData{.rootSensibility = std::bit_cast<float>(0x7fc01234u)}, // NaN with a payload
    };
    for (const PlayerData& record : records) {
        const std::string bytes = encodePlayerData(record);
        // Members have fixed widths, so the size does not depend on the values.
        EXPECT_EQ(bytes.size(), 281u);
        std::string error;
        const std::optional<PlayerData> back = decodePlayerData(bytes, &error);
        ASSERT_TRUE(back) << error;
        expectSameRecord(*back, record);
    }
}

} // namespace
} // namespace game
