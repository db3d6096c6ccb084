#pragma once
// The rest of a trash drop: the pattern now falling is removed once it reaches `DestroyPos`, and
// two and a half seconds later the zone warns again, so the drop repeats for as long as the
// chunk lives. One pattern is tracked for the whole scene at a time.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

class trashWarning;

class trashSpawning : public engine::Component {
public:
    // The pattern now falling, shared by every instance; reads empty once it is gone.
    inline static engine::ObjectRef trash;
    engine::Ref<trashWarning> ts;    // the zone that warns again
    engine::TransformRef DestroyPos; // the height at which a falling pattern is removed

    static constexpr float respawnAfter = 2.5f;

    // Remembers the pattern just made when it carries the tag "TrashPatterns", else the
    // first one the tag lookup lists.
    static void findTrash(engine::World& world, engine::GameObject* made = nullptr);
    bool haveTrash() const { return static_cast<bool>(trash); }
    bool canDestroy() const;

    void onUpdate() override;
    void trashRespawn();

    static void reflect(engine::TypeBuilder<trashSpawning>& t);
};

} // namespace game
