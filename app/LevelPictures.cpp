/*
 * Draws templates to PNG files on software renderers. runRenderTemplate draws one template on a
 * canvas of its own and saves it. runLevelSheet draws the catalog's chunks one after another on a
 * small tile canvas, copies each tile to its place on a large sheet and writes titles and names
 * beside them. Both return 0 once the PNG is saved, even if chunks were missing from the sheet.
 * Without SDL they print an error and return 1.
 */
#include "app/LevelPictures.h"

#include <iostream>

#ifdef EGGCLIMB_HAVE_SDL
#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/SoftwareCanvas.h"
#include "engine/core/Engine.h"
#include "game/level/ChunkCatalog.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/sdl/SdlTextDrawer.h"
#include "platform/sdl/TemplateSnapshot.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>
#endif

namespace app {

#ifdef EGGCLIMB_HAVE_SDL

namespace {

constexpr int kPictureWidth = 540;
constexpr int kPictureHeight = 960;
// Tiles keep the shape of the full picture: 540 * 0.4 = 216 and 960 * 0.4 = 384.
constexpr int kTileWidth = 216;
constexpr int kTileHeight = 384;
constexpr int kGap = 12;
constexpr int kHeader = 44; // a group's title line
constexpr int kLabel = 26;  // a tile's name line
constexpr int kColumns = 7;

// The fixed seed starts the random numbers the same way for each run.
std::unique_ptr<engine::Engine> pictureEngine(const AssetPaths& assets) {
    AppOptions options;
    options.seed = 1;
    return createGameEngine(options, assets, {});
}

// x is the left edge of the text box and y its middle, measured down from the top of the sheet.
// Draw items count upwards, so y is flipped: on a sheet 1000 high, 40 becomes 960.
void drawText(platform::SdlTextDrawer& text, std::string_view s, float x, float y, float pixels,
              int sheetHeight) {
    // The item holds a pointer to this string, so it has to live until draw returns.
    const std::string line(s);
    engine::DrawItem item;
    item.kind = engine::DrawKind::Text;
    item.text = &line;
    item.fontPixels = pixels;
    item.color = {1, 1, 1, 1};
    item.alignment = {0, 0.5f};
    item.size = {2000, pixels * 1.4f};
    // Draw items are in pixels from the bottom-left corner.
    item.center = {x + item.size.x / 2, static_cast<float>(sheetHeight) - y};
    text.draw(item, sheetHeight);
}

// The last part of a template id: "templates/chunks/forest/Hard4" -> "Hard4".
std::string shortName(const std::string& id) {
    const auto slash = id.find_last_of('/');
    return slash == std::string::npos ? id : id.substr(slash + 1);
}

} // namespace

int runRenderTemplate(const AssetPaths& assets, const std::string& id, const std::string& out,
                      bool colliders) {
    if (assets.assets.empty()) {
        std::cerr << "render-template: no assets folder found\n";
        return 1;
    }
    auto engine = pictureEngine(assets);
    SoftwareCanvas canvas(kPictureWidth, kPictureHeight);
    if (!canvas.renderer()) {
        std::cerr << "render-template: no software renderer: " << SDL_GetError() << '\n';
        return 1;
    }
    platform::TemplateSnapshot snapshot(*engine, canvas.renderer(), platform::FontLocator::find());
    std::string error;
    // rfind from position 0 tests only the start of the id: chunks/start/Starter1 gets the prefix,
    // while an id that already has it stays as it is.
    const std::string templateId = id.rfind("templates/", 0) == 0 ? id : "templates/" + id;
    if (!snapshot.draw(templateId, colliders, error)) {
        std::cerr << "render-template: " << error << '\n';
        return 1;
    }
    if (!platform::Screenshot::save(canvas.renderer(), out)) return 1;
    std::cout << "render-template: " << templateId << " -> " << out << '\n';
    return 0;
}

int runLevelSheet(const AssetPaths& assets, const std::string& out, bool colliders) {
    if (assets.assets.empty()) {
        std::cerr << "level-sheet: no assets folder found\n";
        return 1;
    }
    auto engine = pictureEngine(assets);
    const game::ChunkCatalog catalog = game::ChunkCatalog::read(engine->assets());
    // Catalog problems are printed but do not stop the sheet.
    for (const std::string& p : catalog.problems)
        std::cerr << p << '\n';
    int rows = 0;
    // Rounds up: 7 ids take one row, 8 take (8 + 6) / 7 = 2. An empty group still gets one row.
    // The drawing loop must move y down by the same number of rows, or the sheet's height no
    // longer fits.
    for (const game::ChunkGroup& g : catalog.groups)
        rows += std::max<int>(1, (static_cast<int>(g.ids.size()) + kColumns - 1) / kColumns);
    // With these constants 12 + 7 * 228 = 1608 pixels. For the height, two groups with three rows
    // in total give 12 + 88 + 3 * 422 = 1366.
    const int width = kGap + kColumns * (kTileWidth + kGap);
    const int height =
        kGap + static_cast<int>(catalog.groups.size()) * kHeader + rows * (kTileHeight + kLabel + kGap);
    SoftwareCanvas sheet(width, height);
    SoftwareCanvas tile(kTileWidth, kTileHeight);
    if (!sheet.renderer() || !tile.renderer()) {
        std::cerr << "level-sheet: no software renderer: " << SDL_GetError() << '\n';
        return 1;
    }
    const auto font = platform::FontLocator::find();
    platform::SdlGlyphCache glyphs(sheet.renderer(), font);
    platform::SdlTextDrawer text(sheet.renderer(), glyphs);
    platform::TemplateSnapshot snapshot(*engine, tile.renderer(), font);
    SDL_SetRenderDrawColor(sheet.renderer(), 32, 30, 36, 255);
    SDL_RenderClear(sheet.renderer());

    int y = kGap, drawn = 0, missing = 0;
    for (const game::ChunkGroup& group : catalog.groups) {
        drawText(text, group.title + (group.placed ? "" : " (not placed by the schedule)"), kGap,
                 y + kHeader / 2.0f, 26, height);
        y += kHeader;
        int column = 0;
        for (const std::string& id : group.ids) {
            const int x = kGap + column * (kTileWidth + kGap);
            std::string error;
            if (snapshot.draw(id, colliders, error)) {
                // An SDL texture belongs to the renderer that made it, so the tile crosses over as
                // pixels: its surface becomes a short-lived texture of the sheet's renderer. The
                // copy must happen before the next draw reuses the tile.
                SDL_Texture* picture = SDL_CreateTextureFromSurface(sheet.renderer(), tile.surface());
                const SDL_Rect to{x, y, kTileWidth, kTileHeight};
                SDL_RenderCopy(sheet.renderer(), picture, nullptr, &to);
                SDL_DestroyTexture(picture);
                ++drawn;
                drawText(text, shortName(id), static_cast<float>(x), y + kTileHeight + kLabel / 2.0f, 18,
                         height);
            } else {
                // A chunk that cannot be drawn keeps its place as a red outline, so the tiles
                // after it do not shift.
                std::cerr << "level-sheet: " << error << '\n';
                ++missing;
                const SDL_Rect box{x, y, kTileWidth, kTileHeight};
                SDL_SetRenderDrawColor(sheet.renderer(), 120, 30, 30, 255);
                SDL_RenderDrawRect(sheet.renderer(), &box);
                drawText(text, shortName(id) + " (missing)", static_cast<float>(x),
                         y + kTileHeight + kLabel / 2.0f, 18, height);
            }
            if (++column == kColumns) column = 0, y += kTileHeight + kLabel + kGap;
        }
        // After exactly 7 or 14 tiles the loop has already moved y down, and a second step would
        // leave a blank row. An empty group never entered the loop, so its one reserved row is
        // skipped here.
        if (column != 0 || group.ids.empty()) y += kTileHeight + kLabel + kGap;
    }
    if (!platform::Screenshot::save(sheet.renderer(), out)) return 1;
    std::cout << "level-sheet: " << drawn << " chunks drawn, " << missing << " missing -> " << out << '\n';
    return 0;
}

#else

int runRenderTemplate(const AssetPaths&, const std::string&, const std::string&, bool) {
    std::cerr << "render-template: this build has no SDL\n";
    return 1;
}
int runLevelSheet(const AssetPaths&, const std::string&, bool) {
    std::cerr << "level-sheet: this build has no SDL\n";
    return 1;
}

#endif

} // namespace app
