// Background pieces: placing the next one, the triggers that ask for it, and the world's art.
#include "engine/render/SpriteRenderer.h"
#include "game/run/backgroundScroller.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testsupport::runFrames;

// Works on the background pieces of the loaded game scene, through direct calls to the spawner and
// by moving the chicken into a trigger. Results are read back as sorted bottom edges, so a spawn
// shows as the whole list moving up by one piece height of 12.
class BackgroundTest : public testsupport::GameSceneFixture {
protected:
    // Bottom edges of the pieces, lowest first.
    std::vector<float> pieceBottoms() const {
        std::vector<float> ys;
        for (engine::GameObject* piece : e->world().findAllWithTag("Backgrounds"))
            if (!piece->isDestroyed()) ys.push_back(piece->transform().position().y);
        // Sorting frees the comparisons from the order in which the tag lookup returns the pieces.
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    backgroundScroller& scroller() const { return component<backgroundScroller>("BackGround"); }
};

TEST_F(BackgroundTest, ThePieceComesOnTopOfTheHighestAndTheOldestGoes) {
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{-18, -6, 6}));
    scroller().onSpawn();
    runFrames(*e, 1);
    // The new piece stands on the highest one, 6 + 12 = 18, and the lowest, at -18, has gone.
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{-6, 6, 18}));
    scroller().onSpawn();
    runFrames(*e, 1);
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{6, 18, 30}));
    engine::Transform& pieces = named("BackGround").transform().find("Pieces")->gameObject().transform();
    EXPECT_EQ(pieces.childCount(), 3u);
    EXPECT_EQ(pieces.child(2)->position().y, 30.0f); // the newest is the last child
}

TEST_F(BackgroundTest, WithASinglePieceNothingIsRemoved) {
    // The expected 6 and 18 hold only if the lookup lists the two lower pieces first, so that the
    // one at 6 is left.
    std::vector<engine::GameObject*> all = e->world().findAllWithTag("Backgrounds");
    e->world().destroy(*all[0]);
    e->world().destroy(*all[1]);
    runFrames(*e, 1);
    scroller().onSpawn();
    runFrames(*e, 1);
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{6, 18}));
}

TEST_F(BackgroundTest, TheChickenPassingATriggerPlacesOnePieceAndTheTriggerIsGone) {
    engine::GameObject* trigger = nullptr;
    for (engine::GameObject* o : e->world().allObjects())
        if (o->name() == "Trigger" && std::abs(o->transform().position().y - 3) < 0.01f) trigger = o;
    ASSERT_NE(trigger, nullptr);
    // The reference turns false once the trigger is destroyed, where the raw pointer would dangle.
    const engine::ObjectRef zone(trigger);
    chicken->transform().setPosition({0, 3, 0});
    runFrames(*e, 4);
    EXPECT_FALSE(zone);
    // One step up from the starting -18, -6, 6; a second spawn from the same pass would have given
    // 6, 18, 30.
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{-6, 6, 18}));
    chicken->transform().setPosition({0, 2.9f, 0}); // back through where the zone was
    runFrames(*e, 4);
    EXPECT_EQ(pieceBottoms(), (std::vector<float>{-6, 6, 18}));
}

TEST_F(BackgroundTest, EveryPieceShowsTheArtOfTheCurrentWorld) {
    const struct {
        int world;
        const char* shown;
    } cases[] = {{1, "City"}, {2, "Sky"}, {0, "Forest"}, {7, "Forest"}, {-1, "Forest"}};
    // Worlds 1 and 2 have their own art; 0, the too large 7 and the negative -1 fall back to
    // Forest.
    for (const auto& c : cases) {
        backgroundScroller::WorldNumber = c.world;
        runFrames(*e, 1);
        for (engine::GameObject* piece : e->world().findAllWithTag("Backgrounds"))
            for (const char* art : {"Forest", "City", "Sky"})
                EXPECT_EQ(piece->transform().find(art)->gameObject().activeSelf(),
                          std::string(art) == c.shown)
                    << "world " << c.world << ", " << art;
    }
}

TEST_F(BackgroundTest, ThePieceTopIsTheArtsUpperEdge) {
    // The scene's pieces are stacked edge to edge, as the placement relies on.
    for (engine::GameObject* piece : e->world().findAllWithTag("Backgrounds")) {
        const auto* art =
            piece->transform().find("Forest")->gameObject().getComponent<engine::SpriteRenderer>();
        ASSERT_NE(art, nullptr);
        // The 12 is measured from the piece's origin, which is why the spawn tests can treat the
        // origin as the bottom edge and expect the next piece exactly 12 higher.
        EXPECT_NEAR(art->bounds().max().y - piece->transform().position().y, 12.0f, 1e-4f);
    }
}

} // namespace
} // namespace game
