/*
 * Leads the player through a swipe hint and then a tap hint once a run has started. onUpdate
 * counts the time, shows the hint and waits for a touch to end; startTapping then sends the later
 * triggers on a timer, counts the completion and removes the hint. Activate and Tapp are called by
 * the animator's state behaviours.
 */
#include "game/ui/Tutorial.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/World.h"
#include "game/run/Game.h"

namespace game {

void Tutorial::reflect(engine::TypeBuilder<Tutorial>& t) {
    t.field("tutorialAnim", &Tutorial::tutorialAnim)
        .field("tutorialA", &Tutorial::tutorialA)
        .field("arrow", &Tutorial::arrow)
        .field("arrows", &Tutorial::arrows)
        .field("tutorial", &Tutorial::tutorial)
        .method("Activate", &Tutorial::Activate)
        .method("Tapp", &Tutorial::Tapp);
}

void Tutorial::onCreate() {
    // A count past three (a store written by hand) must not bring the hint back for ever.
    if (engine().prefs().getInt(handsKey) >= completions) world().destroy(gameObject());
}

void Tutorial::onUpdate() {
    if (!Game::started) return;
    timer += engine().time().deltaTime();
    if (timer >= showAfter) {
        if (engine::SpriteRenderer* hint = tutorialAnim.get()) hint->setEnabled(true);
        if (engine::Animator* a = tutorialA.get()) a->setTrigger("Start");
    }
    const engine::Input& input = engine().input();
    // The touch count is tested first, so getTouch(0) is read only when a touch exists. A touch
    // that ends before two seconds is ignored, and counter lets the sequence start only once.
    if (input.touchCount() >= 1 && timer >= swipeFrom && counter == 0 &&
        input.getTouch(0).phase == engine::TouchPhase::Ended) {
        if (engine::Animator* a = tutorialA.get()) a->setTrigger("Swiped");
        triggerArrow(0, "Swiped");
        startSequence(startTapping());
        counter += 1;
    }
}

void Tutorial::triggerArrow(std::size_t i, const char* name) {
    if (i < arrow.size())
        if (engine::Animator* a = arrow[i].get()) a->setTrigger(name);
}

void Tutorial::showArrow(std::size_t i) {
    if (i < arrows.size())
        if (engine::GameObject* o = arrows[i].get()) o->setActive(true);
}

// No touch is read here: the tap part ends by time alone, 0.5 + 2.5 = 3 seconds after the swipe.
engine::Sequence Tutorial::startTapping() {
    co_await engine::wait(tapDelay);
    if (engine::Animator* a = tutorialA.get()) a->setTrigger("Tap");
    co_await engine::wait(finishDelay);
    if (engine::Animator* a = tutorialA.get()) a->setTrigger("Finished");
    triggerArrow(1, "Finished");
    engine::Preferences& prefs = engine().prefs();
    // Counted and saved before the last wait, so a scene change in that second does not lose it. A
    // stored 2 becomes 3, and onCreate then removes the hint on the next load.
    prefs.setInt(handsKey, prefs.getInt(handsKey) + 1);
    prefs.save();
    co_await engine::wait(removeDelay);
    if (engine::GameObject* whole = tutorial.get()) world().destroy(*whole);
}

void Tutorial::Activate() {
    showArrow(0);
}

void Tutorial::Tapp() {
    showArrow(1);
}

} // namespace game
