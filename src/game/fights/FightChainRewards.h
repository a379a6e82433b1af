#pragma once

#include <string>

#include "game/Prelude.h"

namespace hollowmere {

class FightDef;
class FightingGameController;
class Item;

// What won fights pay: a chain of fights holds its rewards back until its last fight is won and the keeper is home.
class FightChainRewards {
public:
    explicit FightChainRewards(FightingGameController& controller) : controller(controller) {}

    const List<Ref<Item>>& Pending() const { return pendingChainedFightRewards; }
    void Accumulate(const List<Ref<Item>>& rewards);
    void Clear() { pendingChainedFightRewards.Clear(); }
    // Settles the mercenaries' contract and grants the fighters' tech points on the way.
    List<Ref<Item>> CollectVictoryRewards();
    void GrantPending();
    // False when the won fight has no follow-up that can be fought.
    bool TryContinue(int wonStage);
    bool TryOpenPrefightWindow(const std::string& nextFightId, int customStageid);

private:
    void SettleMercenaries();
    void GrantTechPointsToBaseZombieFighters(const Ref<FightDef>& fight);
    void StartChainedFight(const std::string& nextFightId, int wonStage);
    // Drops the items in front of the keeper.
    static void DropInFrontOfKeeper(const List<Ref<Item>>& items);

    FightingGameController& controller;
    List<Ref<Item>> pendingChainedFightRewards;
};

}  // namespace hollowmere
