#pragma once
// The stored form of the framework save: one JSON object without whitespace, members in a
// fixed order. Reading matches members by name; an absent member keeps its zero value.
#include "framework/save/SaveGameData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PkTools {

class SaveGameJson {
public:
    struct ReadResult {
        // Empty when the text is not a JSON object.
        std::optional<SaveGameData> data;
        // Members that could not be read as they stood (wrong type, out of range).
        std::vector<std::string> problems;
    };

    static std::string Write(const SaveGameData& data);
    static ReadResult Read(std::string_view text);
};

} // namespace PkTools
