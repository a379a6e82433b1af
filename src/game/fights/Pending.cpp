#include "engine/reflect/Reflect.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightingBuildPointer.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/MobCommand.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"

namespace hollowmere {

void FightingGameController::Play() { PENDING(); }

REFLECT(FightingBuildPointer, WgoBuildPointer) {}

bool FightingBuildPointer::TryDoBuildAction() {
    PENDING();
    return {};
}

REFLECT(MilitaryBaseBuildPointer, WgoBuildPointer) {}

bool MilitaryBaseBuildPointer::TryDoBuildAction() {
    PENDING();
    return {};
}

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
    FIELD(radius);
    FIELD(lockedForCapture);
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

void FlagPlacementPoint::Init(const Ref<WgoData>&) { PENDING(); }

void FlagPlacementPoint::DeInit() { PENDING(); }

void MilitaryBaseData::RemoveBaseBuilding(const Ref<WgoData>&) { PENDING(); }

void MilitaryBaseData::RemoveFightBuilding(const Ref<WgoData>&) { PENDING(); }

void MilitaryBaseData::PrepareForGame() { PENDING(); }

void FightingLevel::AddZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevel::RemoveZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevelSystem::PrepareForGame() { PENDING(); }

// Combat agents II: commands, attacks and hits.

void ZombieBowAttackCommand::OnStart() { PENDING(); }

void ZombieBowAttackCommand::OnUpdate(float) { PENDING(); }

void ZombieBowAttackCommand::OnFinish() { PENDING(); }

void ZombieSpitAttackCommand::OnStart() { PENDING(); }

void ZombieSpitAttackCommand::OnUpdate(float) { PENDING(); }

void ZombieSpitAttackCommand::OnFinish() { PENDING(); }

// Fights I and II: the controller, capture points and flags.

REFLECT(FightEffectsManager, Behaviour) {
    FIELD(bloodDecalsCollection);
    FIELD(bonesDecalsCollection);
    FIELD(gutsDecalsCollection);
}

void FightingGameController::SpawnBloodPaddle(Vector3, Vector3) { PENDING(); }

void FightingGameController::OnDebugDummyDestroyed(const Ref<DebugDummyAgent>&) { PENDING(); }

bool FightingCapturePoint::TryReserveSlot(SGuid, Vector3&, bool&, bool) {
    PENDING();
    return {};
}

void FightingCapturePoint::ReleaseSlot(SGuid) { PENDING(); }

}  // namespace hollowmere
