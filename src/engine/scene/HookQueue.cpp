#include "engine/scene/HookQueue.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

namespace {

using Hook = HookQueue::Hook;

constexpr std::array ALL_HOOKS{Hook::FirstFrame, Hook::Frame, Hook::AfterFrame, Hook::PhysicsStep};

constexpr size_t IndexOf(Hook hook) { return static_cast<size_t>(hook); }

constexpr uint8_t BitOf(Hook hook) { return static_cast<uint8_t>(1u << IndexOf(hook)); }

// A queue keeps room for this many entries, or four times those it holds, whichever is more. Laying out a yard in one
// go joins and leaves a queue a million times before the next frame tidies it, and that room is not needed again.
constexpr size_t KEPT_ROOM = 4096;
constexpr size_t KEPT_ROOM_PER_ENTRY = 4;
// Between passes a queue closes its gaps as soon as they are more than its entries, so that it never grows far beyond
// those it holds however often behaviours come and go.
constexpr size_t GAPS_TIDIED_BETWEEN_PASSES = 4096;

}  // namespace

HookQueue& HookQueue::Of(Hook hook) {
    static std::array queues{HookQueue(Hook::FirstFrame), HookQueue(Hook::Frame), HookQueue(Hook::AfterFrame),
                             HookQueue(Hook::PhysicsStep)};
    return queues[IndexOf(hook)];
}

void HookQueue::Join(Behaviour& behaviour) {
    const int order = behaviour.FrameOrder();
    for (Hook hook : ALL_HOOKS) {
        if (!(behaviour.declinedHooks & BitOf(hook))) Of(hook).Add(behaviour, order);
    }
}

void HookQueue::Leave(Behaviour& behaviour) {
    for (Hook hook : ALL_HOOKS) Of(hook).Remove(behaviour);
}

void HookQueue::Decline(Behaviour& behaviour, Hook hook) {
    behaviour.declinedHooks |= BitOf(hook);
    Of(hook).Remove(behaviour);
}

void HookQueue::Add(Behaviour& behaviour, int order) {
    if (!entries.empty() && order < entries.back().order) outOfOrder = true;
    behaviour.queuePlaces[IndexOf(hook)] = static_cast<int32_t>(entries.size());
    entries.push_back({&behaviour, order});
    if (!passing && gaps > GAPS_TIDIED_BETWEEN_PASSES && gaps * 2 > entries.size()) Tidy();
}

void HookQueue::Remove(Behaviour& behaviour) {
    const int index = std::exchange(behaviour.queuePlaces[IndexOf(hook)], -1);
    if (index < 0) return;
    entries[index].behaviour = nullptr;
    ++gaps;
}

void HookQueue::Tidy() {
    if (gaps == 0 && !outOfOrder) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.behaviour; });
    if (entries.capacity() > std::max(KEPT_ROOM, KEPT_ROOM_PER_ENTRY * entries.size())) entries.shrink_to_fit();
    if (outOfOrder) {
        std::ranges::sort(entries, {}, [this](const Entry& entry) {
            return std::pair(entry.order, entry.behaviour->queuePlaces[IndexOf(hook)]);
        });
    }
    int index = 0;
    for (const Entry& entry : entries) entry.behaviour->queuePlaces[IndexOf(hook)] = index++;
    gaps = 0;
    outOfOrder = false;
}

template <class Call>
void HookQueue::CallEach(const Call& call) {
    Tidy();
    const bool outerPass = !std::exchange(passing, true);
    const size_t count = entries.size();  // those that join meanwhile wait for the next pass
    for (size_t index = 0; index < count; ++index) {
        if (Behaviour* behaviour = entries[index].behaviour) Guarded([&] { call(*behaviour); });
    }
    if (outerPass) passing = false;
}

void HookQueue::Run(Hook hook) {
    HookQueue& newcomers = Of(Hook::FirstFrame);
    while (!newcomers.entries.empty()) {
        newcomers.CallEach([](Behaviour& behaviour) {
            Decline(behaviour, Hook::FirstFrame);
            behaviour.OnFirstFrame();
        });
    }

    switch (hook) {
        case Hook::FirstFrame: break;
        case Hook::Frame: Of(hook).CallEach([](Behaviour& behaviour) { behaviour.OnFrame(); }); break;
        case Hook::AfterFrame: Of(hook).CallEach([](Behaviour& behaviour) { behaviour.OnAfterFrame(); }); break;
        case Hook::PhysicsStep: Of(hook).CallEach([](Behaviour& behaviour) { behaviour.OnPhysicsStep(); }); break;
    }
}

}  // namespace engine
