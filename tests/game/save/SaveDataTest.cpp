// The save component and the save file: when it is written, what it holds, and what a
// failed or impossible write leaves behind.
#include "game/save/SaveData.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/Savesystem.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::testsupport::ScratchDirectory;
using testsupport::runFrames;

// Gives each test its own engine over an empty scratch directory. Tests drive it by frames or
// direct calls, then settle and look at the disk and the log.
class SaveDataTest : public ::testing::Test {
protected:
    // The run state lives in Game's static members and would carry over from one test to the next,
    // so it is reset on both sides.
    void SetUp() override { testsupport::resetRunState(); }
    void TearDown() override {
        // Shutting down writes a save from Game's statics, so it has to come before the reset. A
        // test may already have shut the engine down itself, which makes this a second call.
        e->shutdown();
        testsupport::resetRunState();
    }

    // Adding Game is enough to have an existing save file examined, without running a frame. A
    // test that needs a file on disk at load time must write it before this call.
    void createGame() { e->world().createObject("Game").addComponent<Game>(); }
    SaveData& createSaveData() { return e->world().createObject("SaveData").addComponent<SaveData>(); }
    fs::path savePath() const { return data / "Game.save"; }
    // Saves run on the writer thread: wait for them before looking at the disk.
    void settle() { e->files().finish(); }
    // Reads the file without going through Savesystem, so it can serve as a check on it. A
    // directory standing at the path counts as no save.
    std::optional<PlayerData> stored() const {
        if (!fs::is_regular_file(savePath())) return std::nullopt;
        return decodePlayerData(ScratchDirectory::read(savePath()));
    }
    std::size_t errorLines(const engine::log::LogCapture& log) const {
        std::size_t n = 0;
        for (const auto& line : log.lines())
            n += line.level == Level::Error;
        return n;
    }

    // Declared before the engine: the path must exist when the engine is made, and the engine is
    // destroyed before the directory object.
    ScratchDirectory data;
    std::unique_ptr<engine::Engine> e = testsupport::makeGameEngine(data.path());
};

TEST_F(SaveDataTest, AStartedRunWritesEveryFiveSecondsOfGameTime) {
    createGame();
    createSaveData();
    Game::started = true;
    engine::log::LogCapture log;
    // At 120 frames a second, 590 frames are about 4.92 s, just short of the interval; the 12 that
    // follow make 602, about 5.02 s.
    runFrames(*e, 590);
    settle();
    EXPECT_FALSE(fs::exists(savePath()));
    runFrames(*e, 12);
    settle();
    EXPECT_TRUE(fs::exists(savePath()));
    EXPECT_EQ(log.count(Level::Info, "Save File Created in " + savePath().string()), 1u);
    // Counts from the first write: 590 more frames again fall short, and the next 12 cross the
    // second interval.
    runFrames(*e, 590);
    settle();
    EXPECT_EQ(log.count(Level::Info, "Save File Created in " + savePath().string()), 1u);
    runFrames(*e, 12);
    settle();
    EXPECT_EQ(log.count(Level::Info, "Save File Created in " + savePath().string()), 2u);
    EXPECT_EQ(errorLines(log), 0u);
}

TEST_F(SaveDataTest, TimeSpentInTheMenuCountsSoTheRunWritesAtOnce) {
    createGame();
    createSaveData();
    // 720 frames are 6 s, already past the interval, so only the started flag holds the write back
    // and a single frame is enough once it is set.
    runFrames(*e, 720);
    settle();
    EXPECT_FALSE(fs::exists(savePath()));
    Game::started = true;
    runFrames(*e, 1);
    settle();
    EXPECT_TRUE(fs::exists(savePath()));
}

TEST_F(SaveDataTest, NothingCountsBeforeTheSaveHasLoaded) {
    // No Game object is created here, unlike in the runs that write, so no save gets loaded even
    // though the run is started and 6 s go by.
    createSaveData();
    Game::started = true;
    runFrames(*e, 720);
    EXPECT_FALSE(fs::exists(savePath()));
}

TEST_F(SaveDataTest, TheFileHoldsTheRunStateNotTheEditorValues) {
    SaveData& save = createSaveData();
    save.highScore = 999999; // overwritten from Game before the write
    Game::bestScore = 1200;
    Game::allEggs = 640;
    Game::allCoins = 3000;
    Game::eggs = 31;
    Game::howTutorial = 2;
    Game::CantShowAd = true;
    Game::canFollow = true;
    Game::rootSpeed = 0.01f;
    Game::isBase = true;
    Game::isShielder = true;
    // The only skin that is off, so it alone must turn up as skinBald false; swapping it with
    // another skin would fail the comparison.
    Game::isPepper = false;
    Game::isCrow = true;
    engine::log::LogCapture log;
    save.save();
    settle();
    EXPECT_TRUE(log.contains(Level::Info, "乌鸦购买存档：this.skinCrow:True"));
    EXPECT_TRUE(log.contains(Level::Info, "Game.howTutorial:2"));
    EXPECT_TRUE(log.contains(Level::Info, "Game.isCrow:True"));
    const PlayerData expected{.highscore = 1200,
                              .mostEggs = 640,
                              .gold = 3000,
                              .eggs = 31,
                              .tutorialCounter = 2,
                              .CanAD = true,
                              .canF = true,
                              .rootSensibility = 0.01f,
                              .skinCap = true,
                              .skinYellow = true,
                              .skinBald = false,
                              .skinCrow = true};
    // The file is decoded directly and then through the game's own loader, so both the bytes
    // written and the loading path are checked.
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(Savesystem::LoadPlayer(*e), expected);
}

TEST_F(SaveDataTest, PausingResumingAndLeavingWriteEvenInTheMenu) {
    createSaveData();
    Game::bestScore = 10;
    // Nothing in this test calls settle(), so it relies on pause() and shutdown() finishing the
    // write before they return. Game::started stays unset throughout.
    e->pause(true);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->highscore, 10);
    Game::bestScore = 20;
    e->pause(false);
    EXPECT_EQ(stored()->highscore, 20);
    Game::bestScore = 30;
    e->shutdown();
    EXPECT_EQ(stored()->highscore, 30);
}

TEST_F(SaveDataTest, AFailedWriteKeepsTheOldFileAndTriesAgainNextFrame) {
    // Game is added while the path is still free, so the directory made below cannot be taken for
    // an unusable save and moved aside.
    createGame();
    createSaveData();
    Game::started = true;
    // Something the rename cannot replace stands where the file goes.
    fs::create_directory(savePath());
    // The file inside shows later that the failed writes left the directory's content alone.
    ScratchDirectory::write(savePath() / "keep", "old");
    engine::log::LogCapture log;
    runFrames(*e, 602);
    settle();
    EXPECT_EQ(errorLines(log), 1u);
    // A later write gets a higher ticket, which is how the test tells a second attempt from the
    // first although the log stays silent.
    const std::uint64_t firstTicket = e->files().outcome(savePath())->ticket;
    EXPECT_FALSE(e->files().outcome(savePath())->ok);
    runFrames(*e, 1);
    settle();
    // The timer was not reset: the next frame wrote again; the same failure is not logged again.
    EXPECT_GT(e->files().outcome(savePath())->ticket, firstTicket);
    EXPECT_EQ(errorLines(log), 1u);
    EXPECT_EQ(ScratchDirectory::read(savePath() / "keep"), "old");
    EXPECT_EQ(data.listing(), ".lock Game.save"); // no temporary file left behind
    fs::remove_all(savePath());
    // One frame is enough, because the failed attempts left the write due.
    runFrames(*e, 1);
    settle();
    EXPECT_TRUE(stored());
    // The repeats are counted once the writes go through again.
    EXPECT_TRUE(log.contains(Level::Error, "Save file could not be written to " + savePath().string() +
                                               ": the same failure happened 1 more time(s)"));
    runFrames(*e, 1);
    settle();
    // Two lines in all: the first failure and the summary of its repeats. A further frame after
    // the good write adds none.
    EXPECT_EQ(errorLines(log), 2u);
}

TEST_F(SaveDataTest, AFailedWriteLeavesAGoodFileAsItWas) {
    SaveData& save = createSaveData();
    Game::bestScore = 77;
    save.save();
    settle();
    const std::string before = ScratchDirectory::read(savePath());
    // The directory is swapped for a file: nothing can be created in it.
    const fs::path moved = data.path().string() + "-moved";
    // The whole folder moves away with the good save in it, so the failing write has no way to
    // reach that file.
    fs::rename(data.path(), moved);
    ScratchDirectory::write(data.path(), "in the way");
    Game::bestScore = 78;
    engine::log::LogCapture log;
    save.save();
    settle();
    EXPECT_GE(errorLines(log), 1u);
    // The folder must be back before the comparison, because savePath() still names the old place,
    // and before TearDown, whose shutdown saves once more.
    fs::remove(data.path());
    fs::rename(moved, data.path());
    EXPECT_EQ(ScratchDirectory::read(savePath()), before);
}

TEST_F(SaveDataTest, ARemovedDataFolderComesBackOnTheNextSave) {
    SaveData& save = createSaveData();
    // This removes the folder itself and not just its content, so the save has to create the
    // folder again before the file.
    fs::remove_all(data.path());
    save.save();
    settle();
    EXPECT_TRUE(stored());
}

// Runs without the fixture, whose engine always has a data folder, and so does its own reset and
// shutdown.
TEST(SavesystemTest, WithoutADataFolderNothingIsWrittenOrRead) {
    testsupport::resetRunState();
    auto e = testsupport::makeGameEngine();
    EXPECT_EQ(Savesystem::savePath(*e), "");
    SaveData& save = e->world().createObject("SaveData").addComponent<SaveData>();
    EXPECT_EQ(Savesystem::savePlayer(save), 0u);
    EXPECT_FALSE(Savesystem::LoadPlayer(*e));
    e->shutdown();
    testsupport::resetRunState();
}

TEST_F(SaveDataTest, AMissingFileIsAnErrorForTheLoader) {
    engine::log::LogCapture log;
    EXPECT_FALSE(Savesystem::LoadPlayer(*e));
    EXPECT_TRUE(log.contains(Level::Error, "Save file not found in " + savePath().string()));
}

TEST_F(SaveDataTest, AnOversizedOrForeignFileIsNotLoaded) {
    ScratchDirectory::write(savePath(), std::string(Savesystem::maxFileSize + 1, '\0'));
    EXPECT_FALSE(Savesystem::LoadPlayer(*e));
    // Of 281 bytes, 40 remain: the cut falls 17 characters into the library name, before any class
    // record.
    ScratchDirectory::write(savePath(), encodePlayerData({}).substr(0, 40));
    EXPECT_FALSE(Savesystem::LoadPlayer(*e));
}

TEST_F(SaveDataTest, AnUnreadableFileSurvivesTheNextSaves) {
    // The cut at 60 bytes still lies inside the library name, so the gold value is not in the
    // damaged file at all.
    const std::string damaged = encodePlayerData({.gold = 123456}).substr(0, 60);
    ScratchDirectory::write(savePath(), damaged);
    createGame();
    createSaveData();
    Game::started = true;
    // 700 frames are about 5.8 s, enough for one periodic write over the path the damaged file
    // had.
    runFrames(*e, 700);
    settle();
    EXPECT_EQ(ScratchDirectory::read(data / "Game.save.bad"), damaged);
    ASSERT_TRUE(stored());
    // The new save holds the reset run state; the damaged bytes live on only in the aside file.
    EXPECT_EQ(stored()->gold, 0);
}

TEST_F(SaveDataTest, AnEarlierAsideFileIsKeptBesideTheNewerOne) {
    ScratchDirectory::write(data / "Game.save.bad", "older");
    ScratchDirectory::write(savePath(), "newer");
    // No SaveData and no frames are needed: adding Game moves the file. As .bad is taken, the
    // newer one gets the suffix .2 and the older stays untouched.
    createGame();
    EXPECT_EQ(ScratchDirectory::read(data / "Game.save.bad"), "older");
    EXPECT_EQ(ScratchDirectory::read(data / "Game.save.bad.2"), "newer");
}

} // namespace
} // namespace game
