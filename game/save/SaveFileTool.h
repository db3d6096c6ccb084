#pragma once
// The save-file tool behind `eggclimb save show` and `eggclimb save write`, for support and for
// checking files taken from devices. Exit codes: 0 done, 1 the file could not be written,
// 2 bad input (missing or unreadable save file, bad JSON); on 1 and 2 nothing is written.
// `save show` reads regular files only, within the game's size limit; `save write` refuses (1)
// while a running game holds the folder of PATH (see engine/files/DataLock).
#include <ostream>
#include <string>

namespace game {

// Prints the record as one JSON object, members in file order, floats as the shortest decimal
// text that reads back to the same float.
int saveShow(const std::string& path, std::ostream& out, std::ostream& err);

// Writes a save file from a JSON object of members (any subset; absent members are 0 or false).
int saveWrite(const std::string& path, const std::string& json, std::ostream& err);

} // namespace game
