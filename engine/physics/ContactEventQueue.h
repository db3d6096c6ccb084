#pragma once
// Gathers contact begins and ends into one buffer: solid ones recorded from Box2D's callbacks,
// trigger ones from the overlap pass after each step, and ends of colliders that go away.
#include "engine/physics/ColliderId.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/TriggerTracker.h"

#include <memory>
#include <span>
#include <vector>

class b2ContactFilter;
class b2ContactListener;
class b2World;

namespace engine::physics {

class ContactRecorder;
class SolidContactFilter;
class TriggerScanner;

class ContactEventQueue {
public:
    ContactEventQueue();
    ~ContactEventQueue();
    ContactEventQueue(const ContactEventQueue&) = delete;
    ContactEventQueue& operator=(const ContactEventQueue&) = delete;

    // To be installed on the b2World; the queue must outlive it.
    b2ContactListener& listener();
    b2ContactFilter& filter();

    // Turns what Box2D reported into events; call after every Box2D call that can report,
    // while the colliders involved still exist.
    void flushSolid(const ColliderPool& colliders);
    // After a step: compares the trigger overlaps with the last ones.
    void scanTriggers(const b2World& world, const ColliderPool& colliders, bool staticPairs);
    // Ends every trigger overlap of a collider that is about to go away or be switched off.
    void endTriggerPairs(ColliderId collider, const ColliderPool& colliders);

    std::span<const ContactEvent> events() const { return events_; }
    std::vector<ContactEvent> take();

private:
    void push(ContactEvent::Kind kind, ColliderPair pair, bool isTrigger, const ColliderPool& colliders);

    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<SolidContactFilter> filter_;
    std::unique_ptr<TriggerScanner> scanner_;
    TriggerTracker triggers_;
    std::vector<ColliderPair> overlaps_;
    std::vector<TriggerTracker::Change> changes_;
    std::vector<ContactEvent> events_;
};

} // namespace engine::physics
