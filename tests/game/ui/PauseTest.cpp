// Pause, resume and mute on the game scene, in every state that pauses the game: the pause panel,
// the first-run note, the death sequence and a cinematic.
#include "engine/audio/IAudioDevice.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/GameSetup.h"
#include "game/death/chickenDeath.h"
#include "game/run/Game.h"
#include "game/ui/FrontEndFixture.h"
#include "game/ui/MenuIcons.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/pauseTimer.h"

#include <string>

namespace game {
namespace {

// The HUD button is part of the run: on the menu a tap on this path returns false, as the last
// test of this fixture checks.
constexpr const char* kPause = "Canvas/SafeArea/onGame/Hud/PauseButton";
constexpr const char* kResume = "PauseCanvas/PauseScreen/Panel/Resume";
constexpr const char* kHudMute = "Canvas/SafeArea/onGame/Hud/MuteButton";

class PauseTest : public testsupport::FrontEndFixture {
protected:
    // Starts as a returning player, because a first run would bring up the note, which pauses the
    // game by itself. The ASSERT inside a helper ends just the helper; the calling test goes on
    // after a failure.
    void startRun() {
        returning();
        load();
        ASSERT_NE(quickStart(*e), nullptr);
        seconds(0.5f); // the menu has left
    }
    PauseMenu& pauseMenu() { return component<PauseMenu>("PauseCanvas/PauseScreen"); }
    float scale() { return e->time().timeScale(); }
    // A contact with a hazard, as the physics would report it.
    void die() {
        engine::GameObject& spike = e->world().createObject("Spike");
        spike.setTag("Hazard");
        auto& box = spike.addComponent<engine::BoxCollider2D>();
        chicken()->getComponent<chickenDeath>()->onTriggerEnter(box);
    }
};

TEST_F(PauseTest, PauseStopsTimeAQuarterSecondLaterAndResumeBringsItBackNextFrame) {
    startRun();
    ASSERT_TRUE(tap(kPause));
    EXPECT_TRUE(Game::paused);
    // The flag flips with the tap, but the clock runs on until the quarter second is over; 0.3 s
    // further on it has to stand still.
    EXPECT_EQ(scale(), 1.0f);
    seconds(0.3f);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_FLOAT_EQ(e->audio().listenerVolume(), 0.25f);
    EXPECT_EQ(stateOf("PauseCanvas/PauseScreen"), "Open") << "the panel's animation runs in real time";
    EXPECT_TRUE(object("PauseCanvas/PauseScreen/Panel").activeSelf());

    // The tap still lands on the button, so it returns true, yet neither the flag nor the time
    // scale may change. A toggle here would resume the game behind the open panel.
    ASSERT_TRUE(tap(kPause)) << "a second press while paused only clicks";
    EXPECT_TRUE(Game::paused);
    EXPECT_EQ(scale(), 0.0f);

    ASSERT_TRUE(tap(kResume));
    EXPECT_FALSE(Game::paused);
    // The time scale comes back in the next frame and not inside the tap, hence one frame before
    // the check.
    frames(1);
    EXPECT_EQ(scale(), 1.0f);
    seconds(0.4f);
    EXPECT_EQ(stateOf("PauseCanvas/PauseScreen"), "Hidden");
    EXPECT_EQ(stateOf("Canvas/SafeArea/onGame/EggButton"), "Shown");
}

// Three causes share the one flag Game::paused. Resume may clear it just for a pause that the
// panel itself started, otherwise a cinematic or a death would suddenly run on under the player's
// control.
TEST_F(PauseTest, ResumeLiftsOnlyThePanelsOwnPause) {
    struct Case {
        const char* name;
        bool stays;
    };
    const Case cases[] = {
        {"the panel's pause", false}, {"a cinematic's pause", true}, {"the death's pause", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPlayer();
        startRun();
        const std::string which = c.name;
        if (which == "the panel's pause") {
            ASSERT_TRUE(tap(kPause));
        } else if (which == "a cinematic's pause") {
            // Setting the flag without opening the panel is all a foreign pause amounts to here,
            // so backClick must leave it set.
            Game::paused = true;
        } else {
            die();
            // The death raises the pause flag within a frame, which the assertion below relies on.
            frames(1);
        }
        ASSERT_TRUE(Game::paused);
        // The handler is called directly, so the two cases without an open panel reach the same
        // code as the Resume button.
        pauseMenu().backClick();
        EXPECT_EQ(Game::paused, c.stays);
        if (which == "the death's pause") {
            seconds(0.9f);
            EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Open") << "the death sequence ran on";
        }
    }
}

// The note already holds the pause when MenuClick arrives, so the panel must not take that pause
// over; if it did, backClick would start the clock under the open note.
TEST_F(PauseTest, ResumingDuringTheFirstRunNoteLeavesTheNotePaused) {
    load(); // a first run
    ASSERT_TRUE(tap(play));
    seconds(1.4f);
    ASSERT_TRUE(object("NoteCanvas/Note").activeSelf());
    pauseMenu().MenuClick();
    pauseMenu().backClick();
    EXPECT_TRUE(Game::paused);
    EXPECT_EQ(scale(), 0.0f);
}

// The tap has set the flag but time still runs, so the hit falls between the two halves of a
// pause. The death menu has to open even though the stop is still on its way.
TEST_F(PauseTest, ADeathInTheQuarterSecondBeforeTheStopStillOpensTheDeathMenu) {
    startRun();
    ASSERT_TRUE(tap(kPause));
    die();
    seconds(1.0f);
    EXPECT_EQ(stateOf("DeathCanvas/DeathMenu"), "Open");
}

TEST_F(PauseTest, MuteWorksInEveryStateAndTheIconsFollowTheFlag) {
    struct Case {
        const char* state;
    };
    const Case cases[] = {{"running"}, {"paused"}, {"note"}, {"death"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        freshPlayer();
        const std::string state = c.state;
        if (state == "note") {
            load();
            ASSERT_TRUE(tap(play));
            seconds(1.4f);
        } else {
            startRun();
            // The comma operator keeps the tap and the wait under the one condition. The 0.3 s
            // passes the quarter second, so the mute is tried at time scale 0.
            if (state == "paused") tap(kPause), seconds(0.3f);
            if (state == "death") die(), seconds(0.9f);
        }
        auto& mute = component<pauseTimer>(kHudMute);
        // Mute() is called on the component, since the HUD button cannot be tapped while the note
        // is up.
        mute.Mute();
        EXPECT_TRUE(Game::muted);
        frames(1);
        EXPECT_FLOAT_EQ(e->audio().listenerVolume(), 0.0f);
        // The HUD is not up during the first-run note; elsewhere its icons follow, also at time scale 0.
        const bool hud = state != "note";
        // The icon named Unmute is the one shown while sound is off. In the note state neither
        // icon changes, so Mute stays active although the flag is set.
        EXPECT_EQ(object(std::string(kHudMute) + "/Unmute").activeSelf(), hud);
        EXPECT_EQ(object(std::string(kHudMute) + "/Mute").activeSelf(), !hud);
        pauseMenu().muteClick();
        EXPECT_TRUE(Game::muted) << "the panel's button only animates";
        mute.Mute();
        frames(1);
        EXPECT_FALSE(Game::muted);
        // Unmuting goes back to the level of the current state: 0.25 while the game is paused, as
        // under the note, and 1 in a plain run.
        EXPECT_FLOAT_EQ(e->audio().listenerVolume(), Game::paused ? 0.25f : 1.0f);
        EXPECT_TRUE(object(std::string(kHudMute) + "/Mute").activeSelf());
    }
}

// The menu's button and the HUD's mute share one flag. Loading the scene again builds a new
// button, so its Off state must come from the flag and not from an earlier tap.
TEST_F(PauseTest, TheMenusMusicButtonTogglesTheFlagAndAMutedMenuShowsTheMutedIcon) {
    returning();
    load();
    const std::string music = "MenuCanvas/SafeArea/MenuIcons/BottomRow/Music";
    ASSERT_TRUE(tap(music));
    EXPECT_TRUE(Game::muted);
    seconds(0.4f);
    EXPECT_EQ(stateOf(music), "Off");
    e->scenes().loadScene(1); // a restart keeps the flag
    seconds(0.4f);
    EXPECT_TRUE(Game::muted);
    EXPECT_EQ(stateOf(music), "Off");
    ASSERT_TRUE(tap(music));
    EXPECT_FALSE(Game::muted);
    seconds(0.4f);
    EXPECT_EQ(stateOf(music), "On");
}

TEST_F(PauseTest, ThePauseButtonIsPartOfTheRunOnly) {
    returning();
    load();
    EXPECT_FALSE(tap(kPause)) << "no pause on the menu";
    EXPECT_FALSE(Game::paused);
}

} // namespace
} // namespace game
