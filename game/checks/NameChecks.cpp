// Tags and object names against the lists of what the code looks up (game/Names.h).
#include "game/Names.h"
#include "game/checks/AssetChecks.h"

#include <algorithm>

namespace game::checks {

void checkNames(CheckContext& ctx) {
    for (const auto& [tag, at] : ctx.tagsSeen)
        if (std::find(tags::all.begin(), tags::all.end(), tag) == tags::all.end())
            ctx.report.warning(at.first, at.second, "tag",
                               "\"" + tag + "\" is not a tag the code looks up (game/Names.h)");
    for (std::string_view name : names::all)
        if (!ctx.namesSeen.count(std::string(name)))
            ctx.report.add(Severity::Warning, "no template or scene has an object named \"" +
                                                  std::string(name) + "\", which the code looks up by name");
}

} // namespace game::checks
