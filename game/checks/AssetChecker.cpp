/*
 * Runs the asset checks in a fixed order over one shared CheckContext, which carries the engine,
 * the options, the report and the findings later checks build on, and turns full paths into
 * asset-relative ones for the report.
 */
#include "game/checks/AssetChecker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/checks/AssetChecks.h"

namespace game::checks {

const std::filesystem::path& CheckContext::root() const {
    return engine.assets().root();
}

std::string CheckContext::relative(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto rel = std::filesystem::relative(file, root(), ec);
    // A file outside the assets folder would come out as a chain of "..", so it keeps its full
    // path.
    if (ec || rel.empty() || *rel.begin() == "..") return file.generic_string();
    return rel.generic_string();
}

std::string CheckContext::relativeText(std::string text) const {
    // Both spellings of the root are removed, as native and generic separators can differ. After
    // an erase the search resumes at the same position, where the following text now starts.
    for (const std::string& prefix : {root().string() + "/", root().generic_string() + "/"})
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
            text.erase(at, prefix.size());
    return text;
}

AssetChecker::AssetChecker(engine::Engine& engine, AssetCheckOptions options)
    : engine_(engine), options_(std::move(options)) {}

AssetReport AssetChecker::run() {
    AssetReport report;
    CheckContext ctx{engine_, options_, report, {}, {}, {}};
    // The build list and the walk over templates and scenes come before checkNames, which needs
    // the tags and names gathered by that walk.
    checkBuildList(ctx);
    checkTemplatesAndScenes(ctx);
    checkNames(ctx);
    checkAnimations(ctx);
    checkConfigs(ctx);
    checkArt(ctx);
    checkSounds(ctx);
    return report;
}

} // namespace game::checks
