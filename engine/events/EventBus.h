#pragma once
// Typed publish/subscribe. Each engine owns one bus (Engine::events()). A subscription can
// name an owner (an object's key); when the object is destroyed its engine calls
// unsubscribeOwner() so no handler outlives its object. Keys are only unique within one
// engine, which is why the bus is not shared between engines.
//
//     struct EnergyChangeEvent { int energy; };
//     auto id = engine.events().subscribe<EnergyChangeEvent>(object.id().key(), [&](const auto& e) { ... });
//     engine.events().publish(EnergyChangeEvent{4});
//
// Handlers may subscribe, unsubscribe and publish while an event is delivered: a handler
// removed during delivery is not called any more, one added during delivery first hears
// the next event. Handlers run on the publishing thread, outside the bus's lock.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class EventBus {
public:
    using SubscriptionId = std::uint64_t;
    using OwnerKey = std::uint64_t;
    static constexpr OwnerKey noOwner = 0;
    static constexpr SubscriptionId noSubscription = 0;

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // noSubscription when `handler` is empty.
    template <class T> SubscriptionId subscribe(OwnerKey owner, std::function<void(const T&)> handler) {
        static_assert(std::is_same_v<T, std::decay_t<T>>, "subscribe to the plain event type");
        if (!handler) return refuseEmptyHandler();
        return add(std::type_index(typeid(T)), owner, [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const T*>(event));
        });
    }

    template <class T> void publish(const T& event) { deliver(snapshot(std::type_index(typeid(T))), &event); }

    // False when the id is unknown (already removed, or never given).
    bool unsubscribe(SubscriptionId id);
    // Removes every subscription of `owner`; returns how many. noOwner removes nothing.
    std::size_t unsubscribeOwner(OwnerKey owner);
    void clear();

    template <class T> std::size_t subscriberCount() const { return countOf(std::type_index(typeid(T))); }

private:
    struct Subscription {
        SubscriptionId id = noSubscription;
        OwnerKey owner = noOwner;
        std::function<void(const void*)> call;
        std::atomic<bool> active{true};
    };
    using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

    SubscriptionId add(std::type_index type, OwnerKey owner, std::function<void(const void*)> call);
    SubscriptionId refuseEmptyHandler();
    SubscriptionList snapshot(std::type_index type) const;
    void deliver(const SubscriptionList& subscriptions, const void* event);
    std::size_t countOf(std::type_index type) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, SubscriptionList> byType_;
    SubscriptionId nextId_ = 1;
};

} // namespace engine
