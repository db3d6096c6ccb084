#pragma once

namespace PkTools {

class ConstKey {
public:
    static constexpr const char* FrameworkName = "PkTools";
    static constexpr const char* PackedName = "打包";
    static constexpr const char* Separator = "/";
    static constexpr const char* KeyGameSave = "PkToolsPlayerPrefSave";
    // Where a stored framework save that could not be read is kept, so that it is not lost.
    static constexpr const char* KeyGameSaveUnreadable = "PkToolsPlayerPrefSave.bad";
};

} // namespace PkTools
