// The gesture hint of the first runs against the "hands" count, the splash against
// "CanSkipSplash", the credits' reload, and the save notice of an unreadable save.
#include "engine/files/FileWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/run/Game.h"
#include "game/ui/FrontEndFixture.h"
#include "game/ui/SplashScreenManager.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace game {
namespace {

class TutorialTest : public testsupport::FrontEndFixture {
protected:
    // Gives null once the hint has removed itself, which is how the tests tell that it is gone.
    engine::GameObject* tutorial() const { return e->world().find("Tutorial"); }
    void startRun() { ASSERT_NE(quickStart(*e), nullptr); }
    // A finger put down and lifted `at` seconds into the run.
    void liftAt(float at) {
        seconds(at - 1.0f / 60);
        e->input().beginFrame();
        e->input().pointerDown({270, 600});
        e->frame(testsupport::kFrame);
        e->input().beginFrame();
        e->input().pointerUp({270, 600});
        e->frame(testsupport::kFrame);
    }
};

// Three completions are the limit, and 7 shows that larger counts are covered as well and not just
// the value 3.
TEST_F(TutorialTest, TheHintRemovesItselfOnceCompletedThreeTimesOrMore) {
    struct Case {
        int hands;
        bool shown;
    };
    const Case cases[] = {{0, true}, {2, true}, {3, false}, {7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hands);
        freshPlayer();
        returning();
        prefs().setInt("hands", c.hands);
        load();
        EXPECT_EQ(tutorial() != nullptr, c.shown);
    }
}

// The count starts at 2, so a swipe that counts takes it to 3, the value at which the hint no
// longer appears. A lift at 1.5 s is too early and leaves the hint in Swipe, with the hand still
// showing.
TEST_F(TutorialTest, OnlyAFingerLiftedFromTheSecondSecondOnCountsAsTheSwipe) {
    struct Case {
        float liftAt;
        bool counted;
    };
    const Case cases[] = {{1.5f, false}, {2.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liftAt);
        freshPlayer();
        returning();
        prefs().setInt("hands", 2);
        load();
        startRun();
        liftAt(c.liftAt);
        EXPECT_EQ(stateOf("Camera/Tutorial"), c.counted ? "Swiped" : "Swipe");
        EXPECT_TRUE(component<engine::SpriteRenderer>("Camera/Tutorial/Hand").enabled());
        // The new count is stored when the swiped animation has finished, within 3.1 s; the object
        // itself goes later, hence the second wait. The hint that was not answered must still be
        // there after both.
        seconds(3.1f);
        EXPECT_EQ(prefs().getInt("hands"), c.counted ? 3 : 2);
        seconds(1.1f);
        EXPECT_EQ(tutorial() == nullptr, c.counted) << "the hint goes a second after it finished";
    }
}

// Two seconds would be long enough for a swipe to count in a run, but on the menu the hint must
// stay hidden with its hand switched off.
TEST_F(TutorialTest, TheHintWaitsForTheRun) {
    returning();
    load();
    seconds(2);
    EXPECT_EQ(stateOf("Camera/Tutorial"), "Hidden");
    EXPECT_FALSE(component<engine::SpriteRenderer>("Camera/Tutorial/Hand").enabled());
}

class SplashTest : public testsupport::FrontEndFixture {
protected:
    // The splash is added to the build list at index 2, so the game scene keeps index 1, the
    // number the other tests load it by. The extra frame lets the new scene start up before a test
    // touches it.
    void loadSplash() {
        e->scenes().setBuildList({"scenes/First", "scenes/Game", "scenes/Splash"});
        ASSERT_TRUE(e->scenes().loadNow(2));
        frames(1);
    }
    std::string scene() const { return e->scenes().activeSceneName(); }
};

// Just the value 1 unlocks skipping; 2 is refused like 0. The button takes the tap in all three
// cases, so what decides is the stored value and not whether the button can be hit.
TEST_F(SplashTest, ATapSkipsTheSplashOnlyOnceItHasBeenSeenToTheEnd) {
    struct Case {
        int canSkip;
        bool skips;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canSkip);
        freshPlayer();
        prefs().setInt("CanSkipSplash", c.canSkip);
        loadSplash();
        seconds(0.5f);
        ASSERT_TRUE(tap("Canvas/Splash/Skip"));
        // The scene changes with the next frame and not inside the tap.
        frames(1);
        EXPECT_EQ(scene(), c.skips ? "Game" : "Splash");
    }
}

TEST_F(SplashTest, TheEndOfTheSplashLoadsTheGameAndUnlocksSkippingWithoutWritingTheStore) {
    loadSplash();
    seconds(1);
    EXPECT_TRUE(object("Canvas/Splash/Screen").activeSelf());
    seconds(2);
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(prefs().getInt("CanSkipSplash"), 1);
    // Waits for outstanding writes, so that a missing key means it was not written and not that
    // the write was still under way. If the file does not exist, the text is empty and the check
    // holds too.
    e->files().finish();
    std::ifstream stored(data->path() / "prefs.json");
    const std::string text((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("CanSkipSplash"), std::string::npos) << "not flushed: the next write takes it";
}

TEST_F(SplashTest, TheCreditsEndWithAnEggAndTheGameSceneLoadedAgain) {
    returning();
    load();
    // The address serves as the identity of the loaded scene: the same pointer means no reload, a
    // different one a new scene. After the reload it may be compared but no longer dereferenced.
    engine::GameObject* before = e->world().find("Game");
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Credits"));
    // The waits add up: the egg is showing at 6.3 s, the credits are leaving at 7.15 s, and the
    // game scene has been replaced by 7.45 s.
    seconds(6.3f);
    EXPECT_TRUE(component<engine::Image>("MenuCanvas/SafeArea/Credits/Panel/Egg").enabled());
    EXPECT_EQ(e->world().find("Game"), before);
    seconds(0.85f);
    EXPECT_EQ(stateOf("MenuCanvas/SafeArea/Credits"), "Out");
    seconds(0.3f);
    EXPECT_NE(e->world().find("Game"), before) << "the game scene was loaded again";
    EXPECT_EQ(stateOf(menuPath), "Shown");
}

// Leaving early closes the panel and brings the menu back well before the credits would have run
// to their end.
TEST_F(SplashTest, BackFromTheCreditsReturnsToTheMenu) {
    returning();
    load();
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/MenuIcons/BottomRow/Credits"));
    seconds(1);
    ASSERT_TRUE(tap("MenuCanvas/SafeArea/Credits/Back/Button"));
    seconds(0.6f);
    EXPECT_FALSE(object("MenuCanvas/SafeArea/Credits").activeSelf());
    EXPECT_EQ(stateOf(menuPath), "Shown");
}

TEST_F(SplashTest, AnUnreadableSaveIsReportedOnceWithWhereItWasKept) {
    {
        // The inner block closes the stream, so the bytes are in the file before load() reads it.
        std::ofstream bad(data->path() / "Game.save", std::ios::binary);
        bad << "not a save file";
    }
    returning();
    load();
    const std::string notice = "MenuCanvas/SafeArea/SetAsideNotice";
    ASSERT_TRUE(object(notice).activeSelf());
    // The unreadable file is kept under a new name, and the notice must quote that full path so
    // that the player can find it.
    const std::string aside = (data->path() / "Game.save.bad").string();
    EXPECT_NE(component<engine::Text>(notice + "/Panel/Text").text().find(aside), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(aside));
    // Passes when the notice takes the tap, and also when the tap lands without starting a run.
    EXPECT_FALSE(tap(play) && Game::started) << "the notice covers the menu";
    ASSERT_TRUE(tap(notice + "/Panel/Ok"));
    EXPECT_FALSE(object(notice).activeSelf());
    e->scenes().loadScene(1);
    frames(2);
    EXPECT_FALSE(object(notice).activeSelf()) << "said once";
}

} // namespace
} // namespace game
