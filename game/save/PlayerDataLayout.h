#pragma once
// How PlayerData appears in the save file: the class, its assembly and the members in file order.
// Writer, reader and the save tool all walk this one table.
#include "game/save/NrbfFormat.h"
#include "game/save/PlayerData.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace game {

using PlayerDataField = std::variant<std::int32_t PlayerData::*, bool PlayerData::*, float PlayerData::*>;

struct PlayerDataMember {
    std::string_view name;
    PlayerDataField field;
};

inline constexpr std::string_view playerDataClassName = "PlayerData";
inline constexpr std::string_view playerDataAssemblyName = "Assembly-CSharp";
inline constexpr std::string_view playerDataLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::array<PlayerDataMember, 12> playerDataMembers{{
    {"highscore", &PlayerData::highscore},
    {"mostEggs", &PlayerData::mostEggs},
    {"gold", &PlayerData::gold},
    {"eggs", &PlayerData::eggs},
    {"tutorialCounter", &PlayerData::tutorialCounter},
    {"CanAD", &PlayerData::CanAD},
    {"canF", &PlayerData::canF},
    {"rootSensibility", &PlayerData::rootSensibility},
    {"skinCap", &PlayerData::skinCap},
    {"skinYellow", &PlayerData::skinYellow},
    {"skinBald", &PlayerData::skinBald},
    {"skinCrow", &PlayerData::skinCrow},
}};

constexpr NrbfPrimitive playerDataPrimitive(const PlayerDataField& field) {
    constexpr NrbfPrimitive byIndex[] = {NrbfPrimitive::Int32, NrbfPrimitive::Boolean, NrbfPrimitive::Single};
    return byIndex[field.index()];
}

} // namespace game
