#pragma once
// Takes a PlayerData record out of the root of an MS-NRBF stream: the class must be PlayerData of
// the Assembly-CSharp assembly (any version); members are matched by name and type, in any order.
#include "game/save/NrbfRootVisitor.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataLayout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PlayerDataVisitor final : public NrbfRootVisitor {
public:
    bool rootClass(std::string_view className, std::string_view libraryName, std::string& error) override;
    bool rootMember(std::string_view name, const NrbfValue& value, std::string& error) override;

    // The record once the stream has been read, or none when a member never came.
    std::optional<PlayerData> result(std::string& error) const;

private:
    PlayerData data_;
    std::array<bool, playerDataMembers.size()> seen_{};
};

} // namespace game
