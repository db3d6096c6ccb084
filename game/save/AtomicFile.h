#pragma once
// Replaces a file in one step: the bytes go to a temporary file beside it, are flushed to the disk
// and then renamed over the target, so a crash or power loss leaves either the old file or the new one.
#include <string>
#include <string_view>

namespace game {

// Returns false with the reason in `error`; the target is then untouched and no temporary file stays.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

} // namespace game
