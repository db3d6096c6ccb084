/*
 * Reads a safe area in one left-to-right pass; text that is not four comma-separated numbers in
 * range ends at the single error line at the bottom.
 */
#include "platform/sdl/WindowOptions.h"

#include "engine/log/Log.h"

#include <charconv>

namespace platform {

std::optional<engine::Rect> WindowOptions::parseSafeArea(std::string_view text) {
    float v[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v[i]);
        if (ec != std::errc{}) break;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        // A comma must follow the first three numbers, and only spaces the fourth: "0, 20,540,900"
        // passes, "0,20,540" breaks at i = 2, and "0,20,540,900,1" falls out of the loop.
        if (i < 3) {
            if (rest.empty() || rest.front() != ',') break;
            rest.remove_prefix(1);
        } else if (rest.empty() && v[2] > 0 && v[3] > 0 && v[0] >= 0 && v[1] >= 0) {
            return engine::Rect{v[0], v[1], v[2], v[3]};
        }
    }
    engine::log::error("--safe-area \"{0}\": expected x,y,width,height in pixels (width and height above 0)",
                       text);
    return std::nullopt;
}

} // namespace platform
