#pragma once
// What a released saw or mask offers: taking its path, and losing its bite.
namespace engine {
class GameObject;
}

namespace game {

class IFalling {
public:
    virtual ~IFalling() = default;
    // Switches off the hit colliders; the hazard keeps moving.
    virtual void Disable() = 0;
    virtual void GetPositions(engine::GameObject* FirstPos, engine::GameObject* SecondPos) = 0;
};

} // namespace game
