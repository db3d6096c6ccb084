#pragma once
// `eggclimb prefs ...`: reads and changes the preferences store, for support and tests.
//
//   show              the whole store as one JSON object
//   get KEY           the value (an integer, the text as is, or the JSON of an entry of another
//                     type); a key only a set-aside copy holds is named with that copy
//   set KEY VALUE     an integer when VALUE is one in full (32-bit), else a text; saved at once
//   delete KEY        removes the key; saved at once
//
// `args` are the words after "prefs". Exit codes: 0 done, 1 no such key or the store could
// not be saved, 2 bad arguments (with the usage on `err`).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class Preferences;

// On a store already loaded.
int runPrefsCommand(const std::vector<std::string>& args, Preferences& prefs, std::ostream& out,
                    std::ostream& err);
// On the store of `dataDir`, as `eggclimb prefs` does: show and get never change the folder and
// fail (1) on an unusable store; set and delete refuse (1) while a running game holds the folder
// (see DataLock), and set an unusable store aside before starting a new one.
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err);

} // namespace engine
