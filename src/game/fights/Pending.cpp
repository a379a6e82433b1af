#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingStage.h"

namespace hollowmere {

bool AttackComponent::IsRangedWeapon() const {
    PENDING();
    return {};
}

void AttackComponent::UnequipWeapon() { PENDING(); }

Ref<ItemDef> Weapon::GetItemDef() const {
    PENDING();
    return {};
}

bool MilitaryBaseData::MercenariesHaveCombatPower() const {
    PENDING();
    return {};
}

bool MilitaryBaseData::ContainsFighter(const Ref<WgoData>&, bool) const {
    PENDING();
    return {};
}

Ref<FightingLevel> FightingLevelSystem::GetFightingLevel(std::string_view) const {
    PENDING();
    return {};
}

bool FightingLevelSystem::TryGetExistingWorldZone(std::string_view, Ref<WorldZone>&) const {
    PENDING();
    return {};
}

REFLECT(AttackComponent, Behaviour) {}

REFLECT(FightingStage, Behaviour) {}

void FightingStage::ForceUnregisterBakingContext() { PENDING(); }

void FightingLevel::ForceUnregisterBakingContext() { PENDING(); }

void FightingGameController::CancelPreFight() { PENDING(); }

void FightingGameController::Stop(bool, bool) { PENDING(); }

void FightingGameController::TryCloseFightEndWindows() { PENDING(); }

void FightingGameController::PauseAgentsMovement() { PENDING(); }

void FightingGameController::UnpauseAgentsMovement() { PENDING(); }

REFLECT(FlagPlacementPoint, Behaviour) { FIELD(standSpawnTransform); }

REFLECT(FightingAgent, Behaviour) {}

bool FightingAgent::IsValid() const {
    PENDING();
    return {};
}

void FlagPlacementPoint::Init(const Ref<WgoData>&) { PENDING(); }

void FlagPlacementPoint::DeInit() { PENDING(); }

}  // namespace hollowmere
