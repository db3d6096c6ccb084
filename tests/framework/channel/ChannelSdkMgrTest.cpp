/*
 * Takes the shipped First scene through start-up with a fake channel: waiting for the SDK,
 * switching objects on, then loading the next scene. The fixture copies First.json from the source
 * tree and writes one-object Game and Splash scenes around it. A test loads scene 0, lets the
 * channel succeed and runs frames, because the listed objects change at once but the scene changes
 * only at the end of a frame. The manager and the save must outlive that change, while the first
 * scene's own objects must not.
 */
#include "framework/channel/ChannelSdkMgr.h"
#include "engine/log/LogCapture.h"
#include "framework/save/SaveMgr.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

// Start-up through the application's first scene as shipped.
class FirstSceneTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // copy_file throws if the source is missing or the target already exists, so a moved or
        // renamed scene file fails here and not later in a test.
        std::filesystem::copy_file(std::filesystem::path(EGGCLIMB_SOURCE_ASSETS) / "scenes" / "First.json",
                                   scratch.path() / "assets" / "scenes" / "First.json");
        writeAsset("scenes/Game", R"({"objects": [{"name": "GameRoot"}]})");
        writeAsset("scenes/Splash", R"({"objects": [{"name": "SplashRoot"}]})");
        // The order sets the indices: First is 0, which loadFirst relies on.
        engine->scenes().setBuildList({"scenes/First", "scenes/Game", "scenes/Splash"});
    }
    bool loadFirst() { return engine->scenes().loadNow(0); }
    // Goes through allObjects because the object must be found while it is still switched off.
    // Null means that its scene has been unloaded.
    engine::GameObject* cpObjects() {
        for (engine::GameObject* o : world().allObjects())
            if (o->name() == "CpGameObjects") return o;
        return nullptr;
    }
};

TEST_F(FirstSceneTest, NothingOfTheGameRunsBeforeTheSdkReportsSuccess) {
    // Created before the load, since the save is read while the scene loads.
    const LogCapture capture;
    ASSERT_TRUE(loadFirst());
    EXPECT_TRUE(capture.contains(Level::Info, "加载PlayerPref存档"))
        << "the framework save is read at start-up";
    EXPECT_EQ(channel->inits, 1);
    // Thirty frames without an answer from the SDK show that waiting neither times out nor moves
    // on by itself within that span.
    for (int i = 0; i < 30; ++i)
        frame();
    ASSERT_NE(cpObjects(), nullptr);
    EXPECT_FALSE(cpObjects()->activeSelf());
    EXPECT_EQ(engine->scenes().activeSceneName(), "First");
    EXPECT_EQ(channel->exitChecks, 0) << "the back key is ignored while waiting";
}

TEST_F(FirstSceneTest, SuccessSwitchesTheListedObjectsOnAndLoadsTheSplash) {
    ASSERT_TRUE(loadFirst());
    frame();
    ChannelSdkMgr* mgr = ChannelSdkMgr::Instance();
    SaveMgr* save = SaveMgr::Instance();
    channel->succeed();
    ASSERT_NE(cpObjects(), nullptr);
    EXPECT_TRUE(cpObjects()->activeSelf());
    EXPECT_EQ(engine->scenes().activeSceneName(), "First") << "the load happens at the end of the frame";
    frame();
    EXPECT_EQ(engine->scenes().activeSceneName(), "Splash");
    EXPECT_NE(world().find("SplashRoot"), nullptr);
    // CpGameObjects belonged to First and went with it. The pointers compared below were taken
    // before the load, so equality shows that both managers were kept and not made anew.
    EXPECT_EQ(cpObjects(), nullptr);
    EXPECT_EQ(ChannelSdkMgr::Instance(), mgr);
    EXPECT_EQ(SaveMgr::Instance(), save);
    EXPECT_EQ(world().find("ChannelSdkMgr"), &mgr->gameObject());
    // One more frame lets the manager poll the back key. The count was 0 while waiting; only a
    // minimum is checked, as the number of polls may vary with the frames run.
    frame();
    EXPECT_GE(channel->exitChecks, 1);
}

TEST_F(FirstSceneTest, QuittingAnyTimeWritesTheFrameworkSave) {
    ASSERT_TRUE(loadFirst());
    frame();
    // The channel has not succeeded at this point, so the save must not depend on start-up having
    // finished.
    stopEngine();
    EXPECT_NE(storedSave(), "");
}

TEST_F(FirstSceneTest, WithoutAFirstSceneNameTheObjectsComeOnAndTheSceneStays) {
    // Replaces the copied First.json with a scene that lists CpGameObjects by name but gives no
    // scene to load next.
    writeAsset("scenes/First", R"({"objects": [{"name": "CpGameObjects", "active": false},
        {"name": "Channel", "components": [{"type": "ChannelSdkMgr", "cpGameObjectList": ["CpGameObjects"]}]}]})");
    ASSERT_TRUE(loadFirst());
    channel->succeed();
    frame();
    EXPECT_EQ(engine->scenes().activeSceneName(), "First");
    ASSERT_NE(cpObjects(), nullptr);
    EXPECT_TRUE(cpObjects()->activeSelf());
}

TEST_F(FirstSceneTest, ASecondChannelManagerInALaterSceneIsRemoved) {
    writeAsset("scenes/Game",
               R"({"objects": [{"name": "Extra", "components": [{"type": "ChannelSdkMgr"}]}]})");
    ASSERT_TRUE(loadFirst());
    ChannelSdkMgr* mgr = ChannelSdkMgr::Instance();
    channel->succeed();
    frame();
    frame();
    EXPECT_EQ(world().find("Extra"), nullptr);
    EXPECT_EQ(ChannelSdkMgr::Instance(), mgr);
    EXPECT_EQ(channel->inits, 1);
}

} // namespace
