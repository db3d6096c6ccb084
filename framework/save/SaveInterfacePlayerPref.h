#pragma once
// The framework save as one text entry of the preferences store.
#include "framework/save/ISave.h"

#include <string>

namespace PkTools {

class SaveInterfacePlayerPref : public ISave {
public:
    void Save() override;
    // A text that cannot be read as a whole is kept under ConstKey::KeyGameSaveUnreadable.
    SaveGameData Load() override;

private:
    static void KeepUnreadable(const std::string& text);
};

} // namespace PkTools
