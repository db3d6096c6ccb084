#include "platform/sdl/SdlTextureCache.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteFileInfo.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

constexpr std::uint64_t kResizeWindowFrames = 60;

// Elements SDL_image's SVG loader does not draw; worth a line when an asset uses them.
void warnUnsupported(const std::string& id, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    static constexpr std::array<const char*, 5> kTags{"<text", "<use", "<clipPath", "<filter", "<mask"};
    for (const char* tag : kTags)
        if (text.find(tag) != std::string::npos)
            engine::log::info("Sprite \"{0}\" uses {1}>, which is not drawn", id, tag);
}

} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, const engine::AssetDatabase& assets,
                                 std::size_t budgetBytes)
    : renderer_(renderer), assets_(assets), budget_(budgetBytes) {}

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::clear() {
    for (auto& [id, s] : sprites_) {
        for (Entry& e : s.entries) SDL_DestroyTexture(e.tex.texture);
        s.entries.clear();
    }
    bytes_ = 0;
}

std::size_t SdlTextureCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [id, s] : sprites_) n += s.entries.size();
    return n;
}

float SdlTextureCache::bucketScale(float scale) {
    if (!(scale > 0)) return 0;
    return std::exp2(std::ceil(std::log2(scale) * 4.0f - 1e-4f) / 4.0f);
}

void SdlTextureCache::fail(const std::string& id, Sprite& s, const char* what, const char* why) {
    engine::log::error("Sprite \"{0}\": {1} ({2}); it is not drawn", id, what, why);
    s.failed = true;
}

bool SdlTextureCache::probe(const std::string& id, Sprite& s) {
    s.probed = true;
    s.path = assets_.spritePath(id);
    if (s.path.empty()) {
        fail(id, s, "no such file under art/", "missing");
        return false;
    }
    s.svg = s.path.extension() == ".svg";
    if (!s.svg) return true;
    const auto size = engine::SpriteFileInfo::readSize(s.path);
    if (!size) {
        fail(id, s, "cannot read its size", s.path.string().c_str());
        return false;
    }
    s.intrinsic = *size;
    warnUnsupported(id, s.path);
    return true;
}

const SdlTextureCache::Texture* SdlTextureCache::get(const std::string& id, int width, int height) {
    Sprite& s = sprites_[id];
    if (!s.probed && !probe(id, s)) return nullptr;
    if (s.failed) return nullptr;
    return s.svg ? getSvg(id, s, width, height) : getPng(id, s);
}

bool SdlTextureCache::resizing(const Sprite& s) const {
    return s.recentRasters[2] != 0 && frame_ - s.recentRasters[2] < kResizeWindowFrames;
}

const SdlTextureCache::Texture* SdlTextureCache::getSvg(const std::string& id, Sprite& s, int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (Entry& e : s.entries)
        if (e.wantedWidth == width && e.wantedHeight == height) {
            e.lastUsed = frame_;
            return &e.tex;
        }
    if (!resizing(s)) return rasterise(id, s, width, height);
    // Sizes keep changing: take a slightly larger one we have, else a stepped size.
    Entry* best = nullptr;
    for (Entry& e : s.entries)
        if (e.tex.width >= width && e.tex.height >= height && e.tex.width <= width * 1.2f + 1 &&
            (!best || e.tex.width < best->tex.width))
            best = &e;
    if (best) {
        best->lastUsed = frame_;
        return &best->tex;
    }
    const float scale = bucketScale(std::max(width / s.intrinsic.x, height / s.intrinsic.y));
    return rasterise(id, s, std::min(kMaxSide, static_cast<int>(std::ceil(s.intrinsic.x * scale))),
                     std::min(kMaxSide, static_cast<int>(std::ceil(s.intrinsic.y * scale))));
}

const SdlTextureCache::Texture* SdlTextureCache::rasterise(const std::string& id, Sprite& s, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(s.path.string().c_str(), "rb");
    if (!rw) {
        fail(id, s, "cannot open the file", SDL_GetError());
        return nullptr;
    }
    // The loader keeps the aspect: ask for the side that needs the larger scale so the
    // picture covers both, and let drawing squeeze the other.
    const bool byWidth = width / s.intrinsic.x >= height / s.intrinsic.y;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, byWidth ? width : 0, byWidth ? 0 : height);
    SDL_RWclose(rw);
    if (!surface) {
        fail(id, s, "not a readable SVG", IMG_GetError());
        return nullptr;
    }
    std::copy(s.recentRasters, s.recentRasters + 2, s.recentRasters + 1);
    s.recentRasters[0] = frame_;
    return keep(s, surface, id, width, height);
}

const SdlTextureCache::Texture* SdlTextureCache::getPng(const std::string& id, Sprite& s) {
    if (!s.entries.empty()) {
        s.entries.front().lastUsed = frame_;
        return &s.entries.front().tex;
    }
    SDL_Surface* surface = IMG_Load(s.path.string().c_str());
    if (!surface) {
        fail(id, s, "not a readable image", IMG_GetError());
        return nullptr;
    }
    return keep(s, surface, id, surface->w, surface->h);
}

const SdlTextureCache::Texture* SdlTextureCache::keep(Sprite& s, SDL_Surface* surface, const std::string& id,
                                                      int wantedWidth, int wantedHeight) {
    // ARGB matches the window surfaces of software drawing, whose blending has a fast
    // path only for matching channel orders (the loaders give RGBA).
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argb ? argb : surface);
    const Texture tex{texture, surface->w, surface->h};
    SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    if (!texture) {
        fail(id, s, "cannot make a texture", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    s.entries.push_back({tex, wantedWidth, wantedHeight, frame_});
    bytes_ += static_cast<std::size_t>(tex.width) * static_cast<std::size_t>(tex.height) * 4;
    return &s.entries.back().tex;
}

void SdlTextureCache::endFrame() {
    if (bytes_ > budget_) evict();
    ++frame_;
}

void SdlTextureCache::evict() {
    // Oldest first, never a texture of this frame (its pointer may still be in use).
    struct Candidate {
        std::uint64_t lastUsed;
        Sprite* sprite;
        std::size_t index;
    };
    std::vector<Candidate> all;
    for (auto& [id, s] : sprites_)
        for (std::size_t i = 0; i < s.entries.size(); ++i)
            if (s.entries[i].lastUsed < frame_) all.push_back({s.entries[i].lastUsed, &s, i});
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        return a.lastUsed != b.lastUsed ? a.lastUsed < b.lastUsed : a.index > b.index;
    });
    std::vector<std::pair<Sprite*, std::size_t>> gone;
    for (const Candidate& c : all) {
        if (bytes_ <= budget_ * 3 / 4) break;
        const Texture& t = c.sprite->entries[c.index].tex;
        bytes_ -= static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
        SDL_DestroyTexture(t.texture);
        gone.emplace_back(c.sprite, c.index);
    }
    // Erase from the back of each sprite's list so the remaining indices stay valid.
    std::sort(gone.begin(), gone.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    for (const auto& [sprite, index] : gone)
        sprite->entries.erase(sprite->entries.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace platform
