/*
 * Loads sprites by id and keeps textures of them per requested size, tint, turn and mirroring. get
 * finds or makes an untinted base; for a software renderer it may add a tinted copy, and turned
 * builds on get to store rotated pictures. Making these costs time, so sizes or tints that change
 * often fall back to scaling or colour modulation. Each use stamps an entry with the current
 * frame, and endFrame drops the longest unused ones when the byte count passes the budget. A
 * sprite that fails is logged once and then stays undrawn.
 */
#include "platform/sdl/SdlTextureCache.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteFileInfo.h"
#include "platform/sdl/SvgDrawCheck.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr std::uint64_t kRecentFrames = 60;

// Opaque white packs to 0xFFFFFFFF, which the cache uses as the key for untinted.
std::uint32_t pack(SDL_Color c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

// Elements SDL_image's SVG loader does not draw; worth a line when an asset uses them.
void warnUnsupported(const std::string& id, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    static constexpr std::array<const char*, 5> kTags{"<text", "<use", "<clipPath", "<filter", "<mask"};
    // The tags have no closing bracket because attributes may follow. This is a plain text search,
    // so a tag inside a comment counts too.
    for (const char* tag : kTags)
        if (text.find(tag) != std::string::npos)
            engine::log::info("Sprite \"{0}\" uses {1}>, which is not drawn", id, tag);
}

// Pixels as ARGB8888 (the window surfaces' channel order: SDL blends that fastest).
SDL_Surface* toArgb(SDL_Surface* s) {
    // Takes over s: it is returned as it is, or freed after the conversion. A failed conversion
    // gives null, so callers must go on with the result alone.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Takes over s as well, and returns either s or its replacement, so the result may still have the
// old size.
SDL_Surface* resized(SDL_Surface* s, int w, int h) {
    if (!s || (s->w == w && s->h == h)) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (!out) return s; // drawing will scale it instead
    SDL_FreeSurface(s);
    return out;
}

// Expects ARGB8888, where alpha is the top byte. Rows are found by pitch in bytes, since they can
// be longer than the width.
bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SDL_Surface* tintedCopy(const SDL_Surface* src, SDL_Color t) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int y = 0; y < src->h; ++y) {
        const auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* o = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < src->w; ++x) {
            const Uint32 p = in[x];
            // Adding 127 rounds to the nearest value instead of down, and 255 x 255 stays 255, so
            // a full channel leaves the pixel as it was.
            auto mul = [](Uint32 v, Uint8 k) { return (v * k + 127) / 255; };
            o[x] = (mul(p >> 24, t.a) << 24) | (mul((p >> 16) & 0xFF, t.r) << 16) |
                   (mul((p >> 8) & 0xFF, t.g) << 8) | mul(p & 0xFF, t.b);
        }
    }
    return out;
}

} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, const engine::AssetDatabase& assets,
                                 std::size_t budgetBytes)
    : renderer_(renderer), assets_(assets), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    // If the renderer cannot be queried it counts as not software, which turns off tinted copies
    // and turned textures.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// clear leaves the decoded source images, so they are freed here; SVG sprites have none, and
// freeing null does nothing.
SdlTextureCache::~SdlTextureCache() {
    clear();
    for (auto& [id, s] : sprites_)
        SDL_FreeSurface(s.source);
}

// The entry itself stays in its list with stale pointers, so the caller must erase it. entryBytes
// still sees pixels as set, so the amount taken off equals the amount added.
void SdlTextureCache::release(Entry& e) {
    SDL_DestroyTexture(e.tex.texture);
    SDL_FreeSurface(e.pixels);
    bytes_ -= entryBytes(e);
}

// Paths, sizes, source images and failure marks are kept, so the next get can build textures again
// without probing.
void SdlTextureCache::clear() {
    for (auto& [id, s] : sprites_) {
        for (Entry& e : s.entries)
            release(e);
        s.entries.clear();
    }
    bytes_ = 0;
}

// Four bytes per pixel, doubled when a copy stays in memory: 100 x 100 counts as 40000 or 80000.
std::size_t SdlTextureCache::entryBytes(const Entry& e) {
    const std::size_t px = std::size_t(e.tex.width) * std::size_t(e.tex.height) * 4;
    return e.pixels ? px * 2 : px;
}

std::size_t SdlTextureCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [id, s] : sprites_)
        n += s.entries.size();
    return n;
}

float SdlTextureCache::bucketScale(float scale) {
    // Written this way round so that NaN ends here too.
    if (!(scale > 0)) return 0;
    // Rounds up to the next quarter power of two: 1.1 becomes 2^0.25, about 1.19. The small
    // subtraction keeps a scale already on a step, such as 1, from being pushed to the next by
    // rounding errors.
    return std::exp2(std::ceil(std::log2(scale) * 4.0f - 1e-4f) / 4.0f);
}

// True when the last three stamps all fall within kRecentFrames. With stamps at 10, 20 and 30 it
// holds at frame 69 (59 frames since 10) and no longer at 70. Zero in the oldest slot means fewer
// than three stamps.
bool SdlTextureCache::recent(const std::uint64_t (&frames)[3], std::uint64_t now) {
    return frames[2] != 0 && now - frames[2] < kRecentFrames;
}

void SdlTextureCache::stamp(std::uint64_t (&frames)[3], std::uint64_t now) {
    frames[2] = frames[1];
    frames[1] = frames[0];
    frames[0] = now;
}

// The failed mark is not cleared again, so get returns null for this sprite from now on and the
// log is not flooded.
void SdlTextureCache::fail(const std::string& id, Sprite& s, const char* what, const std::string& why) {
    engine::log::error("Sprite \"{0}\": {1} ({2}); it is not drawn", id, what, why);
    s.failed = true;
}

bool SdlTextureCache::probe(const std::string& id, Sprite& s) {
    // Set before the work, so a failed probe is not repeated; later calls stop at the failed mark.
    s.probed = true;
    s.path = assets_.spritePath(id);
    if (s.path.empty()) {
        fail(id, s, "no such file under art/", "missing");
        return false;
    }
    s.svg = s.path.extension() == ".svg";
    if (s.svg) {
        // An SVG is not drawn yet, as that waits for a wanted size; a bitmap is decoded once below
        // and kept as the source for all sizes.
        const auto size = engine::SpriteFileInfo::readSize(s.path);
        if (!size) {
            fail(id, s, "cannot read its size", s.path.string());
            return false;
        }
        s.intrinsic = *size;
        warnUnsupported(id, s.path);
        return true;
    }
    s.source = toArgb(IMG_Load(s.path.string().c_str()));
    if (!s.source) {
        fail(id, s, "not a readable image", IMG_GetError());
        return false;
    }
    s.intrinsic = {float(s.source->w), float(s.source->h)};
    return true;
}

// The texture may differ from the size asked for and may be untinted, so the caller has to check
// its width, height and tinted flag. Null means the sprite cannot be drawn.
const SdlTextureCache::Texture* SdlTextureCache::get(const std::string& id, int width, int height,
                                                     SDL_Color tint) {
    // An unknown id gets a record here, which is where its failure is remembered.
    Sprite& s = sprites_[id];
    if (!s.probed && !probe(id, s)) return nullptr;
    if (s.failed) return nullptr;
    Entry* b = base(id, s, std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide));
    if (!b) return nullptr;
    b->lastUsed = frame_;
    const std::uint32_t key = pack(tint);
    // These cases need no tinted copy or cannot have one; the caller applies the tint by colour
    // modulation.
    if (!software_ || key == 0xFFFFFFFF || !b->pixels) return &b->tex;
    // Looks up by the base's size, not the requested one, since base may have chosen a larger
    // texture.
    if (Entry* t = find(s, b->wantedWidth, b->wantedHeight, key)) {
        t->lastUsed = frame_;
        return &t->tex;
    }
    // A tint that keeps changing (a fade) is left to the renderer's slower colour modulation.
    if (recent(s.recentTints, frame_)) return &b->tex;
    Entry* t = tinted(id, s, *b, tint);
    // If no copy could be made, the untinted base is returned and the caller modulates it.
    return t ? &t->tex : &find(s, b->wantedWidth, b->wantedHeight, 0xFFFFFFFF)->tex;
}

SdlTextureCache::Entry* SdlTextureCache::find(Sprite& s, int width, int height, std::uint32_t tint, int turn,
                                              int flip) {
    for (Entry& e : s.entries)
        if (e.wantedWidth == width && e.wantedHeight == height && e.tint == tint && e.turn == turn &&
            e.flip == flip)
            return &e;
    return nullptr;
}

// Gives a picture with turn, mirroring and tint already in its pixels, or null when the caller
// should draw the sprite the usual way.
const SdlTextureCache::Texture* SdlTextureCache::turned(const std::string& id, int width, int height,
                                                        SDL_Color tint, float degrees,
                                                        SDL_RendererFlip flip) {
    if (!software_) return nullptr;
    const int steps = static_cast<int>(360.0f / kTurnStep);
    // Wraps the angle into one circle. The remainder of a negative number is negative in C++,
    // hence the added steps: with n steps, -1 becomes n - 1.
    const int turn = ((static_cast<int>(std::lround(degrees / kTurnStep)) % steps) + steps) % steps;
    if (turn == 0 && flip == SDL_FLIP_NONE) return nullptr;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    Sprite& s = sprites_[id];
    // Looked up before get, so a cached turn does not need its upright texture to be used or
    // rebuilt.
    if (Entry* e = find(s, width, height, pack(tint), turn, flip)) {
        e->lastUsed = frame_;
        return &e->tex;
    }
    const Texture* src = get(id, width, height, tint);
    if (!src) return nullptr;
    // If get already tinted the source, white leaves its colours alone; otherwise the tint goes in
    // while turning.
    Entry* e = makeTurned(s, *src, src->tinted ? kWhite : tint, turn, flip, width, height);
    if (!e) return nullptr;
    // Stored under the tint asked for, which is what the lookup above compares.
    e->tint = pack(tint);
    return &e->tex;
}

SdlTextureCache::Entry* SdlTextureCache::makeTurned(Sprite& s, const Texture& src, SDL_Color mod, int turn,
                                                    int flip, int wantedWidth, int wantedHeight) {
    const double a = turn * kTurnStep * 3.14159265358979 / 180.0;
    const double c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
    // The box that holds the turned picture: 100 x 50 at 90 degrees gives 50 x 100. The small
    // subtraction stops a tiny remainder of cos or sin from adding a pixel.
    const int w = static_cast<int>(std::ceil(src.width * c + src.height * sn - 1e-6));
    const int h = static_cast<int>(std::ceil(src.width * sn + src.height * c - 1e-6));
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    // Draw the turned sprite into the new texture once, keeping the caller's drawing state.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Transparent, so the corners around the turned picture stay empty.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(src.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(src.texture, mod.a);
    // Copies colour and alpha as they are. Blending onto the transparent target would darken soft
    // edges here, and again when the result is drawn.
    SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect dst{(w - src.width) / 2, (h - src.height) / 2, src.width, src.height};
    SDL_RenderCopyEx(renderer_, src.texture, nullptr, &dst, -turn * kTurnStep, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
    // The target goes back first, because the viewport is then set on whichever target is current.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    Entry e;
    // Not opaque because of the empty corners, and marked tinted so that the colour is not applied
    // again.
    e.tex = {target, w, h, false, true};
    e.wantedWidth = wantedWidth;
    e.wantedHeight = wantedHeight;
    e.turn = turn;
    e.flip = flip;
    e.lastUsed = frame_;
    bytes_ += entryBytes(e);
    s.entries.push_back(e);
    return &s.entries.back();
}

// Finds or makes the untinted texture for a size. A new size is drawn exactly until three have
// been made within the recent frames; after that, near matches and stepped sizes are used and
// drawing scales them.
SdlTextureCache::Entry* SdlTextureCache::base(const std::string& id, Sprite& s, int width, int height) {
    if (Entry* e = find(s, width, height, 0xFFFFFFFF)) return e;
    if (!recent(s.recentRasters, frame_)) return make(id, s, width, height);
    // Sizes keep changing: take a slightly larger one we have, else a stepped size.
    Entry* best = nullptr;
    // The narrowest match wins. For a width of 100 it accepts 100 to 121, while the height just
    // has to be large enough.
    for (Entry& e : s.entries)
        if (e.tint == 0xFFFFFFFF && e.wantedWidth >= width && e.wantedHeight >= height &&
            e.wantedWidth <= width * 1.2f + 1 && (!best || e.wantedWidth < best->wantedWidth))
            best = &e;
    if (best) return best;
    // The larger of the two scales covers both sides: a 100 x 100 sprite wanted at 110 x 60 has
    // scale 1.1, stepped to about 1.19, and is made at 119 x 119. A step is less than the 1.2
    // allowed above, so while the width sets the scale, nearby sizes can share it.
    const float scale = bucketScale(std::max(width / s.intrinsic.x, height / s.intrinsic.y));
    return make(id, s, std::min(kMaxSide, static_cast<int>(std::ceil(s.intrinsic.x * scale))),
                std::min(kMaxSide, static_cast<int>(std::ceil(s.intrinsic.y * scale))));
}

SDL_Surface* SdlTextureCache::load(const std::string& id, Sprite& s, int width, int height) {
    // Works on a duplicate, because resized may free what it is given and the source is needed for
    // other sizes.
    if (!s.svg) return resized(SDL_DuplicateSurface(s.source), width, height);
    SDL_RWops* rw = SDL_RWFromFile(s.path.string().c_str(), "rb");
    if (!rw) {
        fail(id, s, "cannot open the file", SDL_GetError());
        return nullptr;
    }
    // The loader keeps the aspect: ask for the side that needs the larger scale so the
    // picture covers both, then squeeze it to the size asked for.
    const bool byWidth = width / s.intrinsic.x >= height / s.intrinsic.y;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, byWidth ? width : 0, byWidth ? 0 : height);
    // The loader does not close the stream, so it is closed here before the result is checked.
    SDL_RWclose(rw);
    if (!surface) {
        fail(id, s, "not a readable SVG", IMG_GetError());
        return nullptr;
    }
    surface = toArgb(surface);
    // A broken file can parse to no shapes at all: say so once rather than draw nothing in silence.
    if (surface && !s.checkedVisible) {
        s.checkedVisible = true;
        if (!SvgDrawCheck::anyVisible(surface))
            engine::log::error("Sprite \"{0}\": {1} draws nothing (every pixel is transparent)", id,
                               s.path.string());
    }
    // One pixel off is accepted, to avoid blurring a sharp picture; the renderer allows the same
    // difference and draws it unscaled.
    const bool close = surface && std::abs(surface->w - width) <= 1 && std::abs(surface->h - height) <= 1;
    return close ? surface : resized(surface, width, height);
}

SdlTextureCache::Entry* SdlTextureCache::make(const std::string& id, Sprite& s, int width, int height) {
    SDL_Surface* argb = load(id, s, width, height);
    if (!argb) return nullptr;
    // Stamped after a successful load; base reads these stamps to notice sizes that keep changing.
    stamp(s.recentRasters, frame_);
    // The entry is filed under the wanted size even if the picture differs, so the same request
    // finds it again. A software renderer also keeps the pixels, which tinted copies are made
    // from.
    return keep(id, s, argb, width, height, 0xFFFFFFFF, software_);
}

SdlTextureCache::Entry* SdlTextureCache::tinted(const std::string& id, Sprite& s, Entry& b, SDL_Color tint) {
    SDL_Surface* copy = tintedCopy(b.pixels, tint);
    if (!copy) return nullptr;
    // Read before keep, which adds to the same list that b is in.
    const int w = b.wantedWidth, h = b.wantedHeight;
    // Counts new tints, so that get stops making copies when a colour changes all the time.
    stamp(s.recentTints, frame_);
    return keep(id, s, copy, w, h, pack(tint), false);
}

// Takes over argb: it is freed on failure, kept in the entry when keepPixels is set, and freed
// otherwise. Its size and opacity are read before that.
SdlTextureCache::Entry* SdlTextureCache::keep(const std::string& id, Sprite& s, SDL_Surface* argb,
                                              int wantedWidth, int wantedHeight, std::uint32_t tint,
                                              bool keepPixels) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argb);
    if (!texture) {
        fail(id, s, "cannot make a texture", SDL_GetError());
        SDL_FreeSurface(argb);
        return nullptr;
    }
    Entry e;
    e.tex = {texture, argb->w, argb->h, allOpaque(argb), tint != 0xFFFFFFFF};
    e.wantedWidth = wantedWidth;
    e.wantedHeight = wantedHeight;
    e.tint = tint;
    e.lastUsed = frame_;
    if (keepPixels)
        e.pixels = argb;
    else
        SDL_FreeSurface(argb);
    // Counted after pixels is set, since entryBytes depends on it.
    bytes_ += entryBytes(e);
    s.entries.push_back(e);
    return &s.entries.back();
}

void SdlTextureCache::endFrame() {
    // Evicting comes before the frame number moves on, so that entries used in this frame still
    // carry the current number and are spared.
    if (bytes_ > budget_) evict();
    ++frame_;
}

void SdlTextureCache::evict() {
    // Oldest first, never one of this frame (it may still be queued for drawing).
    struct Candidate {
        std::uint64_t lastUsed;
        Sprite* sprite;
        // Position in the sprite's entries, correct as long as nothing is erased, so the erasing
        // waits until all choices are made.
        std::size_t index;
    };
    std::vector<Candidate> all;
    for (auto& [id, s] : sprites_)
        for (std::size_t i = 0; i < s.entries.size(); ++i)
            if (s.entries[i].lastUsed < frame_) all.push_back({s.entries[i].lastUsed, &s, i});
    std::sort(all.begin(), all.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    std::vector<std::pair<Sprite*, std::size_t>> gone;
    for (const Candidate& c : all) {
        // Goes down to three quarters of the budget rather than just below it, so the next new
        // texture does not trigger another round. With a budget of 400 it stops at 300 or less, or
        // when no candidates are left.
        if (bytes_ <= budget_ * 3 / 4) break;
        release(c.sprite->entries[c.index]);
        gone.emplace_back(c.sprite, c.index);
    }
    // Erase from the back of each sprite's list so the remaining indices stay valid.
    std::sort(gone.begin(), gone.end(), [](const auto& a, const auto& b) {
        // Groups by sprite with the highest index first: removing entry 5 does not shift entry 2.
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    for (const auto& [sprite, index] : gone)
        sprite->entries.erase(sprite->entries.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace platform
