// libFuzzer target for the save file reader: no input may crash it, grow its tables past the input,
// or read as a record that does not survive a write and a second read.
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

// Walks the whole graph whatever class the root is, which the PlayerData reader would stop early on.
class AcceptEveryRoot final : public game::NrbfRootVisitor {
public:
    bool rootClass(std::string_view, std::string_view, std::string&) override { return true; }
    bool rootMember(std::string_view, const game::NrbfValue&, std::string&) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    AcceptEveryRoot visitor;
    game::NrbfReader reader(bytes);
    std::string error;
    reader.read(visitor, error);
    if (reader.peakTableBytes() > size) std::abort();

    const std::optional<game::PlayerData> record = game::decodePlayerData(bytes, &error);
    if (!record) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Compared as bytes so NaN values count as equal to themselves.
    const std::string written = game::encodePlayerData(*record);
    const std::optional<game::PlayerData> again = game::decodePlayerData(written, &error);
    if (!again || game::encodePlayerData(*again) != written) std::abort();
    return 0;
}
