#pragma once
// Box2D contact listener that only writes down begins and ends of solid contacts.
// Box2D calls it inside Step, DestroyBody, DestroyFixture, SetEnabled and SetType, where the world
// must not change; the world turns the entries into events once Box2D has returned.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace engine::physics {

class ContactRecorder final : public b2ContactListener {
public:
    struct Entry {
        bool begin = true;
        // Collider slot indices, read from the fixtures' user data.
        std::uint32_t colliderA = 0;
        std::uint32_t colliderB = 0;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Hands over everything recorded so far.
    std::vector<Entry> take();

private:
    void record(b2Contact* contact, bool begin);

    std::vector<Entry> entries_;
};

} // namespace engine::physics
