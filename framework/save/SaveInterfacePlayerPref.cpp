#include "framework/save/SaveInterfacePlayerPref.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/ConstKey.h"
#include "framework/core/Services.h"
#include "framework/save/SaveGameJson.h"
#include "framework/save/SaveMgr.h"

namespace PkTools {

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
    const std::string text = prefs->getString(ConstKey::KeyGameSave, "");
    if (text.empty()) return SaveGameData::CreateNew();
    SaveGameJson::ReadResult read = SaveGameJson::Read(text);
    for (const std::string& problem : read.problems)
        engine::log::error("{0}: {1}", ConstKey::KeyGameSave, problem);
    if (!read.problems.empty()) KeepUnreadable(text);
    if (!read.data) {
        engine::log::error("{0} unreadable: starting from a new record", ConstKey::KeyGameSave);
        return SaveGameData::CreateNew();
    }
    return std::move(*read.data);
}

void SaveInterfacePlayerPref::KeepUnreadable(const std::string& text) {
    engine::Preferences* prefs = Services::Current().prefs;
    const std::string older = prefs->getString(ConstKey::KeyGameSaveUnreadable, "");
    if (!older.empty() && older != text)
        engine::log::error("{0}: an older unreadable copy is replaced", ConstKey::KeyGameSaveUnreadable);
    prefs->setString(ConstKey::KeyGameSaveUnreadable, text);
    engine::log::error("{0}: the stored text is kept under \"{1}\"", ConstKey::KeyGameSave,
                       ConstKey::KeyGameSaveUnreadable);
}

} // namespace PkTools
