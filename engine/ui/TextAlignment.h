#pragma once
// Where a text sits in its rectangle. In assets: "UpperLeft" ... "LowerRight".
#include "engine/core/Vec.h"
#include "engine/reflect/FieldCodec.h"

#include <optional>
#include <string_view>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Case-insensitive; "Centre" is accepted for "Center".
std::optional<TextAlignment> textAlignmentFromName(std::string_view name);
// x: 0 left, 0.5 centre, 1 right; y: 0 bottom, 0.5 middle, 1 top.
Vec2 alignmentFractions(TextAlignment a);

template <> struct FieldCodec<TextAlignment> {
    static const char* typeName() { return "text alignment"; }
    static bool read(const nlohmann::json& j, TextAlignment& out, LoadContext&, std::string& err) {
        if (j.is_string())
            if (auto a = textAlignmentFromName(j.get<std::string>())) {
                out = *a;
                return true;
            }
        err = "expected UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, "
              "LowerLeft, LowerCenter or LowerRight";
        return false;
    }
};

} // namespace engine
