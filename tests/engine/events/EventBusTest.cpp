/*
 * Checks who hears an event on an EventBus and in what order, above all when handlers change the
 * subscriptions or publish again during a delivery. Most tests use the fixture's bus and record(),
 * whose handlers append a name and the event's number to a shared list that is compared at the
 * end. The last test uses two whole engines, to show that destroying an object cancels
 * subscriptions on its own engine's bus alone.
 */
#include "engine/events/EventBus.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct EnergyChanged {
    int energy = 0;
};
struct CoinsChanged {
    int coins = 0;
};

class EventBusTest : public ::testing::Test {
protected:
    // Subscribes a handler that records "<name><energy>".
    EventBus::SubscriptionId record(const std::string& name, EventBus::OwnerKey owner = EventBus::noOwner) {
        // The name is copied into the handler, which runs long after record() has returned.
        return bus.subscribe<EnergyChanged>(owner, [this, name](const EnergyChanged& e) {
            heard.push_back(name + std::to_string(e.energy));
        });
    }

    EventBus bus;
    std::vector<std::string> heard;
};

TEST_F(EventBusTest, DeliversToSubscribersOfThatTypeInOrder) {
    record("a");
    record("b");
    int coins = 0;
    bus.subscribe<CoinsChanged>(EventBus::noOwner, [&](const CoinsChanged& e) { coins += e.coins; });
    bus.publish(EnergyChanged{3});
    bus.publish(CoinsChanged{200});
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3"}));
    EXPECT_EQ(coins, 200);
}

TEST_F(EventBusTest, OwnerUnsubscribeRemovesOnlyThatOwnersHandlersOfEveryType) {
    // Owners are plain numeric keys. "ui" holds two handlers for different event types, so one
    // call has to remove both; a second call finds nothing left.
    const EventBus::OwnerKey ui = 0x100000001, chicken = 0x200000002;
    record("ui", ui);
    record("chicken", chicken);
    bus.subscribe<CoinsChanged>(ui, [&](const CoinsChanged&) { heard.push_back("ui-coins"); });

    EXPECT_EQ(bus.unsubscribeOwner(ui), 2u);
    EXPECT_EQ(bus.unsubscribeOwner(ui), 0u);
    EXPECT_EQ(bus.unsubscribeOwner(EventBus::noOwner), 0u);
    bus.publish(EnergyChanged{1});
    bus.publish(CoinsChanged{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"chicken1"}));
}

TEST_F(EventBusTest, UnsubscribeByIdWorksOnce) {
    const auto id = record("a");
    EXPECT_TRUE(bus.unsubscribe(id));
    // A used id and noSubscription are both answered with false, so unsubscribing twice does no
    // harm.
    EXPECT_FALSE(bus.unsubscribe(id));
    EXPECT_FALSE(bus.unsubscribe(EventBus::noSubscription));
    bus.publish(EnergyChanged{1});
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventBusTest, HandlerRemovedDuringDeliveryIsNotCalled) {
    // Captured by reference, because the id exists only after this handler has been subscribed.
    // The handler has to come first in order, so that it runs before the ones it removes.
    EventBus::SubscriptionId later = 0;
    const EventBus::OwnerKey doomed = 7;
    bus.subscribe<EnergyChanged>(EventBus::noOwner, [&](const EnergyChanged&) {
        heard.push_back("killer");
        bus.unsubscribe(later);
        bus.unsubscribeOwner(doomed); // as when a handler destroys another object
    });
    later = record("later");
    record("owned", doomed);
    record("survivor");
    bus.publish(EnergyChanged{1});
    // Both removals happen while the event is being delivered. The removed handlers must be
    // skipped and the one behind them still reached.
    EXPECT_EQ(heard, (std::vector<std::string>{"killer", "survivor1"}));
}

TEST_F(EventBusTest, HandlerMayUnsubscribeItself) {
    // The handler reads its own id when it is called; by then subscribe() has returned and filled
    // it in.
    EventBus::SubscriptionId self = 0;
    self = bus.subscribe<EnergyChanged>(EventBus::noOwner, [&](const EnergyChanged& e) {
        heard.push_back("once" + std::to_string(e.energy));
        bus.unsubscribe(self);
    });
    record("b");
    bus.publish(EnergyChanged{1});
    bus.publish(EnergyChanged{2});
    // "b1" shows that a handler removing itself does not make the bus pass over the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "b1", "b2"}));
}

TEST_F(EventBusTest, HandlerAddedDuringDeliveryHearsFromTheNextEvent) {
    bool added = false;
    bus.subscribe<EnergyChanged>(EventBus::noOwner, [&](const EnergyChanged&) {
        // Without this check the second event would add another "new" handler.
        if (!added) record("new");
        added = true;
    });
    bus.publish(EnergyChanged{1});
    bus.publish(EnergyChanged{2});
    // There is no "new1", as the event under way does not reach a handler added during it.
    EXPECT_EQ(heard, (std::vector<std::string>{"new2"}));
}

TEST_F(EventBusTest, HandlerMayPublishAnotherEvent) {
    bus.subscribe<CoinsChanged>(EventBus::noOwner,
                                [&](const CoinsChanged& e) { bus.publish(EnergyChanged{e.coins}); });
    record("a");
    bus.publish(CoinsChanged{9});
    // The inner event has been delivered by the time the outer publish() returns; no frame or
    // flush is needed.
    EXPECT_EQ(heard, (std::vector<std::string>{"a9"}));
}

TEST_F(EventBusTest, FailingHandlerIsLoggedAndTheOthersStillHear) {
    // Subscribed first, so "after1" proves that the exception neither ends the delivery nor
    // reaches the publisher.
    bus.subscribe<EnergyChanged>(EventBus::noOwner,
                                 [](const EnergyChanged&) { throw std::runtime_error("boom"); });
    record("after");
    const log::LogCapture capture;
    bus.publish(EnergyChanged{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"after1"}));
    EXPECT_TRUE(capture.contains(log::Level::Error, "event bus: a handler failed: boom"));
}

TEST_F(EventBusTest, EmptyHandlerIsRefused) {
    const log::LogCapture capture;
    // nullptr makes an empty handler. It is refused at subscription with one log line, so it
    // cannot fail later during a delivery.
    EXPECT_EQ(bus.subscribe<EnergyChanged>(1, nullptr), EventBus::noSubscription);
    EXPECT_EQ(bus.subscriberCount<EnergyChanged>(), 0u);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// Object keys repeat between engines, so a shared bus let a destruction in one engine cancel a
// subscription made in another.
TEST(EventBusPerEngine, DestroyingAnObjectInOneEngineKeepsAnotherEnginesSubscriptions) {
    Engine first;
    Engine second;
    ASSERT_NE(&first.events(), &second.events());
    GameObject& listener = first.world().createObject("listener");
    GameObject& stranger = second.world().createObject("stranger");
    // The test depends on this: with different keys, the second engine could not disturb the first
    // even on a shared bus.
    ASSERT_EQ(listener.id().key(), stranger.id().key());
    int heard = 0;
    first.events().subscribe<EnergyChanged>(listener.id().key(), [&](const EnergyChanged&) { ++heard; });

    // Destroying an object drops the subscriptions owned by its key, here equal to the listener's,
    // so the listener must still hear the next event.
    second.world().destroyImmediate(stranger);
    first.events().publish(EnergyChanged{1});
    EXPECT_EQ(heard, 1);

    // Now the owner itself goes, and its subscription with it: event 2 leaves the count at 1.
    first.world().destroyImmediate(listener);
    first.events().publish(EnergyChanged{2});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(first.events().subscriberCount<EnergyChanged>(), 0u);
}

} // namespace
} // namespace engine
