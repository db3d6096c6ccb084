#pragma once
// One kind of chunk as the editor lists it for the sequencer: two labels and its templates.
// Stored as {"Name": "...", "Difficulty": "...", "DifficultyAndWorld": ["templates/...", ...]}.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/FieldCodec.h"

#include <string>
#include <vector>

namespace game {

struct ChunkData {
    std::string Name;       // editor label; the code never reads it
    std::string Difficulty; // editor label; the code never reads it
    std::vector<engine::TemplateRef> DifficultyAndWorld;
};

} // namespace game

namespace engine {

template <> struct FieldCodec<game::ChunkData> {
    static const char* typeName() { return "chunk list"; }
    static bool read(const nlohmann::json& j, game::ChunkData& out, LoadContext& ctx, std::string& err) {
        if (!j.is_object()) {
            err = "expected an object with Name, Difficulty and DifficultyAndWorld";
            return false;
        }
        game::ChunkData data;
        if (!readKey(j, "Name", data.Name, ctx, err) ||
            !readKey(j, "Difficulty", data.Difficulty, ctx, err) ||
            !readKey(j, "DifficultyAndWorld", data.DifficultyAndWorld, ctx, err))
            return false;
        out = std::move(data);
        return true;
    }

private:
    // An absent key keeps its default; a present one must read.
    template <class T>
    static bool readKey(const nlohmann::json& j, const char* key, T& out, LoadContext& ctx,
                        std::string& err) {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (FieldCodec<T>::read(*it, out, ctx, err)) return true;
        err = std::string(key) + ": " + err;
        return false;
    }
};

} // namespace engine
