/*
 * Runs callbacks once their conditions come true. `AddConditionalChecker` takes an idle checker
 * from the recycled records, fills it and makes it active; `OnFrame` then steps the active ones.
 * They all belong to one service, which is created when first needed.
 */
#include "game/foundation/MireCondition.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/PersistentService.h"

namespace MirelightTechnology {
namespace {

// Weak, so it does not keep the service alive. Once the service is destroyed this tests as empty,
// and `Instance` makes a new one.
Weak<MireCondition> instance;

}  // namespace

REFLECT(MireCondition, Behaviour) {}

void ConditionalChecker::Init(Callback<bool()> test, Callback<> update, Callback<> completion) {
    // Has to come first, since it clears the callbacks that are set next.
    Refresh();
    condition = std::move(test);
    onUpdate = std::move(update);
    Arm(std::move(completion));
}

// The condition is tested even when `onUpdate` has just stopped the checker.
void ConditionalChecker::Update() {
    // The first step only clears the flag, so neither `onUpdate` nor the condition runs in it.
    if (std::exchange(justStarted, false)) return;
    onUpdate();
    if (!condition) {
        Stop();  // its owner is gone, so it could never come true
    } else if (condition()) {
        OnComplete();
    }
}

void ConditionalChecker::Refresh() {
    Disarm();
    onUpdate = nullptr;
    condition = nullptr;
}

Ref<MireCondition> MireCondition::Instance() {
    if (!instance) instance = CreatePersistentService<MireCondition>("MireCondition");
    return instance;
}

int MireCondition::AddConditionalChecker(Callback<bool()> condition, Callback<> onUpdate, Callback<> onComplete) {
    // Both checks come before a checker is taken, so a refused call uses up no record.
    if (!condition) {
        Log::Error("Trying to add conditional checker without condition");
        return ConditionalChecker::NO_ID;
    }
    if (!onComplete) {
        Log::Error("Trying to add conditional checker without complete action");
        return ConditionalChecker::NO_ID;
    }
    const Ref<ConditionalChecker> checker = GetConditionalChecker();
    checker->Init(std::move(condition), std::move(onUpdate), std::move(onComplete));
    Instance()->checkers.AddActive(checker);
    return checker->id;
}

// Asks `instance` and not `Instance()`, as the next two functions do, so stopping or completing
// never creates the service.
bool MireCondition::Stop(int id) { return instance && instance->checkers.Stop(id); }

void MireCondition::StopAll() {
    if (instance) instance->checkers.StopAll();
}

void MireCondition::ForceCompleteAll() {
    if (instance) instance->checkers.CompleteAll();
}

Ref<ConditionalChecker> MireCondition::GetConditionalChecker() {
    return As<ConditionalChecker>(Instance()->checkers.TakeIdle());
}

void MireCondition::OnFrame() {
    // The cast holds because the factory given to `checkers` makes nothing but
    // `ConditionalChecker`.
    checkers.Step([](WaitRecord& checker) { static_cast<ConditionalChecker&>(checker).Update(); });
}

}  // namespace MirelightTechnology
