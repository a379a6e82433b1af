/*
 * Answers combat queries about a world object from its record and main part, reacts to fighters
 * that arrive or strike, and plays the effects of hits and destruction. Docking changes both
 * sides: the target's point is occupied, and the arriving view's record notes whose point it
 * holds. A tree or bush goes in stages: PlayDestroyAnimation starts its meshes falling, the first
 * mesh to finish leads to HandleDestructionCompleted, and from there the record's death moment is
 * triggered, at once or after an effect, or the record passes to the custom death system. The
 * flags of these stages live in the view and its combatState, since the object that runs the
 * stages is short-lived.
 */
#include "engine/physics/Collider.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoCombatState.h"
#include "game/world/objects/WgoPart.h"

// The view as a target in fights, and the feedback of tool hits and of death.

namespace hollowmere {
namespace {

constexpr std::string_view GROUP_STONES = "stones";
constexpr std::string_view GROUP_TREES = "trees";
constexpr std::string_view GROUP_BUSHES = "bushes";
constexpr std::string_view GROUP_COLLECTABLE_BUSHES = "collectable_bushes";
// Durations up to this value count as no knockback, so a float that is only nearly zero does not
// start one.
constexpr float KNOCKBACK_TOLERANCE = 0.00001f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Without a definition the group is empty and matches none of the names above, so callers need no
// null check of their own.
std::string GroupOf(const Ref<WGODef>& definition) { return definition ? definition->wgoGroup : std::string(); }

// Gives null when the entity is not a Wgo, has no main part or has no agent on it; the caller then
// goes on without a walking test.
Ref<FightingAgent> FightingAgentOf(const Ref<ICombatEntity>& entity) {
    const Ref<Wgo> view = As<Wgo>(entity);
    const Ref<WgoPart> part = view ? view->MainWgoPart() : nullptr;
    return part ? part->GetComponent<FightingAgent>() : nullptr;
}

bool FallsWhenDestroyed(std::string_view group) { return group == GROUP_TREES || group == GROUP_BUSHES; }

// Collectable bushes shake like bushes but are absent from FallsWhenDestroyed, so on death they
// take the plain effect and not the fall.
bool ShakesWhenHit(std::string_view group) {
    return group == GROUP_TREES || group == GROUP_BUSHES || group == GROUP_COLLECTABLE_BUSHES;
}

// Depth first, children in order: the first child on the build area layer ends the search with its box.
Ref<BoxCollider> FindBuildAreaBox(const Ref<Transform>& parent) {
    for (const Ref<Transform>& child : parent->Children()) {
        if (child->GetSceneObject()->Layer() == MireConsts::Layers::BUILD_AREA)
            return child->GetComponent<BoxCollider>();
        // A null from one subtree sends the loop on to the next sibling; null from the whole
        // search leaves the caller with its default position and size.
        if (const Ref<BoxCollider> found = FindBuildAreaBox(child)) return found;
    }
    return nullptr;
}

// Also runs as the callback of the chop animation, so it checks the record and the definition
// itself; SpawnFirstHitEffect is called straight from PlayHPTickAnimation, which has already found
// both.
void SpawnActionTickEffect(const Wgo& view) {
    const Ref<WgoData> data = view.Data();
    const Ref<WGODef> definition = data ? data->Definition() : nullptr;
    if (!definition || definition->worldFxOnHpActionTick.empty()) return;
    WorldFX::Spawn(view.GetTransform()->Position(), definition->worldFxOnHpActionTick, {},
                   definition->worldFxOnHpActionSize);
}

void SpawnFirstHitEffect(const Wgo& view, bool isFirstHit) {
    const Ref<WGODef> definition = view.Data()->Definition();
    if (!isFirstHit || definition->worldFxOnHpFirstHit.empty()) return;
    WorldFX::Spawn(view.GetBubblePointPos(), definition->worldFxOnHpFirstHit, {},
                   definition->worldFxOnHpFirstHitActionSize);
}

void PlayChopAnimation(Wgo& view) {
    const Ref<WgoPart> mainPart = view.MainWgoPart();
    const Ref<Object3D> model = mainPart ? mainPart->GetObject3D() : nullptr;
    if (!model) return;
    // The lambda captures a pointer to the view, since the parameter itself ends with this call.
    // Each live mesh gets its own callback, so a model of two meshes asks for the tick effect
    // twice.
    Wgo* self = &view;
    for (const Weak<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh) mesh->PlayAnimationChop({self, [self] { SpawnActionTickEffect(*self); }});
    }
}

using CombatKind = WgoCombatState::CombatKind;

// Refreshes the cached kind in place when the id differs from the one it was worked out for. The
// side and the kind are tested separately: an id with "zmb" and "allie" gives a Zombie on the
// Player side, while one with "npc" and "zmb" gives a Soldier on the WildZombie side, because
// "npc" is tested first.
const CombatKind& CurrentCombatKind(CombatKind& combatKind, const std::string& id) {
    if (id == combatKind.id) return combatKind;
    combatKind.id = id;
    combatKind.team = Contains(id, "zmb") && !Contains(id, "allie") ? Wgo::TeamType::WildZombie : Wgo::TeamType::Player;
    if (Contains(id, "npc")) {
        combatKind.entityType = Wgo::EntityType::Soldier;
    } else if (Contains(id, "zmb")) {
        combatKind.entityType = Wgo::EntityType::Zombie;
    } else {
        combatKind.entityType = Wgo::EntityType::None;
    }
    return combatKind;
}
}  // namespace

// The combat entity

SGuid Wgo::CombatEntityUID() const { return data->UniqueId(); }

Vector3 Wgo::CombatEntityPosition() const { return data->Position(); }

Ref<HPComponent> Wgo::CombatEntityHpComponent() const { return data->HpComponent(); }

// The cache is reached through combatState, so this const query may still refresh it.
// GetEntityType shares the same entry, and whichever is asked first after a change of id does the
// work for both.
Wgo::TeamType Wgo::GetTeamType() const { return CurrentCombatKind(combatState->combatKind, data->id).team; }

Wgo::EntityType Wgo::GetEntityType() const { return CurrentCombatKind(combatState->combatKind, data->id).entityType; }

Ref<AttackComponent> Wgo::FindAttackComponent() {
    // Bound by reference so that the assignment below fills the cache. A failed search leaves it
    // empty, so the next call searches the children again, as it does once the component found
    // earlier is gone.
    Weak<AttackComponent>& attackComponent = combatState->attackComponent;
    if (!attackComponent) attackComponent = GetSceneObject()->GetComponentInChildren<AttackComponent>();
    return attackComponent;
}

int Wgo::ArmorValue() {
    const Ref<AttackComponent> attack = FindAttackComponent();
    return attack ? attack->Armor() : 0;
}

int Wgo::CombatEntityQuality() {
    const Ref<WGODef> definition = data->Definition();
    // Without a definition the quality counts as 0 and only the record's "excitement" is left. The
    // expression's result is made whole before the sum, so excitement never affects how it is
    // converted.
    const float quality = definition ? definition->quality->EvaluateFloat(data) : 0;
    return Math::ToInt(quality) + data->GetGameResInt("excitement");
}

bool Wgo::HasAnyDockPoint() const {
    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    return mainRecord && mainRecord->DockPointsCount() > 0;
}

// Measures to the nearest dock point meant for the given side, or to the object's own position
// when there is no main part record, no matching point, or another team is passed.
float Wgo::GetCombatEntityDistance(Vector3 from, TeamType teamType) const {
    Vector3 target = data->Position();
    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    if (mainRecord && (teamType == TeamType::WildZombie || teamType == TeamType::Player)) {
        const auto filter =
            teamType == TeamType::WildZombie ? WgoPartData::Filter::OnlyZombie : WgoPartData::Filter::OnlyNotZombie;
        Vector3 pointPosition;
        // Availability::All takes in occupied points too, so the distance does not jump as others
        // dock; only the docking itself asks for free ones.
        if (mainRecord->GetNearestDockPoint(data, from, pointPosition, WgoPartData::Availability::All, filter))
            target = pointPosition;
    }
    return Vector3::Distance(from, target);
}

float Wgo::GetCombatEntityGameRes(std::string_view resId) const { return data ? data->GetGameRes(resId) : 0; }

// The one that came gets the nearest free dock point that its walk can end at: given one whose path stops short, it
// would stand there for ever, neither docked nor free to go elsewhere.
void Wgo::OnOtherCombatTargetReachedToMe(Ref<ICombatEntity> other) {
    const Ref<WgoPartData> mainRecord = data->MainWgoPartData();
    if (!mainRecord) return;
    WgoPartData::DockPointCheck reachable;
    // The test is set only for an arrival that has an agent to ask; for others it stays empty and
    // the choice rests on distance and occupancy.
    if (const Ref<FightingAgent> walker = FightingAgentOf(other)) {
        reachable = [walker](const Ref<DockPointData>& point, Vector3 parentPosition) {
            return walker->CanStandAt(point->GetPosFrom(parentPosition), AgentAI::DOCKING_DISTANCE);
        };
    }
    const Ref<DockPointData> point =
        mainRecord->GetNearestDockPoint(data, other->CombatEntityPosition(), WgoPartData::Availability::OnlyNotOccupied,
                                        WgoPartData::Filter::All, reachable);
    // Leaves before anything is released, so an arrival that finds no point here keeps the one it
    // may hold elsewhere.
    if (!point) return;

    if (const Ref<Wgo> otherView = As<Wgo>(other)) {
        const Ref<WgoData> otherRecord = otherView->Data();
        // An arrival already docked at this object keeps its point; going on would occupy a second
        // one under the same id.
        if (otherRecord->takenDockPointsParentSGuid == data->UniqueId()) return;
        // The old point is freed before the new parent is noted, because the record remembers a
        // single parent and the earlier object could no longer be found through it. That object
        // may have left the world data, hence the null checks; the note is cleared in either case.
        if (!otherRecord->takenDockPointsParentSGuid.IsEmpty()) {
            const Ref<WgoData> previous = MainGame::GetWorldData()->GetWgoData(otherRecord->takenDockPointsParentSGuid);
            if (previous && previous->MainWgoPartData())
                previous->MainWgoPartData()->TryFreeDockPoint(previous->UniqueId(), otherRecord->UniqueId());
            otherRecord->takenDockPointsParentSGuid = SGuid();
        }
        otherRecord->takenDockPointsParentSGuid = data->UniqueId();
    }
    point->Occupy(other->CombatEntityUID());
}

void Wgo::OnOtherCombatTargetHitMe(AttackContext context) {
    const Ref<FightingAgent> agent = mainWgoPart ? mainWgoPart->GetComponent<FightingAgent>() : nullptr;
    if (!agent) return;
    const Ref<AttackComponent> attack = agent->GetAttackComponent();
    const Ref<FighterDef> fighter = agent->GetFighterDef();  // none when the agent's set-up failed
    // The death expressions belong to a wild zombie that was hit, as the team is read from this
    // view's own agent and not from the attacker. Health below 1 counts as dead, so 0.5 runs them
    // and 1 does not. The return damage that follows does not depend on this test.
    if (fighter && attack && attack->GetTeamType() == TeamType::WildZombie && data->HpComponent()->Hp() < 1) {
        for (const Ref<MireExpression>& expression : fighter->expressionsOnCombatDeath)
            expression->EvaluateWithAttackerAttacksMe(context.attacker);
    }
    agent->ProvideReturnDamageLogic(context);
}

// Does two separate things: a push when the duration is long enough, and a block pose when the hit
// did no damage. A fully blocked hit with duration 0 therefore still shows the block.
void Wgo::ApplyKnockback(const AttackContext& context, float duration) {
    const Ref<FightingAgent> agent = mainWgoPart ? mainWgoPart->GetComponent<FightingAgent>() : nullptr;
    if (!agent) return;
    if (duration > KNOCKBACK_TOLERANCE) {
        Log::Message("Apply knockback to {0}, direction: {1:F4}, duration: {2}", data->UniqueId(), context.direction,
                     duration);
        agent->DoKnockback(context.direction, duration);
    }

    const Ref<AnimationComponentBase> animation = mainWgoPart->AnimationComponent();
    // A block already on show is left to play on instead of being started again.
    if (!animation || context.Damage() != 0 || animation->GetState() == AnimationState::AttackBlock) return;
    // An idle agent takes the trigger directly. One that is walking gets the pose through its
    // go-to command, and under any other command there is no block reaction.
    if (!agent->IsExecutingCommand()) {
        animation->SetTrigger("doBlock");
    } else if (const Ref<MobCommandGoTo> goTo = As<MobCommandGoTo>(agent->CurrentCommand())) {
        goTo->SetCustomAnimationState(AnimationState::AttackBlock);
    }
}

// Hit feedback

void Wgo::HandleToolTickApply(bool isFirstHit) { PlayHPTickAnimation(isFirstHit); }

void Wgo::PlayHPTickAnimation(bool isFirstHit) {
    const Ref<WGODef> definition = data->Definition();
    if (!definition) return;
    if (!definition->sfxOnActionTick.empty()) MireAudio::PlayAtGameObject(definition->sfxOnActionTick, GetTransform());

    const std::string group = GroupOf(definition);
    // Stones spawn the tick effect here, while trees and bushes leave it to the chop animation's
    // callback, so without a model they show none. Objects of other groups only play the sound.
    if (group == GROUP_STONES) {
        SpawnFirstHitEffect(*this, isFirstHit);
        SpawnActionTickEffect(*this);
    } else if (ShakesWhenHit(group)) {
        SpawnFirstHitEffect(*this, isFirstHit);
        PlayChopAnimation(*this);
    }
}

// Destruction

// A tree's fall and the effect of a death, after which the view goes.
class WgoDestruction {
public:
    // Holds nothing but the reference to the view. The instance made in PlayDestroyAnimation is a
    // temporary, so callbacks must capture the Wgo pointer and build a new instance; capturing
    // this would leave them with a dangling pointer.
    explicit WgoDestruction(Wgo& view) : view(view) {}

    void PlayTreeDestroyAnimation();
    void HandleDestructionCompleted();
    void HandleTimedDestroyEffectFinished();
    void HandleDestroyEffectFinished();

private:
    Wgo& view;
};

void Wgo::HandleOccuredDeath() { PlayDestroyAnimation(); }

void Wgo::PlayDestroyAnimation() {
    const Ref<WGODef> definition = data->Definition();
    if (!definition) return;
    if (!definition->sfxOnDie.empty()) MireAudio::PlayAtGameObject(definition->sfxOnDie, GetTransform());

    // Objects that do not fall spawn their effect without a callback, and no death moment is set
    // for them here.
    if (!FallsWhenDestroyed(GroupOf(definition))) {
        if (definition->worldFxOnDie.empty()) return;
        Vector3 position;
        Vector3 size;
        GetFxOnDieParams(position, size);
        WorldFX::Spawn(position, definition->worldFxOnDie, {}, size);
        return;
    }
    WgoDestruction(*this).PlayTreeDestroyAnimation();
}

void WgoDestruction::PlayTreeDestroyAnimation() {
    const Ref<Object3D> model = view.mainWgoPart ? view.mainWgoPart->GetObject3D() : nullptr;
    if (!model) return;  // the record's death logic runs at once
    Wgo* self = &view;

    // The record is told of the custom death moment before the meshes start, as the completion
    // handlers later ask HasCustomDeathMoment before they trigger it.
    view.data->SetCustomDeathMoment();
    // Cleared before the first mesh starts; a flag left over from an earlier fall would make every
    // completion return at once.
    view.combatState->destructionCompleted = false;
    for (const Weak<Object3DMesh>& mesh : model->Object3DMeshes()) {
        if (mesh)
            mesh->PlayAnimationDestruction({self, [self] { WgoDestruction(*self).HandleDestructionCompleted(); }});
    }
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    const float delay = resources && resources->fxSettings ? resources->fxSettings->treeDestroyGndSpriteDisableTime : 0;
    view.mainWgoPart->DisableGroundSpritesAfter(delay);
    view.isPlayingDestroyAnim = true;
}

void WgoDestruction::HandleDestructionCompleted() {
    const Ref<WgoData>& data = view.data;
    // Each mesh reports its own completion: with three meshes the first call finds false and goes
    // on, the other two find true and return. The exchange comes first in the test, so the flag is
    // set even when the record is gone.
    if (std::exchange(view.combatState->destructionCompleted, true) || !data) return;
    const Ref<WGODef> definition = data->Definition();
    if (definition->worldFxOnDie.empty()) {
        // The flag is lowered before the trigger, so whatever the trigger runs sees the fall as
        // over.
        view.isPlayingDestroyAnim = false;
        if (data->HasCustomDeathMoment()) data->TriggerCustomDeathMoment();
        return;
    }

    Vector3 position;
    Vector3 size;
    view.GetFxOnDieParams(position, size);
    Wgo* self = &view;
    // With a custom death time the record goes to the save's custom death system, and the effect's
    // end only lets the view go. Without one, the effect's end triggers the death moment itself.
    if (definition->customDeathTime > 0) {
        view.hasCustomDestroyMoment = true;
        WorldFX::Spawn(position, definition->worldFxOnDie,
                       {self, [self] { WgoDestruction(*self).HandleTimedDestroyEffectFinished(); }}, size);
        MainGame::Instance()->GetGameSave()->wgoCustomDeathSystemData->AddCustomDeath(data);
        return;
    }
    WorldFX::Spawn(position, definition->worldFxOnDie,
                   {self, [self] { WgoDestruction(*self).HandleDestroyEffectFinished(); }}, size);
}

void WgoDestruction::HandleTimedDestroyEffectFinished() {
    view.hasCustomDestroyMoment = false;
    view.isPlayingDestroyAnim = false;
    view.DespawnAfterDataWasRemoved();
}

void WgoDestruction::HandleDestroyEffectFinished() {
    view.isPlayingDestroyAnim = false;
    // The record is checked again because it may have gone, or lost its death moment, while the
    // effect played.
    if (view.data && view.data->HasCustomDeathMoment()) view.data->TriggerCustomDeathMoment();
}

// Both outputs get their defaults first, so each early return leaves usable values: the view's
// position with the definition's size, or with ONE when there is no definition.
void Wgo::GetFxOnDieParams(Vector3& position, Vector3& size) const {
    const Ref<WGODef> definition = data->Definition();
    position = GetTransform()->Position();
    size = definition ? definition->fxOnDieSize : Vector3::ONE;
    if (!definition || !definition->getFxOnDieSizeFromBuildCollider || !mainWgoPart) return;

    const Ref<WgoPartState> state = mainWgoPart->CurrentWgoPartState();
    Ref<Transform> root = mainWgoPart->GetTransform();
    // A state with its own object is searched through the look made for it; otherwise the search
    // starts at the part itself.
    if (state && state->gameObject) {
        const Ref<SceneObject> look = mainWgoPart->LookOf(*state);
        if (!look) return;  // a look that was never made holds no box
        root = look->GetTransform();
    }
    const Ref<BoxCollider> box = FindBuildAreaBox(root);
    if (!box) return;
    // The centre is local to the collider and has to be turned into a world position. The height
    // is fixed at 1, so a box of 3 by 2 by 4 gives a size of 3, 1, 4.
    position = box->GetTransform()->TransformPoint(box->Center());
    size = {box->Size().x, 1, box->Size().z};
}

}  // namespace hollowmere
