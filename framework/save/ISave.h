#pragma once
// A storage back end of the framework save.
#include "framework/save/SaveGameData.h"

namespace PkTools {

class ISave {
public:
    virtual ~ISave() = default;
    // Stores the save manager's live record.
    virtual void Save() = 0;
    // The stored record, or a new one when nothing usable is stored.
    virtual SaveGameData Load() = 0;
};

} // namespace PkTools
