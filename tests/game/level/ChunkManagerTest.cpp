// The chunk sequencer: the whole run's schedule, merchants, boss slots, sky cycles, the three
// chunks alive, and what it does with short lists, a missing spawn point and its zone.
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "game/level/ChunkSpawner.h"
#include "game/level/ChunkTestSupport.h"
#include "game/level/obstacleLoader.h"
#include "game/run/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace game {
namespace {

using testsupport::runFrames;
using Templates = ChunkManager::Templates;

// Drives the chunk sequencer one placement at a time and compares the names of the placed chunks
// with the schedule. A test fills the lists and special chunks through startSequencer, whose frame
// lets the set-up run, and then fixes the merchant triggers, so that no random draw decides where
// merchants stand. After that, step() asks for one chunk, runs a frame and returns the chunk's
// name, or an empty string when nothing was placed. The static counters in Game carry the
// progress: allChunks indexes the whole run, numberChunks the place inside the current world. Two
// tests rebuild the engine midway to see what stored preferences change.
class ChunkManagerTest : public testsupport::ChunkSequencerFixture {
protected:
    // "Medium:2" is slot 2 of the (shuffled) medium list as it stands after the step; other
    // names are the special chunks themselves.
    std::string expected(const std::string& row) const {
        // A row without a colon is a special chunk and stands for its own name. "Medium:2" splits
        // into the list "Medium" and the slot 2.
        const auto colon = row.find(':');
        if (colon == std::string::npos) return row;
        // Pointers to members let one table serve whichever manager is current, which matters
        // where a test rebuilds the engine. Both at() calls below throw on an unknown list or a
        // slot past the end, so a mistyped row fails instead of comparing with nothing.
        static const std::map<std::string, Templates ChunkManager::*> lists = {
            {"Novice", &ChunkManager::NoviceForest}, {"Easy", &ChunkManager::EasyForest},
            {"Medium", &ChunkManager::MediumForest}, {"Hard", &ChunkManager::HardForest},
            {"SawsF", &ChunkManager::SawsForest},    {"BoostsF", &ChunkManager::BoostsForest},
            {"City", &ChunkManager::CityChunks},     {"SawsC", &ChunkManager::SawsCity},
            {"BoostsC", &ChunkManager::BoostsCity},  {"Sky", &ChunkManager::SkiesChunks}};
        const Templates& list = manager().*lists.at(row.substr(0, colon));
        return list.at(std::stoul(row.substr(colon + 1))).id();
    }
    // Call it after startSequencer: the set-up has run by then, so these values are the ones the
    // steps see. Each is compared with allChunks, so 4 puts the merchant in the fifth placement.
    void setTriggers(int forest, int city, int sky) {
        manager().ForestMerchantTrigger = forest;
        manager().CityMerchantTrigger = city;
        manager().SkyMerchantTrigger = sky;
    }
};

TEST_F(ChunkManagerTest, AWholeRunFollowsTheScheduleWithThreeChunksAlive) {
    startSequencer();
    setTriggers(4, 25, 33);
    // By the value of allChunks when the step starts.
    const char* const run[] = {
        "Novice:0",     "Easy:0",     "SawsF:0",     "BoostsF:0", "MerchantForest", "Medium:0",
        "Medium:1",     "SawsF:1",    "BoostsF:1",   "Medium:2",  "Medium:3",       "SawsF:2",
        "BoostsF:2",    "Hard:0",     "Hard:1",      "SawsF:0",   "BoostsF:0",      "Hard:2",
        "Hard:3",       "BossForest", // 19
        "SawsC:0",      "BoostsC:0",  "City:0",      "City:1",    "SawsC:1",        "MerchantCityRemove",
        "BoostsC:1",    "City:2",     "City:3",      "SawsC:2",   "BoostsC:2",      "City:4",
        "SemiBossCity", // 32
        "MerchantSky",  "Sky:0",      "Sky:1",       "Sky:2",     "Sky:0",          "Sky:1",
        "Sky:2",        "Sky:0",      "Sky:1",       "Sky:2",     "MerchantSky",    "Sky:0",
        "Sky:1",        "Sky:2",      "Sky:0",       "Sky:1",     "Sky:2",          "Sky:0",
        "Sky:1",        "Sky:2",      "MerchantSky",
    };
    int allChunks = 0;
    for (const char* row : run) {
        // Stops at once if the counter drifts from the row index, because each later row would
        // then be compared with the wrong step.
        ASSERT_EQ(Game::allChunks, allChunks);
        const std::string placed = step(); // before reading the lists it may reshuffle
        EXPECT_EQ(placed, expected(row)) << "at allChunks " << allChunks;
        // The count grows 1, 2, 3 and then stays at 3, as each new chunk costs the oldest one.
        EXPECT_EQ(chunksAlive(), std::min(allChunks + 1, 3)) << "at allChunks " << allChunks;
        ++allChunks;
    }
    EXPECT_EQ(manager().WhichWorld, 2);
    // The sky merchant moves its own trigger on by ten each time it is placed: 33, 43 and 53 are
    // in the table, so 63 is next.
    EXPECT_EQ(manager().SkyMerchantTrigger, 63);
    // Chunks stack edge to edge: each starts at the bound marker of the one below.
    EXPECT_EQ(holder().child(holder().childCount() - 1)->position().y, 12.0f * (allChunks - 1));
}

TEST_F(ChunkManagerTest, BossSlotsAndSkyMerchantsDoNotDependOnTheDraws) {
    // Low and high trigger values in different pairings. The boss slots 19 and 32 have to stay put
    // for all of them.
    const struct { int forest, city, sky; } draws[] = {{0, 23, 33}, {8, 29, 34}, {0, 29, 34}, {8, 23, 33}};
    for (const auto& d : draws) {
        SCOPED_TRACE(testing::Message() << d.forest << "/" << d.city << "/" << d.sky);
        TearDown();
        // The stored preferences remember that a merchant was met. Without removing them, the
        // second round would get MerchantForestRemove in place of MerchantForest.
        std::filesystem::remove(data.path() / engine::Preferences::fileName);
        // The new engine must exist before SetUp, which looks up the base chunk template in its
        // assets.
        e = testsupport::makeGameEngine(data.path(), testsupport::levelAssets());
        SetUp();
        startSequencer();
        setTriggers(d.forest, d.city, d.sky);
        std::vector<std::string> placed;
        placed.reserve(60);
        for (int i = 0; i < 60; ++i)
            placed.push_back(step());
        EXPECT_EQ(placed[19], "BossForest");
        EXPECT_EQ(placed[32], "SemiBossCity");
        EXPECT_EQ(placed[static_cast<std::size_t>(d.forest)], "MerchantForest");
        EXPECT_EQ(placed[static_cast<std::size_t>(d.city)], "MerchantCityRemove");
        // Checked in both directions: with sky at 34, placements 44 and 54 must be merchants and
        // the ones between must not be.
        for (int s = d.sky; s < 60; ++s)
            EXPECT_EQ(placed[static_cast<std::size_t>(s)] == "MerchantSky", (s - d.sky) % 10 == 0)
                << "placement " << s;
        EXPECT_EQ(std::count(placed.begin(), placed.end(), "MerchantForest"), 1);
        EXPECT_EQ(std::count(placed.begin(), placed.end(), "MerchantCityRemove"), 1);
        // An empty name would mean a step that placed nothing.
        EXPECT_EQ(std::count(placed.begin(), placed.end(), ""), 0);
    }
}

TEST_F(ChunkManagerTest, AMerchantFirstKeepsTheWorldsPlace) {
    startSequencer();
    setTriggers(0, 25, 33);
    EXPECT_EQ(step(), "MerchantForest");
    // A merchant moves allChunks on but leaves numberChunks alone. The world's own schedule is
    // therefore only delayed, and its first chunk, Novice:0, comes next.
    EXPECT_EQ(Game::numberChunks, 0);
    EXPECT_EQ(Game::allChunks, 1);
    const std::string placed = step();
    EXPECT_EQ(placed, expected("Novice:0"));
    EXPECT_EQ(Game::numberChunks, 1);
    EXPECT_EQ(Game::allChunks, 2);
}

TEST_F(ChunkManagerTest, OnlyAPlayerWhoNeverMetAMerchantGetsTheFirstOne) {
    startSequencer();
    setTriggers(0, 25, 33);
    EXPECT_EQ(step(), "MerchantForest");
    // Written out at once, so it holds after a restart of the application.
    e->files().finish();
    // A second Preferences object reads the file itself, so the check does not rest on values the
    // running engine holds in memory.
    engine::Preferences stored(data.path() / engine::Preferences::fileName);
    stored.load();
    EXPECT_EQ(stored.getInt("ExperienceLlevel"), 1);

    TearDown();
    // The same data folder is used again and the preferences file is kept, which makes this a
    // restart for the same player.
    e = testsupport::makeGameEngine(data.path(), testsupport::levelAssets());
    SetUp();
    startSequencer();
    setTriggers(0, 25, 33);
    // The trigger and the slot are the same as before; only the stored value changes which chunk
    // fills it.
    EXPECT_EQ(step(), "MerchantForestRemove");
}

TEST_F(ChunkManagerTest, TheFourthSkyChunkReshufflesEveryList) {
    startSequencer();
    // The sky trigger of 50 keeps the merchant out of the sky steps made here, which are
    // placements 33 to 36.
    setTriggers(4, 25, 50);
    while (Game::allChunks < 33)
        step();
    for (int i = 0; i < 3; ++i)
        step();
    ASSERT_EQ(Game::numberChunks, 3);
    // A copy, taken before the step that reshuffles. The medium list is not in use in the sky, so
    // a change in it shows that the shuffle reaches beyond the list being played.
    const Templates medium = manager().MediumForest;
    const std::string placed = step();
    // The slot is read after the step, so it is the first one of the new order. numberChunks
    // restarts and already counts this chunk, hence 1.
    EXPECT_EQ(placed, manager().SkiesChunks[0].id());
    EXPECT_EQ(Game::numberChunks, 1);
    EXPECT_NE(manager().MediumForest[0].id() + manager().MediumForest[1].id() +
                  manager().MediumForest[2].id(),
              medium[0].id() + medium[1].id() + medium[2].id());
}

TEST_F(ChunkManagerTest, ShuffleKeepsEveryTemplateOnce) {
    startSequencer();
    Templates sky = {chunk("a"), chunk("b"), chunk("c"), chunk("d")};
    std::map<std::string, int> seen;
    for (int round = 0; round < 50; ++round) {
        manager().Shuffle(sky);
        std::string order;
        for (const auto& t : sky)
            order += t.id();
        ++seen[order];
        // Sorting removes the order, so a template that was lost or doubled shows up as something
        // other than "abcd".
        std::string sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "abcd");
    }
    // Four templates have 24 possible orders, and each round shuffles the result of the one
    // before.
    EXPECT_GT(seen.size(), 10u); // it really shuffles
    // One template and an empty list are the edge cases: the shuffle must return and leave the
    // single entry in place.
    Templates one = {chunk("x")}, none;
    manager().Shuffle(one);
    manager().Shuffle(none);
    EXPECT_EQ(one[0].id(), "x");
}

TEST_F(ChunkManagerTest, TwoChunksAreKeptAndTheOldestOfThreeGoes) {
    startSequencer();
    setTriggers(8, 25, 33);
    step();
    step();
    EXPECT_EQ(chunksAlive(), 2);
    // New chunks are added as the last child, so child 0 is the oldest. The reference turns false
    // once its object is destroyed, which a plain pointer could not tell.
    const engine::ObjectRef oldest(&holder().child(0)->gameObject());
    step();
    EXPECT_EQ(chunksAlive(), 3);
    step();
    EXPECT_EQ(chunksAlive(), 3);
    EXPECT_FALSE(oldest);
}

// Only the development trigger drives a world's schedule past its last case.
TEST_F(ChunkManagerTest, PastTheEndOfAListNothingIsPlaced) {
    startSequencer();
    setTriggers(8, 25, 33);
    for (int i = 0; i < 5; ++i)
        step();
    Game::numberChunks += 8; // as the development trigger does
    // Beyond the three triggers set above and the boss slot at 19, so none of these breaks into
    // the forest schedule. numberChunks is now 5 + 8 = 13.
    Game::allChunks = 35;
    engine::log::LogCapture capture;
    std::vector<std::string> placed;
    placed.reserve(12);
    for (int i = 0; i < 12; ++i)
        placed.push_back(step());
    // 13 continues the medium list, the cases take over up to 18, then the boosts list runs out.
    const std::vector<std::string> expectedRun = {expected("Medium:1"),
                                                  expected("SawsF:0"),
                                                  expected("BoostsF:0"),
                                                  expected("Hard:2"),
                                                  expected("Hard:3"),
                                                  expected("BoostsF:1"),
                                                  expected("BoostsF:2"),
                                                  "",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};
    // Seven chunks are placed before the list runs out, and the other five steps give empty names.
    // The expected slots were looked up after all twelve steps.
    EXPECT_EQ(placed, expectedRun);
    const int stoppedAt = Game::allChunks;
    step();
    // A step that places nothing does not count as a placement.
    EXPECT_EQ(Game::allChunks, stoppedAt);
    // Six steps in a row found nothing to place, yet the error for this step number is logged
    // once.
    EXPECT_EQ(capture.count(engine::log::Level::Error,
                            "ChunkManager: the schedule of world 0 has no chunk at step " +
                                std::to_string(Game::numberChunks) + "; nothing placed"),
              1u);
}

TEST_F(ChunkManagerTest, ShortListsAreReportedAndPlaceWhatTheyHave) {
    // Opened before startSequencer, because the errors about short lists are logged while the
    // set-up runs.
    engine::log::LogCapture capture;
    // Nine entries leave out index 9, "Sky", and the short entry 0 is "Novice". The messages below
    // name the lists by these same indexes.
    startSequencer(9, 0); // no sky list, a single novice chunk
    EXPECT_TRUE(
        capture.contains(engine::log::Level::Error,
                         "ChunkManager: DataFromWorlds entry 0 gives 1 chunk templates, 3 are needed"));
    EXPECT_TRUE(
        capture.contains(engine::log::Level::Error,
                         "ChunkManager: DataFromWorlds entry 9 gives 0 chunk templates, 3 are needed"));
    EXPECT_EQ(manager().NoviceForest.size(), 1u);
    setTriggers(8, 25, 33);
    EXPECT_EQ(step(), "Novice0");
    // Forest and city still fill all of their placements up to 32, in spite of the single novice
    // chunk.
    while (Game::allChunks < 33)
        ASSERT_NE(step(), "");
    // The merchant is a special chunk and needs no list, so it appears even though the sky list is
    // empty.
    EXPECT_EQ(step(), "MerchantSky");
    EXPECT_EQ(step(), ""); // the sky has nothing to place
}

TEST_F(ChunkManagerTest, WithoutASpawnPointTheZoneStaysWhereItIs) {
    // Cleared before startSequencer so that the set-up already finds no spawn point.
    manager().Spawn = {};
    startSequencer();
    setTriggers(8, 25, 33);
    const engine::Vec3 zone = named("ChunkSpawner").transform().position();
    for (int i = 0; i < 4; ++i)
        step();
    EXPECT_EQ(named("ChunkSpawner").transform().position().y, zone.y);
    // The chunks still start at the zone's height and stack from there.
    EXPECT_EQ(holder().child(holder().childCount() - 1)->position().y, zone.y + 36);
}

TEST_F(ChunkManagerTest, TheZonePlacesOneChunkPerSpawnerMarker) {
    startSequencer();
    setTriggers(8, 25, 33);
    // Places the starter as child 0 without counting it, so allChunks below counts only what the
    // zone asked for.
    component<obstacleLoader>("Loader").firstSpawn(0);
    runFrames(*e, 1);
    engine::GameObject& zone = named("ChunkSpawner");
    engine::Transform* markerAt = holder().child(0)->find("SpawnerMarker");
    ASSERT_NE(markerAt, nullptr);
    engine::GameObject& marker = markerAt->gameObject();
    // Tells later whether the marker object itself outlived the firing; only its collider is meant
    // to go.
    const engine::ObjectRef markerRef(&marker);
    zone.transform().setPosition({0, 6, 0}); // the climb carries the marker into the zone
    runFrames(*e, 4);
    EXPECT_EQ(Game::allChunks, 1);
    EXPECT_EQ(holder().childCount(), 2u);
    ASSERT_TRUE(markerRef);
    EXPECT_EQ(marker.getComponent<engine::Collider2D>(), nullptr); // fired once
    // Moving the zone away and back makes a fresh overlap. A marker that had kept its collider
    // would ask for a second chunk here.
    zone.transform().setPosition({0, 0, 0});
    runFrames(*e, 4);
    zone.transform().setPosition({0, 6, 0});
    runFrames(*e, 4);
    EXPECT_EQ(Game::allChunks, 1);
    // The chicken or any other collider in the zone asks for nothing.
    named("Chicken").transform().setPosition({0, 6, 0});
    runFrames(*e, 4);
    EXPECT_EQ(Game::allChunks, 1);
}

TEST_F(ChunkManagerTest, TheFirstChunkComesFromTheStartersWithoutCounting) {
    startSequencer();
    obstacleLoader& loader = component<obstacleLoader>("Loader");
    loader.firstSpawn(0);
    EXPECT_EQ(holder().childCount(), 1u);
    // Starters stand outside the schedule: with both counters at 0, the next step is still the
    // first placement of the run.
    EXPECT_EQ(Game::allChunks, 0);
    EXPECT_EQ(Game::numberChunks, 0);
    engine::log::LogCapture capture;
    // An index past the starters falls back to starter 0 with an error. The chunk is added beside
    // the first one, hence two children.
    loader.firstSpawn(2); // one starter only: the run still gets a first chunk
    EXPECT_EQ(holder().childCount(), 2u);
    EXPECT_TRUE(
        capture.contains(engine::log::Level::Error, "obstacleLoader: starter 2 asked for, 1 exist; using 0"));
}

} // namespace
} // namespace game
