#pragma once
// Runs timed sequences and delayed calls by name. Both belong to a component and
// end when its object is destroyed or switched off.
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;
class Time;
struct MethodBinding;

class Scheduler {
public:
    SequenceHandle start(Component& owner, Sequence sequence, const Time& time);
    void stop(SequenceHandle handle);
    void stopOwner(ComponentId owner);
    void stopOwnerSequences(ComponentId owner);
    void stopObject(ObjectId object);

    void addInvoke(Component& owner, const MethodBinding& method, double dueAt, float repeat);
    void cancelInvokes(ComponentId owner, std::string_view method = {});
    bool isInvoking(ComponentId owner, std::string_view method) const;

    // Resumes due sequences and runs due calls (those that existed when the tick began).
    void tick(World& world, const Time& time);
    std::size_t runningSequences() const;
    ~Scheduler();

private:
    struct Running {
        std::uint64_t id;
        ComponentId owner;
        ObjectId object;
        Sequence::Handle handle;
        double resumeGame = 0;
        double resumeReal = 0;
        long resumeFrame = 0;
        bool alive = true;
    };
    struct Call {
        ComponentId owner;
        ObjectId object;
        const MethodBinding* method;
        double dueAt;
        float repeat;
        bool alive = true;
    };
    // Runs one step; returns false when the sequence has finished.
    bool step(Running& r, const Time& time);
    void compact();

    std::vector<Running> running_;
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
};

} // namespace engine
