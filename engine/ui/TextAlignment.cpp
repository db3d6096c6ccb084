/*
 * Converts alignment names to enum values, and those to fractions of a rectangle. Both rely on the
 * enum running row by row from the upper left.
 */
#include "engine/ui/TextAlignment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

std::optional<TextAlignment> textAlignmentFromName(std::string_view name) {
    std::string key;
    for (char c : name)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Accepts the British spelling as well; the key is already lower case here.
    if (const auto at = key.find("centre"); at != std::string::npos) key.replace(at, 6, "center");
    // The index becomes the enum value, so this order must match TextAlignment.
    static constexpr std::array<std::string_view, 9> kNames{
        "upperleft",   "uppercenter", "upperright",  "middleleft", "middlecenter",
        "middleright", "lowerleft",   "lowercenter", "lowerright",
    };
    const auto it = std::find(kNames.begin(), kNames.end(), key);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<TextAlignment>(it - kNames.begin());
}

Vec2 alignmentFractions(TextAlignment a) {
    const int i = static_cast<int>(a);
    // Index 7, lowercenter, is column 1 and row 2, giving (0.5, 0): y runs upwards, so the top row
    // gets 1.
    const int column = i % 3, row = i / 3;
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

} // namespace engine
