/*
 * Copies each Box2D begin or end into a plain entry, in the order reported, until take empties the
 * list.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <utility>

namespace engine::physics {

void ContactRecorder::BeginContact(b2Contact* contact) {
    record(contact, true);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    record(contact, false);
}

std::vector<ContactRecorder::Entry> ContactRecorder::take() {
    return std::exchange(entries_, {});
}

void ContactRecorder::record(b2Contact* contact, bool begin) {
    // Indices are stored, not fixture pointers, since the fixture may be gone by the time the
    // entries are read.
    entries_.push_back({begin, static_cast<std::uint32_t>(contact->GetFixtureA()->GetUserData().pointer),
                        static_cast<std::uint32_t>(contact->GetFixtureB()->GetUserData().pointer)});
}

} // namespace engine::physics
