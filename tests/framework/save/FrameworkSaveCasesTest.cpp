// Stored framework saves that the rules do not allow, one row each, with what the store holds
// after the next quit.
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "framework/core/ConstKey.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveGameJson.h"
#include "framework/save/SaveInterfacePlayerPref.h"
#include "framework/save/SaveMgr.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using engine::log::Level;
using engine::log::LogCapture;
using namespace PkTools;

namespace {

// Works on the store file itself rather than through prefs.setString, so the save key can hold a
// number or an object as well as text. A row plants the file with storeFile, lets SaveMgr load it,
// and then inspects the raw JSON with fileAfterQuit.
class FrameworkSaveCases : public pktest::FrameworkFixture {
protected:
    // The store file as a previous session (or a hand edit) left it, read as the game would.
    void storeFile(const std::string& json) {
        engine::testsupport::ScratchDirectory::write(prefs.file(), json);
        // A failed ASSERT leaves just this helper, not the calling test, which would carry on with
        // whatever the store holds.
        ASSERT_TRUE(prefs.load());
    }
    nlohmann::json fileAfterQuit() {
        // The engine has to stop first, because quitting is what writes the record; the file read
        // before that would still show the old content.
        stopEngine();
        return nlohmann::json::parse(engine::testsupport::ScratchDirectory::read(prefs.file()));
    }
};

TEST_F(FrameworkSaveCases, AStoredValueThatIsNotATextIsKeptBeforeItIsReplaced) {
    // A value that is not text is kept as its compact JSON, so 42 becomes the text "42". New
    // copies go behind the older ones, and five is the limit: with "1" to "5" already there,
    // adding "{b6" pushes out "1", the oldest.
    const struct {
        const char* stored;
        std::vector<std::string> keptCopies; // oldest first
    } cases[] = {
        {R"({"PkToolsPlayerPrefSave": 42})", {"42"}},
        {R"({"PkToolsPlayerPrefSave": 4.5})", {"4.5"}},
        {R"({"PkToolsPlayerPrefSave": {"watchRewardADCount": 3}})", {R"({"watchRewardADCount":3})"}},
        {R"({"PkToolsPlayerPrefSave": "{broken", "PkToolsPlayerPrefSave.bad": "older"})",
         {"older", "{broken"}},
        {R"({"PkToolsPlayerPrefSave": "{b6", "PkToolsPlayerPrefSave.bad": "1", "PkToolsPlayerPrefSave.bad.2": "2",
             "PkToolsPlayerPrefSave.bad.3": "3", "PkToolsPlayerPrefSave.bad.4": "4",
             "PkToolsPlayerPrefSave.bad.5": "5"})",
         {"2", "3", "4", "5", "{b6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restartEngine();
        storeFile(c.stored);
        const LogCapture capture;
        ASSERT_NE(SaveMgr::Instance(), nullptr);
        EXPECT_EQ(SaveMgr::Instance()->GetSavePlayerEnergy()->energy, 6) << "a new record";
        const nlohmann::json after = fileAfterQuit();
        ASSERT_TRUE(after[ConstKey::KeyGameSave].is_string());
        // The save key must hold a proper record again, so that the next start does not set aside
        // yet another copy.
        EXPECT_TRUE(SaveGameJson::Read(after[ConstKey::KeyGameSave].get<std::string>()).problems.empty());
        std::vector<std::string> kept;
        // Goes past the limit of five so that a surplus copy would be noticed. Numbers without a
        // key are skipped, so the check fixes the order and number of the copies, not the key each
        // one sits under.
        for (int n = 1; n <= 7; ++n)
            if (after.contains(SaveInterfacePlayerPref::UnreadableKey(n)))
                kept.push_back(after[SaveInterfacePlayerPref::UnreadableKey(n)].get<std::string>());
        EXPECT_EQ(kept, c.keptCopies);
    }
}

TEST_F(FrameworkSaveCases, StoredEnergyOutsideTheRulesIsBroughtIntoRangeAtLoad) {
    constexpr std::int64_t now = pktest::kStartSeconds;
    // Energy is clamped to 0 to 6, an impossible stamp becomes the current time, and a timer of
    // huge size in either direction becomes 0. In the valid row 100 + 1000 s gives three units, so
    // 1 becomes 4. Its stamp stays at now - 1000, as loading does not restamp a record that is in
    // order.
    const struct {
        std::int32_t energy;
        float saveTimer;
        std::int64_t stamp;
        std::int32_t energyAfter;
        float timerAfter;
        std::int64_t stampAfterLoad;
        bool logged;
    } cases[] = {
        {999, 0, now, 6, 0, now, true},
        {-5, 0, now, 0, 0, now, true},
        {std::numeric_limits<std::int32_t>::min(), 0, now, 0, 0, now, true},
        {1, 0, std::numeric_limits<std::int64_t>::max(), 1, 0, now, true},
        {1, -1e30f, now, 1, 0, now, true},
        {1, 1e30f, now, 1, 0, now, true},
        // Within the rules nothing changes: three units come back, the timer keeps its value.
        {1, 100, now - 1000, 4, 100, now - 1000, false},
        // A clock set back by a day keeps its debt, as the offline rule says.
        {1, 0, now + 86400, 1, -86400, now + 86400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " " + std::to_string(c.saveTimer) + " " +
                     std::to_string(c.stamp));
        restartEngine();
        SaveGameData data;
        data.savePlayerEnergy->energy = c.energy;
        data.savePlayerEnergy->saveTimer = c.saveTimer;
        data.savePlayerEnergy->offlineTimeStamp = c.stamp;
        prefs.setString(ConstKey::KeyGameSave, SaveGameJson::Write(data));
        const LogCapture capture;
        PlayerEnergyMgr& mgr = *PlayerEnergyMgr::Instance();
        // Taken after the manager exists, so the values seen here include the range check and the
        // closed-time recovery.
        const SavePlayerEnergy& record = *SaveMgr::Instance()->GetSavePlayerEnergy();
        EXPECT_EQ(mgr.GetEnergy(), c.energyAfter);
        EXPECT_FLOAT_EQ(record.saveTimer, c.timerAfter);
        EXPECT_EQ(record.offlineTimeStamp, c.stampAfterLoad);
        // Each of the damaged rows breaks one value and must log exactly one error; the valid rows
        // must log none, or ordinary players would see errors at start-up.
        std::size_t errors = 0;
        for (const auto& line : capture.lines())
            errors += line.level == Level::Error;
        EXPECT_EQ(errors, c.logged ? 1u : 0u);
    }
}

} // namespace
