#include "engine/navigation/AvoidanceAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tasks/Waits.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/net/NetworkPlayer.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"

namespace hollowmere {
namespace {

// A dynamic switch hides the body from zone triggers for this many physics steps.
constexpr int MUTE_PHYSICS_STEPS = 2;
// How readily the player goes along with the villagers and zombies that it dodges.
constexpr float FLOW_FOLLOWING_STRENGTH = 0.85f;

}  // namespace

void PlayerPhysicalBody::Init() {
    if (playerView) playerView->Init();
    const Ref<PlayerAnimation> animation = playerView ? playerView->GetPlayerAnimation() : nullptr;
    if (animation) prevDirection = animation->GetDirection();
    dynamicMultiFlag.Init({this, &PlayerPhysicalBody::SetDynamicActive}, true);
    if (!physicsConfig) Log::Error("PlayerPhysicsConfig must be set");
}

void PlayerPhysicalBody::PrepareForGame(const Ref<PlayerData>& data) {
    playerData = data;
    SetPosition(data->Position());
    if (playerView) playerView->PrepareForGame(data);
    if (damageEffectComponent) damageEffectComponent->Init(this);
    if (avoidanceAgent) avoidanceAgent->flowFollowingStrength = FLOW_FOLLOWING_STRENGTH;
    // The view takes the saved facing, so that the first walk, in whatever direction, reaches the record.
    prevDirection = data->GetDirection();
    if (playerView && prevDirection.SqrMagnitude() > 0.0001f) playerView->UpdateAnimationDirection(prevDirection);
}

// A remote player is moved by its peer: its controller only shows it, and this body takes no physics step.
void PlayerPhysicalBody::InitNetworkPlayer(const Ref<NetworkPlayer>& networkPlayer) {
    const Ref<PlayerController> controller = GetComponent<PlayerController>();
    if (!networkPlayer || !networkPlayer->playerData || !controller) {
        Log::Error("A network player needs its record and a player controller beside its body");
        return;
    }
    controller->SetPlayerData(networkPlayer->playerData);
    controller->Initialize();
    controller->ResetControlState();
    controller->GetSceneObject()->SetActive(true);
    if (const Ref<WispController> wisp = controller->GetWispController()) wisp->GetSceneObject()->SetActive(true);
    controller->SetEnabled(false);
    // Kinematic, since only MoveByPosition places it.
    SetDynamicActive(false);
    SetPosition(networkPlayer->playerData->Position());
    SetEnabled(false);
}

void PlayerPhysicalBody::UnPrepareFromGame() {
    isMovementLocked = false;
    hasAimDirection = false;
    hasContactPoints = false;
    isOnGround = false;
    shouldStickOnGround = false;
    isJumping = false;
    aimDirection = Vector2::ZERO;
    if (playerView) playerView->UnPrepareFromGame();
}

void PlayerPhysicalBody::SetPosition(Vector3 position) {
    if (playerData && LeaveZonesOutside(position)) RedrawZoneBannerFromRecord();
    ClearContacts();
    if (rb) rb->SetPosition(position);
    GetTransform()->SetPosition(position);
    if (playerData) playerData->position.SetValue(position);
    prevPosition = position;
}

void PlayerPhysicalBody::Mute(Callback<> onUnmuted) {
    CancelMute();
    isMuted = true;
    muteSequence.emplace();
    UnmuteAfterPhysicsSteps(muteSequence->Token(), std::move(onUnmuted));
}

// Not a routine of the body: a mute must run out even while the player object is switched off.
Task<> PlayerPhysicalBody::UnmuteAfterPhysicsSteps(CancellationToken token, Callback<> onUnmuted) {
    for (int step = 0; step < MUTE_PHYSICS_STEPS; step++) co_await NextPhysicsStep(token);
    muteSequence.reset();
    isMuted = false;
    if (onUnmuted) onUnmuted();
}

void PlayerPhysicalBody::CancelMute() {
    if (muteSequence) muteSequence->Cancel();
    muteSequence.reset();
    isMuted = false;
}

// The player in a fight

SGuid PlayerPhysicalBody::CombatEntityUID() const { return playerData ? playerData->GetGuid() : SGuid(); }

Vector3 PlayerPhysicalBody::CombatEntityPosition() const { return rb ? rb->Position() : GetTransform()->Position(); }

Ref<HPComponent> PlayerPhysicalBody::CombatEntityHpComponent() const {
    return playerData ? playerData->hpComponent : nullptr;
}

int PlayerPhysicalBody::ArmorValue() {
    if (!playerData) return 0;
    const Ref<Item> armor = playerData->EquippedItemOfType(ItemType::BodyArmor);
    return armor ? armor->Definition()->quality : 0;
}

float PlayerPhysicalBody::GetCombatEntityDistance(Vector3 from, TeamType /*team*/) const {
    return Vector3::Distance(from, CombatEntityPosition());
}

// The player takes no knockback: the attacker applies the damage to the record.
void PlayerPhysicalBody::OnOtherCombatTargetHitMe(AttackContext) {}

float PlayerPhysicalBody::GetCombatEntityGameRes(std::string_view resId) const {
    return playerData ? playerData->GetRes(resId, 0) : 0;
}

}  // namespace hollowmere
