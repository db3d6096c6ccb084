/*
 * Turns two sources of contact news into one buffer of events. Solid contacts arrive as collider
 * slot indices from the recorder and are resolved to ids in flushSolid; trigger pairs come from
 * the scanner, and the tracker reduces them to changes since the previous scan. Both paths end in
 * push, which adds the owners from the collider pool, so the colliders' records must still be
 * there when an event is made.
 */
#include "engine/physics/ContactEventQueue.h"

#include "engine/log/Log.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/SolidContactFilter.h"
#include "engine/physics/TriggerScanner.h"

#include <utility>

namespace engine::physics {

namespace {
ContactEvent::Kind kindOf(bool begin) {
    return begin ? ContactEvent::Kind::Begin : ContactEvent::Kind::End;
}
} // namespace

ContactEventQueue::ContactEventQueue()
    : recorder_(std::make_unique<ContactRecorder>()), filter_(std::make_unique<SolidContactFilter>()),
      scanner_(std::make_unique<TriggerScanner>()) {}

// Defaulted here because the header only declares the three classes held by unique_ptr, and
// deleting them needs their full types.
ContactEventQueue::~ContactEventQueue() = default;

b2ContactListener& ContactEventQueue::listener() {
    return *recorder_;
}

b2ContactFilter& ContactEventQueue::filter() {
    return *filter_;
}

void ContactEventQueue::flushSolid(const ColliderPool& colliders) {
    for (const ContactRecorder::Entry& entry : recorder_->take()) {
        const ColliderId a = colliders.idAt(entry.colliderA);
        const ColliderId b = colliders.idAt(entry.colliderB);
        if (a.empty() || b.empty()) {
            log::error("physics: contact between unknown colliders {} and {} dropped", entry.colliderA,
                       entry.colliderB);
            continue;
        }
        push(kindOf(entry.begin), ColliderPair::of(a, b), false, colliders);
    }
}

void ContactEventQueue::scanTriggers(const b2World& world, const ColliderPool& colliders, bool staticPairs) {
    scanner_->scan(world, colliders, staticPairs, overlaps_);
    // Cleared first, so the loop below does not push changes of an earlier pass again.
    changes_.clear();
    triggers_.update(overlaps_, changes_);
    for (const TriggerTracker::Change& change : changes_)
        push(kindOf(change.begin), change.pair, true, colliders);
}

void ContactEventQueue::endTriggerPairs(ColliderId collider, const ColliderPool& colliders) {
    for (const ColliderPair& pair : triggers_.forget(collider))
        push(ContactEvent::Kind::End, pair, true, colliders);
}

// Empties the buffer while handing it over, so no event is given out twice.
std::vector<ContactEvent> ContactEventQueue::take() {
    return std::exchange(events_, {});
}

void ContactEventQueue::push(ContactEvent::Kind kind, ColliderPair pair, bool isTrigger,
                             const ColliderPool& colliders) {
    const ColliderRecord* a = colliders.find(pair.first);
    const ColliderRecord* b = colliders.find(pair.second);
    if (a == nullptr || b == nullptr) {
        log::error("physics: contact event for a vanished collider dropped");
        return;
    }
    events_.push_back({kind, a->ownerId, b->ownerId, pair.first, pair.second, isTrigger});
}

} // namespace engine::physics
