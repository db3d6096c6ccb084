/*
 * Builds a small menu around EnergysUi and checks that gauge, video button, tip bubble and flying
 * icon follow the energy. Changes go through PlayerEnergyMgr, which the display hears by way of
 * EnergyChangeEvent: the gauge changes at once, the video button in the next frame. Time moves
 * only when a test runs frames, so tweens can be stopped halfway and examined. The fixture wires
 * all references before the frame in which the display starts.
 */
#include "framework/energy/EnergysUi.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsMgr.h"
#include "framework/core/ConstKey.h"
#include "framework/energy/EnergyChangeEvent.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveGameJson.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace PkTools;

namespace {

// The display as a menu has it: a gauge with its button, the icons' parent with a button of its
// own, the video button, the tip bubble and a target for the flying icon.
class EnergysUiTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Read on first use, after this: a maximum above the gauge's six.
        writeConfig("ConfigPlayerEnergy",
                    R"({"maxEnergy": 8, "initEnergy": 8, "recoveryInterval": 300, "offlineSupport": false})");
        // The folder is created by hand before the template is written into it.
        std::filesystem::create_directories(scratch.path() / "assets" / "templates");
        writeAsset("templates/Icon", R"({"root": {"name": "Icon", "components": [{"type": "Image"}]}})");
        engine::registerEngineComponents(engine->types());
        engine::installEngineSystems(*engine);
        build();
    }

    // Puts the canvas at the top, the display's object below it, and the icons' parent with the
    // gauge inside that. Target sits directly under the canvas, outside the display.
    void build() {
        auto& canvas = world().createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        const auto child = [&](const char* name, engine::GameObject& parent) -> engine::GameObject& {
            auto& o = world().createObject(name);
            o.transform().setParent(&parent.transform(), false);
            o.addComponent<engine::RectTransform>();
            return o;
        };
        engine::GameObject& root = child("Energy", canvas);
        engine::GameObject& parent = child("Root", root);
        // This button is not handed to the display through any field; the display has to find it
        // on parentTransform by itself.
        parent.addComponent<engine::Button>();
        engine::GameObject& gauge = child("Gauge", parent);
        gaugeImage = &gauge.addComponent<engine::Image>();
        engine::GameObject& adObject = child("Ad", root);
        engine::GameObject& tipObject = child("Tip", root);
        tipObject.setActive(false);
        target = &child("Target", canvas);
        target->transform().setPosition({400, 700, 0});

        // The fields are filled in between adding the component and running the first frame, so
        // its start already sees them all.
        ui = &root.addComponent<EnergysUi>();
        ui->energyShow = gaugeImage;
        ui->energyShowButton = &gauge.addComponent<engine::Button>();
        ui->parentTransform = &parent.transform();
        ui->adButton = &adObject.addComponent<engine::Button>();
        ui->tipInfo = &tipObject;
        ui->targetTransform = &target->transform();
        // Needs the Icon template to be on disk already, which is why SetUp writes it before
        // calling build.
        ui->energyTemplate =
            engine::TemplateRef("templates/Icon", engine->assets().findTemplate("templates/Icon"));
        ui->energyEmpty = {"ui/energy_0"};
        // The six pictures are separate fields, so pointers let one loop fill them: index 0 sets
        // energy1 to "ui/energy_1", index 5 sets energy6 to "ui/energy_6".
        engine::SpriteRef* sprites[] = {&ui->energy1, &ui->energy2, &ui->energy3,
                                        &ui->energy4, &ui->energy5, &ui->energy6};
        for (int i = 0; i < 6; ++i)
            *sprites[i] = {"ui/energy_" + std::to_string(i + 1)};
        frame(); // the display starts
    }

    PlayerEnergyMgr& energy() { return *PlayerEnergyMgr::Instance(); }
    engine::GameObject& tip() { return *ui->tipInfo.get(); }
    engine::GameObject& adButton() { return ui->adButton->gameObject(); }
    std::string gauge() const { return gaugeImage->sprite().id; }
    // Counts in steps of a sixtieth, so 0.1 is about six frames. Rounding can add one, so checks
    // should keep clear of exact tween ends.
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60)
            frame();
    }
    // The gauge is a child of the same parent, so icons are recognised by the name of the
    // template's root. Those already destroyed are skipped.
    int icons() const {
        int n = 0;
        for (engine::Transform* c : ui->parentTransform->children())
            if (c->gameObject().name() == "Icon" && !c->gameObject().isDestroyed()) ++n;
        return n;
    }

    EnergysUi* ui = nullptr;
    engine::Image* gaugeImage = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(EnergysUiTest, TheGaugeShowsEveryValueFromNoneToSixAndKeepsItsPictureBeyond) {
    struct Case {
        int energy;
        const char* shown;
    };
    // From 8 (the maximum here) down: the gauge has no picture for 8 or 7, nor for a debt.
    const Case cases[] = {{8, "ui/energy_0"}, {7, "ui/energy_0"}, {6, "ui/energy_6"},
                          {5, "ui/energy_5"}, {4, "ui/energy_4"}, {3, "ui/energy_3"},
                          {2, "ui/energy_2"}, {1, "ui/energy_1"}, {0, "ui/energy_0"}};
    // Starts from a known picture, so the cases 8 and 7 can show that it is left alone.
    gaugeImage->setSprite({"ui/energy_0"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        // AddEnergy takes a difference, not a target: the first case adds 0 to 8, the next adds -1
        // to reach 7.
        energy().AddEnergy(c.energy - energy().GetEnergy());
        EXPECT_EQ(energy().GetEnergy(), c.energy);
        EXPECT_EQ(gauge(), c.shown);
    }
    // The loop ends at 0, so this gives 2 and its picture. Spending 3 then gives -1, for which
    // there is no picture, and the gauge stays on "ui/energy_2".
    energy().AddEnergy(2);
    energy().AddEnergy(-3); // a spend beyond what is left leaves a debt of 1
    EXPECT_EQ(energy().GetEnergy(), -1);
    EXPECT_EQ(gauge(), "ui/energy_2");
}

TEST_F(EnergysUiTest, TheVideoButtonShowsExactlyWhileTheEnergyIsBelowItsMaximum) {
    // Energy starts at its maximum of 8, so there is nothing to refill and the button is hidden.
    EXPECT_FALSE(adButton().activeSelf());
    energy().AddEnergy(-1);
    EXPECT_FALSE(adButton().activeSelf()) << "the button follows in the next frame";
    frame();
    EXPECT_TRUE(adButton().activeSelf());
    energy().AddEnergy(1);
    frame();
    EXPECT_FALSE(adButton().activeSelf());
}

TEST_F(EnergysUiTest, AWatchedVideoRefillsOneUnitAndTheGaugeFollows) {
    // Made before the channel reports success, so that the ads manager is there when it happens.
    AdsMgr::Instance();
    channel->succeed();
    energy().AddEnergy(-8);
    ASSERT_EQ(gauge(), "ui/energy_0");
    frame(); // the button shows
    ui->adButton->click();
    // Fatal, because complete(0) below needs a first handler to call.
    ASSERT_EQ(ads.rewardHandlers.size(), 1u);
    EXPECT_EQ(energy().GetEnergy(), 0) << "nothing before the video is reported watched";
    ads.complete(0);
    EXPECT_EQ(energy().GetEnergy(), 1);
    EXPECT_EQ(gauge(), "ui/energy_1");
}

TEST_F(EnergysUiTest, AVideoReportedAfterTheEnergyManagerIsGoneChangesNothing) {
    AdsMgr::Instance();
    channel->succeed();
    energy().AddEnergy(-3);
    // Called directly, because the button object appears only in a later frame.
    ui->ClickAdButton();
    // The manager goes away while the video is still playing. The frame completes the removal
    // before the reward is reported.
    world().destroy(energy().gameObject());
    frame();
    ads.complete(0); // must not reach a manager that no longer exists
    // A destroyed manager is not made again, so the late reward must neither use the old one nor
    // bring up a new one.
    EXPECT_EQ(PlayerEnergyMgr::Instance(), nullptr);
}

TEST_F(EnergysUiTest, TheGaugeTogglesTheTipAndASecondQuickTapPopsItOutFromFullSize) {
    ui->energyShowButton->click();
    EXPECT_TRUE(tip().activeSelf());
    // The tip is active at once but starts at scale 0 and grows from there.
    EXPECT_EQ(tip().transform().localScale().x, 0.0f);
    seconds(0.1f); // halfway through the pop-in
    // The second tap goes through the parent's button, which shows that both buttons toggle the
    // same tip. It interrupts the pop-in, and the scale must jump to 1 instead of shrinking from
    // its halfway size.
    ui->parentTransform->gameObject().getComponent<engine::Button>()->click();
    EXPECT_EQ(tip().transform().localScale().x, 1.0f) << "the pop-out starts from full size";
    seconds(0.3f);
    EXPECT_FALSE(tip().activeSelf());
    ui->ClickAnywhereOnScreen(); // nothing to hide: stays hidden, no tween
    EXPECT_FALSE(tip().activeSelf());
    EXPECT_FALSE(engine->system<engine::TweenSystem>()->isTweening(tip()));
}

TEST_F(EnergysUiTest, TheIconFliesToWhereTheTargetWasThenTheCallbackRunsAndTheIconGoes) {
    int calls = 0;
    ui->PlayEnergyAnimation([&] { ++calls; });
    EXPECT_EQ(icons(), 1);
    // Moved after take-off. The icon must still land at 400, 700, so the goal is read once at the
    // start and not followed.
    target->transform().setPosition({100, 100, 0}); // moves during the flight
    // At about 0.4 seconds the icon is still flying; by 0.6 the callback has run once while the
    // icon is still there; 0.6 later it is gone, without a second call.
    seconds(0.4f);
    EXPECT_EQ(calls, 0);
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(icons(), 1);
    // The icon was added after the gauge, so it is the last child.
    const engine::Vec3 landed = ui->parentTransform->children().back()->position();
    EXPECT_NEAR(landed.x, 400, 0.5f);
    EXPECT_NEAR(landed.y, 700, 0.5f);
    seconds(0.6f);
    EXPECT_EQ(icons(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(EnergysUiTest, WithoutAnIconToFlyTheCallbackStillRuns) {
    // With no template nothing can fly, so the callback must run within the call itself. Otherwise
    // whatever waits for it would never go on.
    ui->energyTemplate = {};
    int calls = 0;
    ui->PlayEnergyAnimation([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    ui->PlayEnergyAnimation({}); // an empty handler is allowed
}

TEST_F(EnergysUiTest, DestroyingTheDisplayEndsItsSubscription) {
    EXPECT_EQ(bus.subscriberCount<EnergyChangeEvent>(), 1u);
    world().destroy(ui->gameObject());
    // destroy takes effect with the frame, so the subscription is counted only afterwards.
    frame();
    EXPECT_EQ(bus.subscriberCount<EnergyChangeEvent>(), 0u);
    // If the subscription were still there, this event would be delivered to a display that no
    // longer exists.
    energy().AddEnergy(-1); // reaches no display
}

} // namespace
