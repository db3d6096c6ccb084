/*
 * Checks what a click on a button runs and when it is ignored. Calls named in the scene text and
 * handlers added in code both write to the fixture's log, so the order and number of entries show
 * what ran. The tint test sends pointer events straight to the button instead of going through
 * input.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class Menu : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void play() { log->push_back("asset"); }
};

struct ButtonFixture : uitest::UiFixture {
    std::vector<std::string> log;
    Button* button = nullptr;
    ButtonFixture() {
        // The type and its method must be registered before the scene text that names them is
        // loaded.
        engine.types().add<Menu>("Menu").method("play", &Menu::play);
        scene(R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]},
                  {"name": "Play", "components": [{"type": "Button", "onClick": [{"target": "Menu", "method": "play"}],
                   "pressedColor": [0.5, 0.5, 0.5, 1]}]}]})");
        // Set after loading, since scene text cannot carry the pointer; play() needs it before the
        // first click.
        find("Menu").getComponent<Menu>()->log = &log;
        button = find("Play").getComponent<Button>();
    }
};

} // namespace

TEST_F(ButtonFixture, AssetCallsRunBeforeCodeHandlers) {
    button->addListener([this] { log.push_back("code 1"); });
    button->addListener([this] { log.push_back("code 2"); });
    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"asset", "code 1", "code 2"}));
}

TEST_F(ButtonFixture, RemoveAllListenersKeepsTheAssetCalls) {
    button->addListener([this] { log.push_back("code"); });
    button->removeAllListeners();
    EXPECT_EQ(button->listenerCount(), 0u);
    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"asset"}));
}

TEST_F(ButtonFixture, AHandlerRemovingHandlersDoesNotCutTheClickShort) {
    button->addListener([this] {
        log.push_back("first");
        button->removeAllListeners();
    });
    button->addListener([this] { log.push_back("second"); });
    button->click();
    // The second click finds no code handlers left, so it adds "asset" alone.
    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"asset", "first", "second", "asset"}));
}

TEST_F(ButtonFixture, OnlyInteractableActiveButtonsClick) {
    button->setInteractable(false);
    button->click();
    // Each obstacle is lifted before the next is set, so that each has to block a click by itself.
    button->setInteractable(true);
    button->setEnabled(false);
    button->click();
    button->setEnabled(true);
    button->gameObject().setActive(false);
    button->click();
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonFixture, TintFollowsPressAndInteractable) {
    EXPECT_EQ(button->tint(), (Color{1, 1, 1, 1}));
    button->onPointerDown({});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    button->onPointerUp({});
    EXPECT_EQ(button->tint(), (Color{1, 1, 1, 1}));
    button->setInteractable(false);
    button->onPointerDown({});
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(button->tint().a, 0.5f);
}
