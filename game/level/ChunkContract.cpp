/*
 * Checks a built chunk against the marker rules that stacking chunks depends on. One recursive
 * walk gathers the markers with their paths and the highest content, and the checks then compare
 * those results and return one line per fault. Heights are taken relative to the root, so the
 * place where the chunk was built does not matter. No fault stops the checks, but height
 * comparisons need exactly one bound.
 */
#include "game/level/ChunkContract.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/level/boundSpawner.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace game {

namespace {

// Content may touch the bound; rounding in a template's numbers is no fault.
constexpr float kTolerance = 0.01f;

// What one walk gathers. contentTop starts far below any real height, so a chunk without sprites
// or colliders passes the height check.
struct Walk {
    engine::GameObject* root = nullptr;
    std::vector<std::pair<engine::GameObject*, std::string>> bounds;   // with their paths
    std::vector<std::pair<engine::GameObject*, std::string>> spawners; // tagged "Spawner"
    std::optional<float> boundFromSpawner;                             // where a boundSpawner puts it
    float contentTop = -1e9f;
    std::string contentTopPath;
};

// For a box, offset and half height are both scaled: position 2, offset 1, height 4 and scale 2
// give 2 + (1 + 2) * 2 = 8.
float topOf(const engine::Collider2D& c, const engine::GameObject& object) {
    const engine::Vec3 p = object.transform().position();
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&c))
        return p.y + (c.offset.y + box->size.y / 2) * object.transform().lossyScale().y;
    return p.y + c.offset.y;
}

// Visits the object before its children and extends the path by name, so a fault can say where in
// the chunk it lies.
void walk(engine::GameObject& object, const std::string& path, float rootY, Walk& w) {
    if (object.compareTag("ChunkBound")) w.bounds.emplace_back(&object, path);
    if (object.compareTag("Spawner")) w.spawners.emplace_back(&object, path);
    auto raise = [&](float top) {
        // The comparison is strict, so of several objects with the same top the first one visited
        // is named in the fault.
        if (top - rootY > w.contentTop) w.contentTop = top - rootY, w.contentTopPath = path;
    };
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>()) raise(sprite->bounds().max().y);
    // Colliders on a "Spawner" object are markers rather than content, so they do not raise the
    // top.
    for (const auto& c : object.components())
        if (const auto* collider = dynamic_cast<const engine::Collider2D*>(c.get());
            collider && !object.compareTag("Spawner"))
            raise(topOf(*collider, object));
    if (object.getComponent<boundSpawner>()) {
        // This height replaces the marker's own position in the check, because the boundSpawner
        // decides where the bound ends up.
        if (const auto* sprite = object.getComponent<engine::SpriteRenderer>())
            w.boundFromSpawner = sprite->bounds().max().y + boundSpawner::aboveSprite - rootY;
    }
    for (engine::Transform* child : object.transform().children()) {
        engine::GameObject& o = child->gameObject();
        walk(o, path.empty() ? o.name() : path + "/" + o.name(), rootY, w);
    }
}

} // namespace

std::vector<std::string> checkChunkContract(engine::GameObject& root, const std::string& file) {
    std::vector<std::string> problems;
    auto fault = [&](const std::string& where, const std::string& field, const std::string& message) {
        problems.push_back(fmt::format("{}: {}: {}: {}", file, where, field, message));
    };
    const std::string rootPath = root.name();
    if (!root.compareTag("Chunk"))
        fault(rootPath, "tag",
              fmt::format("the root is tagged \"{}\", a chunk's root must be \"Chunk\"", root.tag()));

    Walk w;
    w.root = &root;
    const float rootY = root.transform().position().y;
    walk(root, rootPath, rootY, w);

    if (w.bounds.empty())
        fault(rootPath, "tag", "no object tagged \"ChunkBound\": the next chunk would overlap this one");
    else if (w.bounds.size() > 1)
        fault(w.bounds[1].second, "tag",
              fmt::format("{} objects tagged \"ChunkBound\", one is allowed (first: {})", w.bounds.size(),
                          w.bounds[0].second));
    // Stays empty with no bound or several, which skips the height checks: there would be no
    // single height to compare with, and the fault is already recorded.
    std::optional<float> boundY;
    if (w.bounds.size() == 1)
        boundY =
            w.boundFromSpawner ? *w.boundFromSpawner : w.bounds[0].first->transform().position().y - rootY;
    // With the bound at 20, content at 20.005 passes and content at 20.02 is reported.
    if (boundY && w.contentTop > *boundY + kTolerance)
        fault(w.contentTopPath, "position",
              fmt::format("content reaches y {:.2f}, above the \"ChunkBound\" marker at {:.2f}", w.contentTop,
                          *boundY));

    if (w.spawners.empty())
        fault(rootPath, "tag", "no collider tagged \"Spawner\": the level would stop growing");
    if (w.spawners.size() > 1)
        fault(w.spawners[1].second, "tag",
              fmt::format("{} objects tagged \"Spawner\": each places a chunk", w.spawners.size()));
    // Each spawner is checked, even when their number is already a fault, so all of them are
    // reported in one run.
    for (const auto& [spawner, path] : w.spawners) {
        const auto* box = spawner->getComponent<engine::BoxCollider2D>();
        if (!box || !box->isTrigger)
            fault(path, "BoxCollider2D", "a \"Spawner\" marker needs a trigger BoxCollider2D");
        if (boundY && spawner->transform().position().y - rootY > *boundY)
            fault(path, "position", "the \"Spawner\" marker sits above the \"ChunkBound\" marker");
    }
    return problems;
}

} // namespace game
