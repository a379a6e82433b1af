#pragma once

#include "game/foundation/RecycledRecords.h"

namespace MirelightTechnology {

class ConditionalChecker : public WaitRecord {
public:
    void Init(Callback<bool()> test, Callback<> update, Callback<> completion);
    void Update();
    void Refresh();

private:
    Callback<> onUpdate;
    Callback<bool()> condition;
};

// Callbacks that wait for a condition, which is tested once a frame from the checker's second step on.
class MireCondition : public Behaviour {
public:
    static constexpr int POOL_SIZE = 5;

    static Ref<MireCondition> Instance();

    // Gives the id for `Stop`, or -1 without `condition` or `onComplete`.
    static int AddConditionalChecker(Callback<bool()> condition, Callback<> onUpdate, Callback<> onComplete);
    static bool Stop(int id);
    static void StopAll();
    static void ForceCompleteAll();

private:
    static Ref<ConditionalChecker> GetConditionalChecker();

    void OnFrame() override;

    RecycledRecords checkers{POOL_SIZE, [] { return Ref<WaitRecord>(New<ConditionalChecker>()); }};
};

}  // namespace MirelightTechnology
