/*
 * Keeps coroutines and delayed method calls in two lists and runs the due ones from tick().
 * start() runs a coroutine's first step at once; step() turns what it then waits for into a resume
 * time, which later ticks compare with the clocks. Stopping and cancelling only clear an alive
 * flag, and compact() destroys and erases the dead entries afterwards. Steps and calls may reach
 * back into the scheduler and grow the lists, so tick() goes by index.
 */
#include "engine/sequence/Scheduler.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
    // A coroutine handle does not free its frame by itself, so frames still held are destroyed
    // here.
    for (auto& r : running_)
        if (r.handle) r.handle.destroy();
}

bool Scheduler::step(Running& r, const Time& time) {
    Sequence::Handle h = r.handle;
    // Cleared first, so that a suspension that sets no request reads as None and resumes on the
    // next frame.
    h.promise().wait = {};
    h.resume();
    if (h.done()) return false;
    const WaitRequest w = h.promise().wait;
    switch (w.kind) {
    // tick() looks at the frame, then the real time, then the game time, and takes 0 as unused, so
    // the other fields must be 0. wait(0.5f) at game time 10 gives resumeGame 10.5.
    case WaitRequest::Kind::GameSeconds:
        r.resumeGame = time.timeAsDouble() + w.amount;
        r.resumeReal = 0;
        r.resumeFrame = 0;
        break;
    case WaitRequest::Kind::RealSeconds:
        r.resumeGame = 0;
        r.resumeReal = time.realTimeAsDouble() + w.amount;
        r.resumeFrame = 0;
        break;
    case WaitRequest::Kind::Frames:
    case WaitRequest::Kind::None:
        r.resumeGame = 0;
        r.resumeReal = 0;
        r.resumeFrame = time.frameCount() + static_cast<long>(w.amount < 1 ? 1 : w.amount);
        break;
    }
    return true;
}

SequenceHandle Scheduler::start(Component& owner, Sequence sequence, const Time& time) {
    if (!sequence.valid()) return {};
    Running r{nextId_++, owner.id(), owner.gameObject().id(), sequence.release()};
    const std::uint64_t id = r.id;
    running_.push_back(r);
    // The vector may grow while the first step starts more sequences: work on a copy.
    Running first = running_.back();
    const bool more = step(first, time);
    for (auto& x : running_) {
        if (x.id != id) continue;
        // A stop() during the first step clears the flag in the list, not in the copy, so it is
        // read before the copy overwrites it.
        const bool wasStopped = !x.alive;
        x = first;
        x.alive = more && !wasStopped;
        break;
    }
    // Erasing would shift the entries that tick() is indexing, so during a tick it waits for the
    // end.
    if (!ticking_) compact();
    return SequenceHandle{id};
}

void Scheduler::stop(SequenceHandle handle) {
    for (auto& r : running_)
        if (r.id == handle.id) r.alive = false;
}

void Scheduler::stopOwner(ComponentId owner) {
    stopOwnerSequences(owner);
    cancelInvokes(owner);
}

void Scheduler::stopOwnerSequences(ComponentId owner) {
    for (auto& r : running_)
        if (r.owner == owner) r.alive = false;
}

void Scheduler::stopObject(ObjectId object) {
    for (auto& r : running_)
        if (r.object == object) r.alive = false;
    for (auto& c : calls_)
        if (c.object == object) c.alive = false;
}

void Scheduler::addInvoke(Component& owner, const MethodBinding& method, double dueAt, float repeat) {
    // Only the binding's address is kept, so it must outlive the call. A repeat of 0 or less means
    // a single call.
    calls_.push_back({owner.id(), owner.gameObject().id(), &method, dueAt, repeat});
}

void Scheduler::cancelInvokes(ComponentId owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == owner && (method.empty() || c.method->name == method)) c.alive = false;
}

bool Scheduler::isInvoking(ComponentId owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.alive && c.owner == owner && (method.empty() || c.method->name == method);
    });
}

void Scheduler::tick(World& world, const Time& time) {
    ticking_ = true;
    const double now = time.timeAsDouble();
    const double real = time.realTimeAsDouble();
    const long frame = time.frameCount();

    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (!calls_[i].alive || calls_[i].dueAt > now + 1e-9) continue;
        Component* c = world.component(calls_[i].owner);
        const MethodBinding* m = calls_[i].method;
        // Updated before the call, so that a cancel from inside it sticks. Adding to the due time
        // keeps the beat: due at 1.0 with repeat 0.5 but run at 1.2, it is next due at 1.5.
        if (calls_[i].repeat > 0)
            calls_[i].dueAt += calls_[i].repeat;
        else
            calls_[i].alive = false;
        if (c) m->call(*c, 0);
    }

    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running r = running_[i];
        if (!r.alive) continue;
        const bool due = r.resumeFrame
                             ? frame >= r.resumeFrame
                             : (r.resumeReal ? real + 1e-9 >= r.resumeReal : now + 1e-9 >= r.resumeGame);
        if (!due) continue;
        if (!world.component(r.owner)) {
            running_[i].alive = false;
            continue;
        }
        const bool more = step(r, time);
        const bool stoppedMeanwhile = !running_[i].alive;
        running_[i] = r;
        running_[i].alive = more && !stoppedMeanwhile;
    }
    ticking_ = false;
    compact();
}

void Scheduler::compact() {
    for (auto& r : running_)
        if (!r.alive && r.handle) {
            // Has to precede the erase, which drops the list's handle to the frame.
            r.handle.destroy();
            r.handle = {};
        }
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return !r.alive; }),
        running_.end());
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.alive; }),
                 calls_.end());
}

std::size_t Scheduler::runningSequences() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const Running& r) { return r.alive; }));
}

} // namespace engine
