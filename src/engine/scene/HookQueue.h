#pragma once

#include <vector>

namespace engine {

class Behaviour;

// The running behaviours that want one of the per-frame hooks, in the order in which they are called.
class HookQueue {
public:
    enum class Hook { FirstFrame, Frame, AfterFrame, PhysicsStep };

    static void Join(Behaviour& behaviour);
    static void Leave(Behaviour& behaviour);
    // The behaviour leaves this queue and never joins it again.
    static void Decline(Behaviour& behaviour, Hook hook);

    // Runs every outstanding `OnFirstFrame`, then the hook.
    static void Run(Hook hook);

private:
    struct Entry {
        Behaviour* behaviour;  // null where one left, since leaving must not disturb a pass
        int order;
    };

    explicit HookQueue(Hook hook) : hook(hook) {}

    static HookQueue& Of(Hook hook);

    void Add(Behaviour& behaviour, int order);
    void Remove(Behaviour& behaviour);
    void Tidy();
    template <class Call>
    void CallEach(const Call& call);

    Hook hook;
    std::vector<Entry> entries;
    size_t gaps = 0;
    bool outOfOrder = false;
    bool passing = false;  // while a pass walks the entries, they stay where they are
};

}  // namespace engine
