#pragma once
// The save-file tool behind `eggclimb save show` and `eggclimb save write`, for support and for
// checking files taken from devices. Exit codes: 0 done, 1 the file could not be written,
// 2 bad input (missing or unreadable save file, bad JSON); on 1 and 2 nothing is written.
#include <ostream>
#include <string>

namespace game {

// Prints the record as one JSON object, members in file order, floats as the shortest decimal
// text that reads back to the same float.
int saveShow(const std::string& path, std::ostream& out, std::ostream& err);

// Writes a save file from a JSON object of members (any subset; absent members are 0 or false).
int saveWrite(const std::string& path, const std::string& json, std::ostream& err);

} // namespace game
