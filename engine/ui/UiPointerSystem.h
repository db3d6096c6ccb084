#pragma once
// Turns the frame's pointer transitions into pointer hooks of the user interface,
// before the per-frame hooks run. A pointer down goes to every enabled component of
// the receiver: the topmost hit object (raycast-target image or text, or a button,
// under an active canvas), or, when that object has only passive parts (rectangle,
// image, text, or a type named passive), the nearest ancestor with other components.
// The pointer up goes to the object that got the down; it is a click for that
// object's buttons when the up lands on the same receiver.
// Screen points are pixels of the game view, origin bottom-left, y up.
#include "engine/core/ISystem.h"
#include "engine/core/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiTree.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class UiPointerSystem : public ISystem {
public:
    static constexpr int kTouchPointer = 0; // the mouse or the first finger
    static constexpr int kKeyboardPointer = -1;

    void beforeUpdate(Engine& engine) override;
    void shutdown(Engine&) override { pressed_.clear(); }

    // The object that takes a press at a screen point (null over no control).
    GameObject* receiverAt(Engine& engine, Vec2 screen);
    void press(int pointer, GameObject& receiver, Vec2 screen);
    // Ends the press of `pointer`; `over` is the receiver under the pointer now.
    void release(int pointer, Vec2 screen, GameObject* over);
    GameObject* pressed(int pointer) const;

    // Component types (by registered name) that never take pointer events, so hits
    // on their objects pass to the parent. "Animator" and "AudioSource" by default.
    void addPassiveType(std::string typeName) { passive_.push_back(std::move(typeName)); }

private:
    bool handlesPointer(const GameObject& object) const;
    GameObject* receiverFor(GameObject* hit) const;
    static void send(GameObject& object, bool down, Vec2 screen, int pointer);

    UiTree tree_;
    std::vector<std::pair<int, ObjectRef>> pressed_;
    std::vector<std::string> passive_{"Animator", "AudioSource"};
};

} // namespace engine
