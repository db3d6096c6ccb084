/*
 * Gathers key and pointer events into per-frame state and presents the pointer as a single touch.
 * beginFrame() must run before a frame's events are fed in, as it clears the one-frame data and
 * carries over only what is still held.
 */
#include "engine/input/Input.h"

namespace engine {

Touch Input::getTouch(int i) const {
    if (i < 0 || i >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(i)];
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    transitions_.clear();
    touches_.clear();
    // A held pointer that sends no events still shows up as a touch in each frame.
    if (pointerHeld_) {
        Touch t;
        t.position = pointer_;
        t.deltaPosition = {};
        t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
    lastFramePointer_ = pointer_;
}

void Input::pressKey(Key k) {
    // Repeated presses of a held key do not count as new ones.
    if (!held_[index(k)]) down_[index(k)] = true;
    held_[index(k)] = true;
}

void Input::releaseKey(Key k) {
    if (held_[index(k)]) up_[index(k)] = true;
    held_[index(k)] = false;
}

void Input::pointerDown(Vec2 position) {
    pointer_ = position;
    lastFramePointer_ = position;
    pointerHeld_ = true;
    touches_.clear();
    touches_.push_back({0, position, {}, TouchPhase::Began});
    transitions_.push_back({true, position});
}

void Input::pointerMove(Vec2 position) {
    if (!pointerHeld_) {
        pointer_ = position;
        return;
    }
    pointer_ = position;
    if (touches_.empty()) touches_.push_back({});
    Touch& t = touches_.front();
    t.position = position;
    // Measured from the frame's start, not from the last event: moves from 10 to 13 to 17 give 7.
    t.deltaPosition = position - lastFramePointer_;
    // Began survives moves in the same frame, so the start of a touch is not lost.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void Input::pointerUp(Vec2 position) {
    if (!pointerHeld_) return;
    pointerMove(position);
    pointerHeld_ = false;
    // This replaces Began when press and release share a frame; transitions_ still holds both.
    if (!touches_.empty()) touches_.front().phase = TouchPhase::Ended;
    transitions_.push_back({false, position});
}

} // namespace engine
