#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// What a timer and a conditional checker have in common.
class WaitRecord : public Object {
public:
    static constexpr int NO_ID = -1;

    int id = NO_ID;
    bool isActive = false;  // armed, and neither completed nor stopped

    virtual void Stop() { isActive = false; }
    void OnComplete();

protected:
    // Draws a new id.
    void Arm(Callback<> completion);
    void Disarm();

    bool justStarted = true;
    Callback<> onComplete;
};

// The armed and the idle records of a service. Callbacks may add, stop and complete records during any of its walks.
class RecycledRecords {
public:
    using Factory = Ref<WaitRecord> (*)();

    RecycledRecords(int initialCount, Factory create);

    Ref<WaitRecord> TakeIdle();
    void AddActive(const Ref<WaitRecord>& record) { active.Add(record); }

    // Steps the armed records, those added meanwhile too, and puts the finished ones back.
    void Step(const std::function<void(WaitRecord&)>& update);
    bool Stop(int id);
    void StopAll();
    void CompleteAll();

private:
    Factory create;
    List<Ref<WaitRecord>> active;  // also those that have finished since the last step
    List<Ref<WaitRecord>> inactive;
};

}  // namespace MirelightTechnology
