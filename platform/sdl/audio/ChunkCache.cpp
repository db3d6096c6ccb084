/*
 * Turns clip ids into decoded chunks and owns them until it is destroyed. A failed load is stored
 * as null under its id, just like a success, so the disk is tried once per clip.
 */
#include "platform/sdl/audio/ChunkCache.h"

#include "engine/log/Log.h"

#include <SDL_mixer.h>

namespace platform {

ChunkCache::~ChunkCache() {
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
}

Mix_Chunk* ChunkCache::get(const std::string& clipId) {
    auto it = chunks_.find(clipId);
    // The lookup comes first because emplace alone would run load on every call, even for a clip
    // already held.
    if (it == chunks_.end()) it = chunks_.emplace(clipId, load(clipId)).first;
    return it->second;
}

std::size_t ChunkCache::loadedCount() const {
    std::size_t n = 0;
    // Adds 1 for a chunk and 0 for null, so clips remembered as missing do not count.
    for (const auto& [id, chunk] : chunks_)
        n += chunk != nullptr;
    return n;
}

Mix_Chunk* ChunkCache::load(const std::string& clipId) const {
    const engine::SoundEntry* entry = catalog_.find(clipId);
    if (!entry || entry->path.empty()) {
        engine::log::info("sound \"{0}\" is not in the manifest; it plays silently", clipId);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(entry->path.string().c_str());
    if (!chunk) {
        engine::log::error("sound \"{0}\": cannot load {1}: {2}; it plays silently", clipId,
                           entry->path.string(), Mix_GetError());
        return nullptr;
    }
    // An empty chunk would never end when looped; treat it as silence.
    if (chunk->alen == 0) {
        engine::log::error("sound \"{0}\": {1} holds no samples; it plays silently", clipId,
                           entry->path.string());
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

} // namespace platform
