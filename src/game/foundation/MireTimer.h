#pragma once

#include "game/foundation/RecycledRecords.h"

namespace MirelightTechnology {

class Timer : public WaitRecord {
public:
    void Init(float seconds, Callback<> completion, Callback<void(float)> update);
    void Update(float currentTime, float deltaTime);
    void Stop() override;
    void Refresh();

private:
    float endTime = 0;  // in scaled time
    Callback<void(float)> onUpdate;
};

// Delayed callbacks on scaled game time. A timer never completes in the frame in which it was added.
class MireTimer : public Behaviour {
public:
    static constexpr int POOL_SIZE = 15;

    static Ref<MireTimer> Instance();

    // `onUpdate` gets the scaled step of every frame until the end. Gives the id for `Stop`, or -1 without
    // `onComplete`.
    static int AddTimer(float seconds, Callback<> onComplete, Callback<void(float)> onUpdate = {});
    static bool Stop(int id);
    static void StopAll();
    static void ForceCompleteAll();

private:
    static Ref<Timer> GetTimer();

    void OnFrame() override;

    RecycledRecords timers{POOL_SIZE, [] { return Ref<WaitRecord>(New<Timer>()); }};
};

}  // namespace MirelightTechnology
