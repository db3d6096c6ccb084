// Every SVG under art/: its size can be read (sprites are placed by it) and it draws.
#include "engine/render/SpriteFileInfo.h"
#include "game/checks/AssetChecks.h"

#include <algorithm>
#include <vector>

namespace game::checks {

namespace {

namespace fs = std::filesystem;

// The size is tested first, and a file without one is reported for that alone and not drawn.
void checkSvg(CheckContext& ctx, const fs::path& path) {
    const std::string file = ctx.relative(path);
    if (!engine::SpriteFileInfo::readSize(path))
        return ctx.report.error(file, "svg", "width",
                                "no size: the root element needs width and height or a viewBox");
    if (!ctx.options.drawSvg) return;
    if (auto why = ctx.options.drawSvg(path)) ctx.report.error(file, "", "", "does not draw: " + *why);
}

} // namespace

// Gathers the SVGs under art/ and its subfolders and checks them in path order, so that reports
// from two runs can be compared. Unlike the animations folder, a missing art folder is itself an
// error.
void checkArt(CheckContext& ctx) {
    const fs::path dir = ctx.root() / "art";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return ctx.report.error("art", "", "", "missing: no sprite can be drawn");
    std::vector<fs::path> files;
    // A read error ends the walk without throwing, and the files already gathered are still
    // checked.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        checkSvg(ctx, f);
}

} // namespace game::checks
