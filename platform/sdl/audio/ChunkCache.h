#pragma once
// Decoded sounds, loaded once on first use and kept until the cache goes away. A clip
// that cannot be loaded is remembered as missing, so its log line comes once.
#include "engine/audio/SoundCatalog.h"

#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace platform {

class ChunkCache {
public:
    explicit ChunkCache(const engine::SoundCatalog& catalog) : catalog_(catalog) {}
    ~ChunkCache();
    ChunkCache(const ChunkCache&) = delete;
    ChunkCache& operator=(const ChunkCache&) = delete;

    // Null when the clip is unknown, has no file, or the file does not load.
    Mix_Chunk* get(const std::string& clipId);
    std::size_t loadedCount() const;

private:
    Mix_Chunk* load(const std::string& clipId) const;
    const engine::SoundCatalog& catalog_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace platform
