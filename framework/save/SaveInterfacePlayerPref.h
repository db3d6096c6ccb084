#pragma once
// The framework save as one text entry of the preferences store.
#include "framework/save/ISave.h"

#include <cstddef>
#include <string>

namespace PkTools {

class SaveInterfacePlayerPref : public ISave {
public:
    void Save() override;
    // A stored value that cannot be read as a whole (a broken text, a number, an object) is kept
    // under ConstKey::KeyGameSaveUnreadable, then ".2", ".3" ... (at most a few, the oldest dropped).
    SaveGameData Load() override;
    // The key of the `number`th kept copy (1: the plain key).
    static std::string UnreadableKey(int number);

private:
    static constexpr std::size_t kMaxUnreadableCopies = 5;
    static void KeepUnreadable(const std::string& text);
};

} // namespace PkTools
