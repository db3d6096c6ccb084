/*
 * Loads a screenshot, converts it to a known pixel layout and probes fixed points and areas for
 * the colours the scene should show there. An unreadable file or a wrong size ends the check at
 * once, since no probe would make sense. The later probes add to one list, so a single run reports
 * all that differs.
 */
#include "ScreenshotCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <spdlog/fmt/fmt.h>

#include <cstdlib>
#include <set>

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    // The conversion makes a new surface with bytes in R, G, B, A order, whatever the file's
    // format. The caller still owns and frees the one passed in.
    explicit Picture(SDL_Surface* s)
        : s_(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {}
    // SDL_FreeSurface ignores null, so a failed load needs no test here.
    ~Picture() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    // (x, y) from the top-left corner.
    Rgb at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width x 4.
        const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* s_;
};

bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Rgb c) {
    return fmt::format("({}, {}, {})", c.r, c.g, c.b);
}

} // namespace

std::vector<std::string> ScreenshotCheck::run(const std::filesystem::path& png) {
    std::vector<std::string> problems;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    Picture pic(loaded);
    SDL_FreeSurface(loaded);
    if (!pic.ok()) return {"cannot read " + png.string() + ": " + IMG_GetError()};
    if (pic.width() != 540 || pic.height() != 960)
        return {fmt::format("expected 540 x 960, got {} x {}", pic.width(), pic.height())};
    const Rgb background{0x33, 0x66, 0xaa};
    auto expect = [&](bool ok, const std::string& what, int x, int y) {
        if (!ok) problems.push_back(fmt::format("{} at ({}, {}): {}", what, x, y, describe(pic.at(x, y))));
    };
    for (auto [x, y] : {std::pair{400, 300}, {500, 400}, {300, 560}})
        expect(near(pic.at(x, y), background), "camera background expected", x, y);
    const Rgb egg = pic.at(270, 480);
    expect(egg.r > 200 && egg.g > 200 && egg.b > 170, "egg expected", 270, 480);
    // Something other than the background must be here: at least one channel has to differ by more
    // than 30.
    expect(!near(pic.at(135, 240), background, 30), "sky sprite expected", 135, 240);
    expect(!near(pic.at(390, 640), background, 30), "chicken expected", 390, 640);
    const Rgb bar = pic.at(100, 930);
    expect(bar.r > 180 && bar.g < 90 && bar.b < 90, "red UI bar expected", 100, 930);
    expect(!near(pic.at(460, 780), background, 30), "play button expected", 460, 780);
    // The area has 80 x 460 = 36800 pixels, so 300 white ones are under 1 percent.
    int white = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 40; x < 500; ++x)
            if (const Rgb c = pic.at(x, y); c.r > 230 && c.g > 230 && c.b > 230) ++white;
    if (white < 300)
        problems.push_back("score text expected: only " + std::to_string(white) + " white pixels");
    std::set<int> colours;
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 7) {
            const Rgb c = pic.at(x, y);
            // Packing the channels into one number lets the set count distinct colours, over 138 x
            // 78 = 10764 samples.
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    if (colours.size() < 20)
        problems.push_back("the picture looks blank: " + std::to_string(colours.size()) + " colours");
    return problems;
}
