#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class DebugDummyAgent;
class FightingGameController;
class FightingLevel;

// The targets that developers place near the keeper to try fights out; the controller's settings shape them.
class FightDebugDummies {
public:
    explicit FightDebugDummies(FightingGameController& controller) : controller(controller) {}

    void Spawn();
    void Clear();
    // A dummy went: it leaves the list and the targets.
    void OnDestroyed(const Ref<DebugDummyAgent>& dummy);

private:
    Vector3 Anchor(const Ref<FightingLevel>& level) const;

    FightingGameController& controller;
    List<Weak<DebugDummyAgent>> debugDummyAgents;
};

}  // namespace hollowmere
