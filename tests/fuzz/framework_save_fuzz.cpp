// Feeds arbitrary stored texts to the framework save reader. Whatever it accepts must write back
// as a text that reads again without a problem and writes the same way: a record that cannot
// survive one quit would lose the player's energy and claims.
#include "engine/log/Log.h"
#include "framework/save/SaveGameJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine::log {

// Silent: millions of rejected inputs would only slow the run down.
void info(std::string_view) {}
void error(std::string_view) {}

} // namespace engine::log

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PkTools::SaveGameJson::ReadResult read = PkTools::SaveGameJson::Read(text);
    if (!read.data) return 0;
    const std::string written = PkTools::SaveGameJson::Write(*read.data);
    const PkTools::SaveGameJson::ReadResult again = PkTools::SaveGameJson::Read(written);
    if (!again.data || !again.problems.empty() || !(*again.data == *read.data)) std::abort();
    if (PkTools::SaveGameJson::Write(*again.data) != written) std::abort();
    return 0;
}
