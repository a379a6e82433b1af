#include "engine/animation/Animator.h"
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
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/BloodPaddle.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightEndingAnimation.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/fights/flow/ZombieGroupViewController.h"
#include "game/items/Item.h"

namespace hollowmere {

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

bool FightingLine::AreAllSpawnZonesDisabled() const {
    PENDING();
    return {};
}

void FightingPhaseSpawnEnemiesData::UpdatePhase(float, const Ref<FightingLevelPresetProcessor>&,
                                                const Ref<FightingLineData>&, int& sentToSpawnThisTime) {
    PENDING();
    sentToSpawnThisTime = 0;
}

bool FightingLevelSystem::TryGetExistingWorldZone(std::string_view, Ref<WorldZone>&) const {
    PENDING();
    return {};
}

REFLECT(FightingStage, Behaviour) {}

void FightingStage::ForceUnregisterBakingContext() { PENDING(); }

void FightingLevel::ForceUnregisterBakingContext() { PENDING(); }

void FightingLevel::ApplyStageIdFromData(int) { PENDING(); }

REFLECT(FlagPlacementPoint, Behaviour) { FIELD(standSpawnTransform); }

void FlagPlacementPoint::Init(const Ref<WgoData>&) { PENDING(); }

void FlagPlacementPoint::DeInit() { PENDING(); }

void MilitaryBaseData::RemoveFightBuilding(const Ref<WgoData>&) { PENDING(); }

void MilitaryBaseData::PrepareForGame() { PENDING(); }

void FightingLevel::AddZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevel::RemoveZombieFog(const Ref<ZombieFog>&) { PENDING(); }

void FightingLevelSystem::PrepareForGame() { PENDING(); }

// Combat agents II: commands, attacks and hits.

// Fights I and II: the controller, capture points and flags.

REFLECT(BloodPaddle, Behaviour) {
    FIELD(scaleCurve);
    FIELD(scaleDuration);
}

Ref<Component> BloodPaddle::SpawnDecal(Vector3, Direction, std::string) {
    PENDING();
    return this;
}
void BloodPaddle::StopPresentation() { PENDING(); }
void BloodPaddle::OnCreate() { PENDING(); }
void BloodPaddle::OnDisable() { PENDING(); }

// Fights I: the parts of the fight that are still to come.

REFLECT(FightEndWindow, MireWindowBase) { FIELD(okButton); }
REFLECT(FightWinWindow, FightEndWindow) {
    FIELD(rewardCells);
    FIELD(rewardsObj);
    FIELD(noRewardsObj);
}
REFLECT(FightLoseWindow, FightEndWindow) {}
REFLECT(FightDeadWindow, FightEndWindow) { FIELD(animator); }
const int FightDeadWindow::start = Animator::StringToHash("start");
void FightEndWindow::Open(Ref<FightEndWindowData>) { PENDING(); }
void FightEndWindow::HideWindow() { PENDING(); }
void FightEndWindow::Redraw() { PENDING(); }
void FightEndWindow::PrintTips() { PENDING(); }
void FightEndWindow::TestDraw() { PENDING(); }
GameKeyDelegates FightEndWindow::GetGameKeyDelegates() {
    PENDING();
    return MireWindow::GetGameKeyDelegates();
}
int FightWinWindow::ShownRewardCount() const {
    PENDING();
    return {};
}
void FightWinWindow::RedrawContent() { PENDING(); }
void FightWinWindow::DrawRewards() { PENDING(); }
void FightDeadWindow::RedrawContent() { PENDING(); }
REFLECT(FightEndingAnimation, Behaviour) {
    FIELD(animator);
    FIELD(frame);
    FIELD(atlasReference);
    FIELD(controllerReference);
}
void FightEndingAnimation::LoadOn(const Ref<SceneObject>&) { PENDING(); }
void FightEndingAnimation::UnloadOn(const Ref<SceneObject>&) { PENDING(); }
Ref<FightEndingAnimation> FightEndingAnimation::Find(const Ref<SceneObject>&) {
    PENDING();
    return {};
}
void FightEndingAnimation::Load() { PENDING(); }
void FightEndingAnimation::Unload() { PENDING(); }
void FightEndingAnimation::OnAfterFrame() { PENDING(); }
void FightEndingAnimation::OnDestroy() { PENDING(); }
REFLECT(ZombieGroupViewController, Behaviour) {}
REFLECT(FlagStandComponent, Behaviour) {}

Ref<Wgo> ZombieGroupViewController::SpawnZombie(const Ref<WgoData>&) {
    PENDING();
    return {};
}
void ZombieGroupViewController::Init(const Ref<Wgo>&, int) { PENDING(); }
void ZombieGroupViewController::DespawnZombie(const Ref<Wgo>&) { PENDING(); }
void ZombieGroupViewController::DespawnAllZombies() { PENDING(); }
void FlagStandComponent::DestroyStandWgo() { PENDING(); }
void AgentsGroupFlagController::Init() { PENDING(); }
void AgentsGroupFlagController::DeInit() { PENDING(); }
void AgentsGroupFlagController::SetEnabled(bool) { PENDING(); }
void AgentsGroupFlagController::CustomUpdate(float) { PENDING(); }
void AgentsGroupFlagController::SetInteractionLocked(const Ref<Wgo>&, bool) { PENDING(); }
Ref<AgentsGroupFlagController> AlliesSpawn::FlagController() const {
    PENDING();
    return {};
}
List<Ref<WgoData>> MilitaryBaseData::FightBuildings() const {
    PENDING();
    return {};
}
void MilitaryBaseData::ReturnFightBuildingsToBase() { PENDING(); }
void FightingLevelPresetProcessor::StartPreset(const Ref<FightingLevelPreset>&) { PENDING(); }
void FightingLevelPresetProcessor::StopPreset() { PENDING(); }
void FightingCapturePoint::ExecuteCaptureEvents(TeamType) { PENDING(); }
void FightingCapturePoint::ExecuteLostEvents(TeamType) { PENDING(); }
bool FightingLevel::IsValid() const {
    PENDING();
    return {};
}
void FightingLevel::SetBorderObjectsActive(bool) { PENDING(); }
void FightingLevel::InitGraph() { PENDING(); }
bool FightingLevel::IsInitialized() const {
    PENDING();
    return true;
}
void FightingLevel::InitLines() { PENDING(); }
void FightingLevel::SpawnAllies() { PENDING(); }
void FightingLevel::DeSpawnAllies() { PENDING(); }
void FightingLevel::SetEnabledFlagControllers(bool) { PENDING(); }
void FightingLevel::ClearFlagStands() { PENDING(); }
void FightingLevel::OnPlay() { PENDING(); }
void FightingLevel::OnStop() { PENDING(); }
void FightingLevel::Deactivate() { PENDING(); }
bool FightingLevel::GetAvailablePositionForSpawning(int, Vector3&, int&) {
    PENDING();
    return {};
}
bool FightingGameController::TryContinueChainedFight(int) {
    PENDING();
    return {};
}
void FightingGameController::CleanupCustomDecoyComponents(const Ref<Wgo>&) { PENDING(); }
void FightingGameController::SetNotIgnoredStateForChunkableObjects() { PENDING(); }

}  // namespace hollowmere
