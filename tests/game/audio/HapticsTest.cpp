// The haptics layer is inert: it names Android's constants and never vibrates.
#include "game/audio/AndroidHaptics.h"
#include "game/audio/HapticsManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Manager = AndroidHaptics::HapticFeedbackManager;

TEST(HapticsTest, EventsNameTheirAndroidConstantsAndOthersNameNothing) {
    const struct {
        // Kept as a plain int so the table can also hold 5 and -1, the neighbours of the named
        // range 0 to 4, which must give an empty name.
        int value;
        std::string_view name;
    } cases[] = {{0, "GESTURE_START"},
                 {1, "GESTURE_END"},
                 {2, "VIRTUAL_KEY"},
                 {3, "VIRTUAL_KEY_RELEASE"},
                 {4, "CONFIRM"},
                 {5, ""},
                 {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Manager::EventToConstantName(static_cast<HapticsEvent>(c.value)), c.name) << c.value;
}

TEST(HapticsTest, RequestsReturnAtOnceAndReportNothingDone) {
    HapticsManager::HapticFeedback(HapticsEvent::Unhover);
    EXPECT_FALSE(AndroidHaptics::HapticFeedback(HapticsEvent::Confirm));
    EXPECT_FALSE(Manager().Execute(HapticsEvent::PressDown));
    // Checked after the three requests, so it also shows that none of them, nor the temporary
    // Manager above, left an instance in the shared pointer.
    EXPECT_EQ(AndroidHaptics::mHapticFeedbackManager, nullptr);
}

} // namespace
} // namespace game
