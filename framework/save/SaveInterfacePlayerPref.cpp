/*
 * Stores the framework save as one text under KeyGameSave. Save fetches the JSON from SaveMgr and
 * saves the store; Load first deals with values that are not text, then passes the text to
 * SaveGameJson. Whatever cannot be read completely is copied to a short row of numbered keys
 * before Load returns, because the next Save overwrites the main key.
 */
#include "framework/save/SaveInterfacePlayerPref.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/ConstKey.h"
#include "framework/core/Services.h"
#include "framework/save/SaveGameJson.h"
#include "framework/save/SaveMgr.h"

#include <optional>
#include <vector>

namespace PkTools {

// Both the store and the manager are checked before anything is set, so a failure here leaves the
// previous save in place.
void SaveInterfacePlayerPref::Save() {
    engine::Preferences* prefs = Services::Current().prefs;
    SaveMgr* mgr = SaveMgr::Instance();
    if (!prefs || !mgr) {
        engine::log::error("{0} not written: no preferences store or save manager", ConstKey::KeyGameSave);
        return;
    }
    prefs->setString(ConstKey::KeyGameSave, mgr->GetGameSaveJson());
    prefs->save();
    engine::log::info("保存PlayerPref存档");
}

SaveGameData SaveInterfacePlayerPref::Load() {
    engine::log::info("加载PlayerPref存档");
    const engine::Preferences* prefs = Services::Current().prefs;
    if (!prefs) {
        engine::log::error("{0} not read: no preferences store installed", ConstKey::KeyGameSave);
        return SaveGameData::CreateNew();
    }
    // A stored number or object is not ours to drop: it is kept before the new record replaces it.
    if (const std::optional<std::string> other = prefs->keptJson(ConstKey::KeyGameSave)) {
        engine::log::error("{0} is not a text but {1}; starting from a new record", ConstKey::KeyGameSave,
                           *other);
        KeepUnreadable(*other);
        return SaveGameData::CreateNew();
    }
    if (prefs->hasKey(ConstKey::KeyGameSave) && !prefs->holdsText(ConstKey::KeyGameSave)) {
        const std::string number = std::to_string(prefs->getInt(ConstKey::KeyGameSave));
        engine::log::error("{0} is not a text but {1}; starting from a new record", ConstKey::KeyGameSave,
                           number);
        KeepUnreadable(number);
        return SaveGameData::CreateNew();
    }
    const std::string text = prefs->getString(ConstKey::KeyGameSave, "");
    // Covers a missing key as well as a stored empty text; in both cases there is nothing worth
    // keeping a copy of.
    if (text.empty()) return SaveGameData::CreateNew();
    SaveGameJson::ReadResult read = SaveGameJson::Read(text);
    for (const std::string& problem : read.problems)
        engine::log::error("{0}: {1}", ConstKey::KeyGameSave, problem);
    // This runs even if a record was obtained: a member that could not be read would be gone after
    // the next Save, so the whole original text is kept.
    if (!read.problems.empty()) KeepUnreadable(text);
    if (!read.data) {
        engine::log::error("{0} unreadable: starting from a new record", ConstKey::KeyGameSave);
        return SaveGameData::CreateNew();
    }
    return std::move(*read.data);
}

// Numbers up to 1 give the plain key; 2 gives the same key with ".2" at the end.
std::string SaveInterfacePlayerPref::UnreadableKey(int number) {
    std::string key = ConstKey::KeyGameSaveUnreadable;
    return number <= 1 ? key : key + "." + std::to_string(number);
}

// An older copy is never overwritten: the new one is added after it (the same text twice is
// kept once), and past a few copies the oldest is dropped. Copies stay numbered from 1, oldest first.
void SaveInterfacePlayerPref::KeepUnreadable(const std::string& text) {
    // The pointer is used unchecked, so callers must have made sure that a store is installed, as
    // Load does.
    engine::Preferences* prefs = Services::Current().prefs;
    std::vector<std::string> copies;
    // Looks at slots 1 to 6 for a limit of 5. Only slots that exist are collected, so gaps in the
    // numbering close up.
    for (int n = 1; n <= static_cast<int>(kMaxUnreadableCopies) + 1; ++n)
        if (prefs->hasKey(UnreadableKey(n))) copies.push_back(prefs->getString(UnreadableKey(n), ""));
    // Only the newest copy is compared, so loading the same broken text on every start adds
    // nothing, while the sequence A, B, A is kept as three copies.
    if (!copies.empty() && copies.back() == text) return;
    copies.push_back(text);
    // With five copies present the new one makes six, so one is erased at the front and the former
    // copies 2 to 5 become 1 to 4.
    if (copies.size() > kMaxUnreadableCopies)
        copies.erase(copies.begin(), copies.end() - static_cast<std::ptrdiff_t>(kMaxUnreadableCopies));
    // All slots are cleared before the rewrite; otherwise a slot above the new count could keep a
    // stale copy.
    for (int n = 1; n <= static_cast<int>(kMaxUnreadableCopies) + 1; ++n)
        prefs->deleteKey(UnreadableKey(n));
    for (std::size_t i = 0; i < copies.size(); ++i)
        prefs->setString(UnreadableKey(static_cast<int>(i) + 1), copies[i]);
    engine::log::error("{0}: the stored value is kept under \"{1}\"", ConstKey::KeyGameSave,
                       UnreadableKey(static_cast<int>(copies.size())));
}

} // namespace PkTools
