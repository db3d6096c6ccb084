/*
 * Draws one template at a time into the renderer's current output, optionally with collider
 * outlines on top. draw() builds the template at its own x in the engine's world, frame() fits the
 * shared camera around it, the sprite renderer paints it, and outline() then walks the same object
 * tree using the same camera. Built templates are not removed afterwards; the growing drawn_ count
 * keeps them apart. The screen size must be set before framing, since the camera's size depends on
 * its shape.
 */
#include "platform/sdl/TemplateSnapshot.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Templates are built this far apart so that one never shows in another's picture.
constexpr float kSpacing = 1000.0f;
// The playfield every chunk spans, so that narrow templates are framed alike.
constexpr float kHalfViewWidth = 3.375f;
constexpr float kMargin = 0.6f;

// Bounds in world units, with x relative to the template's root. It starts at the playfield's
// width and at y 0, so it can only grow from there: content from x -1 to 5 gives -3.375 to 5.
struct Box {
    float minX = kHalfViewWidth * -1, maxX = kHalfViewWidth, minY = 0, maxY = 0;
    void add(float x, float y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
};

// Plain untagged objects are waypoints and spawn points, which may lie far off the content (an
// acorn line turns 60 units away): they do not widen the frame.
void collect(engine::GameObject& object, float originX, Box& box) {
    // Subtracting originX takes the template's spacing out again, so that x compares with the
    // playfield's half width. Children are visited even when their parent does not count.
    const engine::Vec3 p = object.transform().position();
    if (!object.components().empty() || !object.compareTag("Untagged")) box.add(p.x - originX, p.y);
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>()) {
        // Two opposite corners are enough, because add() widens each axis on its own.
        const engine::Bounds b = sprite->bounds();
        box.add(b.min().x - originX, b.min().y);
        box.add(b.max().x - originX, b.max().y);
    }
    for (engine::Transform* child : object.transform().children())
        collect(child->gameObject(), originX, box);
}

// The outline of a collider in world space.
std::vector<engine::Vec3> shapeOf(const engine::Collider2D& c, const engine::Transform& t) {
    std::vector<engine::Vec2> local;
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&c)) {
        // Corners run around the box in order, so joining neighbours traces its edge without
        // crossing it.
        const engine::Vec2 h{box->size.x / 2, box->size.y / 2};
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&c)) {
        constexpr int kSides = 24;
        for (int i = 0; i < kSides; ++i) {
            // Steps of 15 degrees, from 0 to 345; outline() adds the closing side.
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
            local.push_back({circle->radius * std::cos(a), circle->radius * std::sin(a)});
        }
    } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&c)) {
        local = polygon->points;
    }
    std::vector<engine::Vec3> world;
    world.reserve(local.size());
    // The offset is added before the transform, so it turns and scales with the object. A collider
    // of another kind leaves the list empty.
    for (const engine::Vec2 p : local)
        world.push_back(t.transformPoint({p.x + c.offset.x, p.y + c.offset.y, 0}));
    return world;
}

// The tag is tested first, so a hazard that is also a trigger comes out red, not orange.
SDL_Color colourOf(const engine::Collider2D& c) {
    if (c.gameObject().compareTag("Hazard")) return {255, 40, 40, 255};
    if (c.isTrigger) return {255, 150, 0, 255};
    return {60, 255, 90, 255};
}

} // namespace

TemplateSnapshot::TemplateSnapshot(engine::Engine& engine, SDL_Renderer* renderer,
                                   std::optional<FontFace> font)
    : engine_(engine), renderer_(renderer),
      drawer_(std::make_unique<SdlRenderer>(renderer, engine.assets(), std::move(font), false)) {
    // Only a pointer is kept: the object lives in the engine's world and must stay there as long
    // as draw() is used, since frame() and outline() fetch its Camera unchecked.
    camera_ = &engine.world().createObject("SnapshotCamera");
    camera_->setTag("MainCamera");
    auto& camera = camera_->addComponent<engine::Camera>();
    camera.setBackgroundColor({0.09f, 0.24f, 0.16f, 1});
}

TemplateSnapshot::~TemplateSnapshot() = default;

bool TemplateSnapshot::draw(const std::string& id, bool colliders, std::string& error) {
    // Started before the lookup and the build, so that errors logged by either can be added to the
    // message returned to the caller.
    engine::log::LogCapture capture;
    const engine::Template* t = engine_.assets().findTemplate(id);
    // The count goes up before use, so each build gets a fresh place even if an earlier one
    // failed. An unknown id takes no place.
    engine::GameObject* root =
        t ? engine_.instantiate(*t, {kSpacing * static_cast<float>(++drawn_), 0, 0}) : nullptr;
    if (!root) {
        error = "template " + id + " cannot be built";
        for (const auto& line : capture.lines())
            if (line.level == engine::log::Level::Error) error += "; " + line.text;
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine_.screen().setSize(w, h);
    frame(*root);
    drawer_->render(engine_);
    if (colliders) {
        const engine::Rect view = drawer_->viewport();
        const SDL_Rect vp{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                          static_cast<int>(view.height)};
        // outline() works in pixels relative to the game view; the viewport moves its origin to
        // the view's corner and clips to it. It is reset afterwards so that later drawing covers
        // the whole output again.
        SDL_RenderSetViewport(renderer_, &vp);
        outline(*root);
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    // SDL may queue draw commands; flushing carries them out before returning.
    SDL_RenderFlush(renderer_);
    return true;
}

// The camera looks at the template's content from its root's height up, with the playfield's
// width at least, keeping the output's shape.
void TemplateSnapshot::frame(engine::GameObject& root) {
    const float originX = root.transform().position().x;
    Box box;
    collect(root, originX, box);
    const float width = box.maxX - box.minX + 2 * kMargin;
    const float height = box.maxY - box.minY + 2 * kMargin;
    const float aspect =
        static_cast<float>(engine_.screen().width()) / static_cast<float>(engine_.screen().height());
    auto* camera = camera_->getComponent<engine::Camera>();
    // The orthographic size is half the visible height, so the width is turned into a height
    // through the aspect and the larger need wins. Content within the playfield and 10 high, on a
    // 400 x 800 output: the height needs 11.2 / 2 = 5.6, the width 7.95 / 2 / 0.5 = 7.95, so 7.95
    // is used.
    camera->setOrthographicSize(std::max(height / 2, width / 2 / aspect));
    camera_->transform().setPosition({originX + (box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2, -10});
}

void TemplateSnapshot::outline(engine::GameObject& object) {
    const auto* camera = camera_->getComponent<engine::Camera>();
    const int viewHeight = engine_.screen().height();
    auto toPixel = [&](engine::Vec3 p) {
        const engine::Vec2 s = camera->worldToScreenPoint(p, engine_.screen());
        // The camera's y counts up from the bottom and SDL's down from the top: at a height of
        // 800, y 100 becomes 700.
        return SDL_FPoint{s.x, static_cast<float>(viewHeight) - s.y};
    };
    for (const auto& c : object.components()) {
        const auto* collider = dynamic_cast<const engine::Collider2D*>(c.get());
        if (!collider) continue;
        const std::vector<engine::Vec3> shape = shapeOf(*collider, object.transform());
        if (shape.size() < 2) continue;
        const SDL_Color colour = colourOf(*collider);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        std::vector<SDL_FPoint> points;
        points.reserve(shape.size() + 1);
        for (const engine::Vec3& p : shape)
            points.push_back(toPixel(p));
        // SDL joins only consecutive points, so the first is repeated to close the shape.
        points.push_back(points.front());
        // Two pixels wide, so that the outline reads on a shrunken sheet.
        for (SDL_FPoint& p : points)
            p.x += 0.5f;
        SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
        // The points already stand half a pixel to the right, so a whole step back puts them half
        // a pixel left of the true place: 100 was drawn at 100.5 and now at 99.5.
        for (SDL_FPoint& p : points)
            p.x -= 1.0f;
        SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
    }
    if (object.compareTag("ChunkBound")) {
        const engine::Vec3 p = object.transform().position();
        // A level line through the object's height, 50 units to either side, far beyond the
        // playfield's half width. The second line, one pixel lower, thickens it.
        const SDL_FPoint a = toPixel({p.x - 50, p.y, 0}), b = toPixel({p.x + 50, p.y, 0});
        SDL_SetRenderDrawColor(renderer_, 70, 140, 255, 255);
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
        SDL_RenderDrawLineF(renderer_, a.x, a.y + 1, b.x, b.y + 1);
    }
    for (engine::Transform* child : object.transform().children())
        outline(child->gameObject());
}

} // namespace platform
