#pragma once
// Touches and keys of the current frame. The platform feeds events; the game reads.
#include "engine/core/Vec.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // screen pixels, origin bottom-left (y up)
    Vec2 deltaPosition; // movement since the previous frame, in screen pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : std::uint8_t {
    Unknown,
    Escape,
    Space,
    Enter,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    Count
};

class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch i of this frame; an out-of-range index gives a default touch.
    Touch getTouch(int i) const;
    bool getKeyDown(Key k) const { return down_[index(k)]; }
    bool getKey(Key k) const { return held_[index(k)]; }
    bool getKeyUp(Key k) const { return up_[index(k)]; }

    // Platform side. beginFrame() ends the previous frame's transitions.
    void beginFrame();
    void pressKey(Key k);
    void releaseKey(Key k);
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    bool pointerHeld() const { return pointerHeld_; }
    Vec2 pointerPosition() const { return pointer_; }
    // Screen-space events of this frame for the user-interface dispatcher.
    struct PointerTransition {
        bool down;
        Vec2 position;
    };
    const std::vector<PointerTransition>& pointerTransitions() const { return transitions_; }

private:
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    std::array<bool, static_cast<std::size_t>(Key::Count)> down_{}, held_{}, up_{};
    std::vector<Touch> touches_;
    std::vector<PointerTransition> transitions_;
    Vec2 pointer_;
    Vec2 lastFramePointer_;
    bool pointerHeld_ = false;
};

} // namespace engine
