#include "engine/reflect/Reflect.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/MobCommand.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"

namespace hollowmere {

REFLECT(AlliesSpawn, Behaviour) {
    FIELD(fighters);
    FIELD(squadSlotIndex);
}

void FightingGameController::AddTemporaryWgoData(const Ref<WgoData>&) { PENDING(); }

REFLECT(FightingCapturePoint, Behaviour) {
    FIELD(isBasePoint);
    FIELD(ownedByTeam);
    FIELD(ownedByTeamInGame);
    FIELD(currentProgress);
}

bool FightingLine::AreAllSpawnZonesDisabled() const {
    PENDING();
    return {};
}

void FightingPhaseSpawnEnemiesData::UpdatePhase(float, const Ref<FightingLevelPresetProcessor>&,
                                                const Ref<FightingLineData>&, int& sentToSpawnThisTime) {
    PENDING();
    sentToSpawnThisTime = 0;
}

REFLECT(DamageEffectComponent, Behaviour) {
    FIELD(initManually);
    FIELD(attachedSguid);
}

void DamageEffectComponent::Init(const Ref<ICombatEntity>&) { PENDING(); }

bool AttackComponent::IsRangedWeapon() const {
    PENDING();
    return {};
}

void AttackComponent::EquipWeapon(ItemType) { PENDING(); }

void AttackComponent::Init(const Ref<ICombatEntity>&) { PENDING(); }

void AttackComponent::PerformAttack(bool, Vector2, bool, Callback<>, std::string_view, bool) { PENDING(); }

void AttackComponent::OnAttackAnimFinished(const Ref<AnimationComponentBase>&) { PENDING(); }

Ref<ItemDef> Weapon::GetItemDef() const {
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

void FightingLevel::ApplyStageIdFromData(int) { PENDING(); }

const List<Weak<AlliesSpawn>>& FightingLevel::AlliesSpawns() {
    PENDING();
    return alliesSpawns;
}

void FightingGameController::CancelPreFight() { PENDING(); }

void FightingGameController::Stop(bool, bool) { PENDING(); }

void FightingGameController::TryCloseFightEndWindows() { PENDING(); }

REFLECT(FlagPlacementPoint, Behaviour) { FIELD(standSpawnTransform); }

REFLECT(FightingAgent, Behaviour) {}

bool FightingAgent::IsValid() const {
    PENDING();
    return {};
}

void FlagPlacementPoint::Init(const Ref<WgoData>&) { PENDING(); }

void FlagPlacementPoint::DeInit() { PENDING(); }

Ref<AttackComponent> FightingAgent::GetAttackComponent() const {
    PENDING();
    return {};
}

Ref<FighterDef> FightingAgent::GetFighterDef() const {
    PENDING();
    return {};
}

bool FightingAgent::IsExecutingCommand() const {
    PENDING();
    return {};
}

Ref<MobCommand> FightingAgent::CurrentCommand() const {
    PENDING();
    return {};
}

void FightingAgent::DeInitForPool() { PENDING(); }

void FightingAgent::DoKnockback(Vector3, float) { PENDING(); }

void FightingAgent::ProvideReturnDamageLogic(AttackContext) { PENDING(); }

void FightingAgent::PauseMovement() { PENDING(); }

void FightingAgent::UnpauseMovement() { PENDING(); }

void FightingAgent::PauseCombatAnimator() { PENDING(); }

void FightingAgent::ResumeCombatAnimator() { PENDING(); }

int AttackComponent::Armor() const {
    PENDING();
    return {};
}

MireConsts::Fighting::TeamType AttackComponent::GetTeamType() const {
    PENDING();
    return {};
}

REFLECT(MobCommand, Object) {}

REFLECT(MobCommandGoTo, MobCommand) {}

REFLECT(CombatEntityDestinationModifier, Object) {}

REFLECT(AgentAI, Asset) {}

void MilitaryBaseData::RemoveBaseBuilding(const Ref<WgoData>&) { PENDING(); }

void MilitaryBaseData::RemoveFightBuilding(const Ref<WgoData>&) { PENDING(); }

void MilitaryBaseData::PrepareForGame() { PENDING(); }

void FightingLevel::AddZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevel::RemoveZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevelSystem::PrepareForGame() { PENDING(); }

}  // namespace hollowmere
