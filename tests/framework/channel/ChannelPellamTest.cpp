/*
 * Runs the real ChannelPellam against a fake Java bridge and checks which calls cross the bridge
 * and what is logged. A test creates the manager, plays the SDK's part by firing the listener
 * stored in the bridge, then runs a frame so that the answer is handled on the main thread. After
 * that it presses the back key or clicks a button and compares java->calls with the expected
 * calls. That list is shared by the whole test, so it is cleared once start-up is over; otherwise
 * start-up calls would be counted too.
 */
#include "framework/channel/ChannelPellam.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "framework/channel/ChannelButtons.h"
#include "framework/channel/ChannelSdkMgr.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

// The real channel, with the SDK behind the bridge faked.
class ChannelPellamTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        // The factory is set before the base set-up runs, so that the services built there already
        // use the real channel.
        customise = [](Services& s) { s.makeChannel = [] { return std::make_shared<ChannelPellam>(); }; };
        FrameworkFixture::SetUp();
    }
    ChannelSdkMgr& manager() { return *ChannelSdkMgr::Instance(); }
    // Leaves the SDK started. The ASSERT ends only this helper when it fails, so the calling test
    // still runs on.
    void sdkStarts() {
        // Asking for the instance comes first: the next line uses initListener unchecked, so the
        // channel must have registered it by then.
        manager();
        java->initListener->onInitialized(*java, FakeJavaInterop::object("user"));
        frame();
        ASSERT_TRUE(manager().IsInitCompleted());
    }
    // Holds the key down for one frame. The release follows a second beginFrame, so press and
    // release never share an input frame.
    void pressBack() {
        engine->input().beginFrame();
        engine->input().pressKey(engine::Key::Escape);
        frame();
        engine->input().beginFrame();
        engine->input().releaseKey(engine::Key::Escape);
    }
    // Joins target and method with a dot, so target "PellamSDK" and method "exit" give
    // "PellamSDK.exit". Arguments are left out; tests read them from java->calls.
    std::vector<std::string> methodsCalled() const {
        std::vector<std::string> methods;
        for (const auto& call : java->calls)
            methods.push_back(call.target + "." + call.method);
        return methods;
    }
    // Drops the level of each line, so comparisons cover only wording and order.
    static std::vector<std::string> texts(const LogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& line : capture.lines())
            lines.push_back(line.text);
        return lines;
    }
    engine::Button& csButton() {
        engine::GameObject& o = world().createObject("Kf");
        return o.addComponent<engine::Button>();
    }
};

TEST_F(ChannelPellamTest, TheBackKeyIsIgnoredUntilTheSdkHasStarted) {
    manager();
    // Calls made while the manager was created are dropped; what is recorded from here on comes
    // from the key press.
    java->calls.clear();
    const LogCapture capture;
    pressBack();
    EXPECT_TRUE(java->calls.empty());
    EXPECT_TRUE(texts(capture).empty());
}

TEST_F(ChannelPellamTest, AfterStartUpTheBackKeyRunsTheExitFlow) {
    struct Case {
        bool sdkExit;
        std::vector<std::string> lines;
        std::vector<std::string> calls;
    };
    // The SDK is asked first in both cases. If it has no exit of its own, the game logs "Game
    // exit" and the bridge sees nothing more; if it has one, PellamSDK.exit is called and that
    // line is absent.
    const Case cases[] = {
        {false, {"Escape key was pressed.", "ExitButton", "Game exit"}, {"PellamSDK.isSupport"}},
        {true, {"Escape key was pressed.", "ExitButton"}, {"PellamSDK.isSupport", "PellamSDK.exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdkExit);
        // The manager of the previous case has already started, so each case needs a new session.
        // The answer is set before start-up, to be in place whenever the channel asks.
        restartEngine();
        java->answers["isSupport"] = c.sdkExit;
        sdkStarts();
        java->calls.clear();
        const LogCapture capture;
        pressBack();
        EXPECT_EQ(texts(capture), c.lines);
        EXPECT_EQ(methodsCalled(), c.calls);
        // Fatal, because the next line reads calls[0] and the EXPECT_EQ above does not stop the
        // test.
        ASSERT_FALSE(java->calls.empty());
        EXPECT_EQ(std::get<std::string>(java->calls[0].args.at(0)), "exit");
    }
}

TEST_F(ChannelPellamTest, WithHandleExitOffTheBackKeyNeverReachesTheSdk) {
    // Written before start-up, since a config asset stays as first loaded for the whole session.
    writeConfig("ConfigPellamPkSdk", R"({"handleExit": false})");
    sdkStarts();
    java->calls.clear();
    pressBack();
    EXPECT_TRUE(java->calls.empty());
}

TEST_F(ChannelPellamTest, AFailedStartIsLoggedAndTheManagerKeepsWaiting) {
    manager();
    const LogCapture capture;
    // The listener only takes the message; the checks come after a frame has handled it. The text
    // is logged at Info level, not as an error.
    java->initListener->onInitializeFailed("network unreachable");
    frame();
    EXPECT_TRUE(capture.contains(Level::Info, "network unreachable"));
    EXPECT_FALSE(manager().IsInitCompleted());
}

TEST_F(ChannelPellamTest, EachCustomerServiceAnswerLeavesExactlyOneDialogPerClick) {
    sdkStarts();
    engine::Button& button = csButton();
    auto& buttons = world().createObject("Buttons").addComponent<ChannelButtons>();
    // Assigned before the first frame, because the component sends its query during that frame
    // only if it has a button.
    buttons.kfButton = &button;
    frame();
    ASSERT_TRUE(java->csPhoneUiListener);
    // The second answer must replace the first. If every answer added a listener, the click after
    // "tel 456" would open two dialogs and both the listener count and the call list would be
    // wrong.
    for (const char* message : {"tel 123", "tel 456"}) {
        SCOPED_TRACE(message);
        java->csPhoneUiListener->onSucceed(message);
        frame();
        EXPECT_TRUE(button.gameObject().activeSelf());
        EXPECT_EQ(button.listenerCount(), 1u);
        java->calls.clear();
        button.click();
        ASSERT_EQ(methodsCalled(),
                  std::vector<std::string>{"impl.PellamDefaultCSPhone.CSContactInformationDialog"});
        EXPECT_EQ(std::get<std::string>(java->calls[0].args.at(0)), "客服信息");
        EXPECT_EQ(std::get<std::string>(java->calls[0].args.at(1)), message);
    }
}

TEST_F(ChannelPellamTest, AFailedCustomerServiceQueryHidesTheButton) {
    sdkStarts();
    engine::Button& button = csButton();
    // Asks the manager directly, without ChannelButtons, so no frame is needed before the listener
    // exists.
    manager().CsContactInformationDialog(&button.gameObject());
    java->csPhoneUiListener->onFailed();
    EXPECT_TRUE(button.gameObject().activeSelf()) << "handled on the main thread in the next drain";
    frame();
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(ChannelPellamTest, ChannelButtonsWithoutAContactButtonMakeNoQueryAndOpenThePrivacyPolicy) {
    sdkStarts();
    auto& buttons = world().createObject("Buttons").addComponent<ChannelButtons>();
    // Cleared before the frame in which the component starts, so a query sent without kfButton
    // would show up here.
    java->calls.clear();
    frame();
    EXPECT_TRUE(java->calls.empty());
    const LogCapture capture;
    buttons.ClickPrivate();
    EXPECT_EQ(methodsCalled(), std::vector<std::string>{"PellamSDK.PrivacyPolicy"});
    EXPECT_TRUE(capture.contains(Level::Info, "点击隐私政策"));
}

} // namespace
