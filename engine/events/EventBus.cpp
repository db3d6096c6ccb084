/*
 * Keeps the subscriptions of each event type and passes events to their handlers. A mutex guards
 * the lists, while delivery goes through a snapshot, a copied list of shared pointers. Ending a
 * subscription clears its active flag as well as removing it, so a delivery working from an older
 * snapshot skips it too.
 */
#include "engine/events/EventBus.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

EventBus::SubscriptionId EventBus::add(std::type_index type, OwnerKey owner,
                                       std::function<void(const void*)> call) {
    auto subscription = std::make_shared<Subscription>();
    subscription->owner = owner;
    subscription->call = std::move(call);
    std::lock_guard lock(mutex_);
    // The id is given and the entry appended under one lock, so each list stays in the order of
    // subscribing.
    subscription->id = nextId_++;
    byType_[type].push_back(subscription);
    return subscription->id;
}

EventBus::SubscriptionId EventBus::refuseEmptyHandler() {
    log::error("event bus: subscription without a handler refused");
    return noSubscription;
}

EventBus::SubscriptionList EventBus::snapshot(std::type_index type) const {
    std::lock_guard lock(mutex_);
    const auto found = byType_.find(type);
    return found == byType_.end() ? SubscriptionList{} : found->second;
}

// Works on the list it is given and takes no lock itself. A subscription added after that list was
// copied does not get this event.
void EventBus::deliver(const SubscriptionList& subscriptions, const void* event) {
    for (const auto& subscription : subscriptions) {
        // Checked right before each call, since an earlier handler of the same event may have
        // ended this subscription.
        if (!subscription->active.load()) continue;
        // One failing handler must not keep the event from the others.
        try {
            subscription->call(event);
        } catch (const std::exception& failure) {
            log::error("event bus: a handler failed: {0}", failure.what());
        }
    }
}

bool EventBus::unsubscribe(SubscriptionId id) {
    if (id == noSubscription) return false;
    std::lock_guard lock(mutex_);
    for (auto& [type, list] : byType_) {
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const auto& s) { return s->id == id; });
        if (found == list.end()) continue;
        (*found)->active = false;
        list.erase(found);
        return true;
    }
    return false;
}

std::size_t EventBus::unsubscribeOwner(OwnerKey owner) {
    if (owner == noOwner) return 0;
    std::size_t removed = 0;
    std::lock_guard lock(mutex_);
    // An owner can have subscriptions under several event types, so the search does not stop at
    // the first list with a match.
    for (auto& [type, list] : byType_) {
        removed += std::erase_if(list, [owner](const auto& subscription) {
            if (subscription->owner != owner) return false;
            subscription->active = false;
            return true;
        });
    }
    return removed;
}

void EventBus::clear() {
    std::lock_guard lock(mutex_);
    // Emptying the map is not enough: a snapshot keeps its subscriptions alive, and only the flag
    // stops their handlers from being called.
    for (auto& [type, list] : byType_)
        for (const auto& subscription : list)
            subscription->active = false;
    byType_.clear();
}

std::size_t EventBus::countOf(std::type_index type) const {
    std::lock_guard lock(mutex_);
    const auto found = byType_.find(type);
    return found == byType_.end() ? 0 : found->second.size();
}

} // namespace engine
