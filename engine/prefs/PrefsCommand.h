#pragma once
// `eggclimb prefs ...`: reads and changes the preferences store, for support and tests.
//
//   show              the whole store as one JSON object
//   get KEY           the value (an integer or the text as is)
//   set KEY VALUE     an integer when VALUE is one in full (32-bit), else a text; saved at once
//   delete KEY        removes the key; saved at once
//
// `args` are the words after "prefs". Exit codes: 0 done, 1 no such key or the store could
// not be saved, 2 bad arguments (with the usage on `err`).
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class Preferences;

int runPrefsCommand(const std::vector<std::string>& args, Preferences& prefs, std::ostream& out,
                    std::ostream& err);

} // namespace engine
