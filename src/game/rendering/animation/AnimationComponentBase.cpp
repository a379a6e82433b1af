/*
 * Drives a character's animator and what hangs on it: state, direction, layer weights, the items
 * carried overhead and the sounds of steps, tools and fights. Animator access goes through
 * ResolveAnimator, and without an animator the setters quietly do nothing. Init leads to the
 * virtual InitInternal, where a derived class adds its skin. The handlers of the bow and zombie
 * idle sounds and the id of a delayed step are kept in members, so that OnDisable can end them
 * before it resets the pose.
 */
#include "game/rendering/animation/AnimationComponentBase.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/foundation/MathUtilities.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/player/PlayerController.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/player/work/ToolAnimationSMB.h"
#include "game/player/work/ToolComponent.h"
#include "game/rendering/SteppedRotationPreset.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/rendering/sprites/DonkeySteppedRotationPreset.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

// The layers that only the armour looks raise.
constexpr int ARMOR_LAYERS[] = {7, 8, 9, 10, 18};

// Finds the first behaviour on the collider that implements the surface interface, or null. The
// pointer owns nothing: it is valid as long as that behaviour lives.
const IOrderedSurface* OrderedSurfaceOf(const Ref<Collider>& collider) {
    for (const Ref<Behaviour>& behaviour : collider->GetComponents<Behaviour>()) {
        if (const auto* surface = dynamic_cast<const IOrderedSurface*>(behaviour.Get())) return surface;
    }
    return nullptr;
}

void SetSortingOrderBelow(const Ref<DropViewAtomMesh>& view, int order) {
    // Inactive children are included, so a renderer that is hidden now has the right order when it
    // is shown later.
    for (const Ref<Renderer>& renderer : view->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->sortingOrder = order;
    }
}

// SetDirection writes to the animator only when this holds: it exists, is enabled and its object
// is active in the hierarchy. SetState and SetTrigger do not ask.
bool IsPlaying(const Ref<Animator>& animator) {
    return animator && animator->IsEnabled() && animator->GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace

REFLECT_ENUM_RANGE(AnimationState, 0, 800);
REFLECT_ENUM(AnimationComponentBase::SteppedRotationPresetType);

REFLECT(AnimationComponentBase, Behaviour) {
    FIELD(steppedRotationPresetType);
    FIELD(animator);
    FIELD(dropView);
    FIELD(dropViewParent);
    FIELD(hasBlockAnimation);
    FIELD(animatorResetClip);
    FIELD(resetAnimatorOnDisable);
    FIELD(keepAnimatorParametersOnDisable);
    FIELD(useTalkingAnimation);
    FIELD(useAdditionalStepSound);
    FIELD(additionalStepSoundId);
    METHOD(PlaySound);
    METHOD(PlaySoundIfVoiceOverNotEnabled);
    METHOD(PlayToolUseSound);
    METHOD(OnFishingStart);
    METHOD(OnFishingCast);
    METHOD(OnSpearAttack);
    METHOD(OnBowAimStart);
    METHOD(OnBowAimShot);
    METHOD(CancelBowAimLoop);
    METHOD(OnAllyDeathAnimationStart);
    METHOD(OnZombieAttack);
    METHOD(StartZombieIdleSound);
    METHOD(StopZombieIdleSound);
    METHOD(OnPlantingAnimation);
    METHOD(OnAnimationStepCompleted);
    METHOD(OnUseToolAnimation);
    METHOD(OnDeathAnimationFinished);
}

Ref<Animator> AnimationComponentBase::ResolveAnimator() const {
    // The lookup is tried once. After a miss, an Animator added to the object later is not found.
    // An animator assigned through the field needs no lookup.
    if (!animator && !animatorLookupAttempted) {
        animatorLookupAttempted = true;
        animator = GetComponent<Animator>();
    }
    // Passed on at each access, so a changed flag reaches the animator the next time anything here
    // uses it.
    if (animator) animator->SetKeepStateOnDisable(keepAnimatorParametersOnDisable);
    return animator;
}

Ref<Animator> AnimationComponentBase::GetAnimator() { return ResolveAnimator(); }

void AnimationComponentBase::Init(std::string visualId) {
    // A preset already held wins, and visualId is then ignored. If nothing can be loaded,
    // InitInternal is not run.
    if (!skinPreset) skinPreset = SkinPresetHM2::LoadAsset(visualId);
    if (!skinPreset) {
        Log::Error(Format("Failed to load skin preset: {}", visualId));
        return;
    }
    InitInternal(skinPreset);
}

void AnimationComponentBase::Init(const Ref<SkinPresetHM2>& preset) { InitInternal(preset); }

void AnimationComponentBase::InitWithSkinOrApplySkin(std::string visualId) { Init(std::move(visualId)); }

void AnimationComponentBase::InitWithSkinOrApplyCurrentSkin(std::string visualId) { Init(std::move(visualId)); }

// The preset is unused at this level; AnimationComponent overrides this to put it on and then
// calls back here. The overhead view starts hidden because nothing is carried yet.
void AnimationComponentBase::InitInternal(const Ref<SkinPresetHM2>&) {
    ResolveAnimator();
    animationEventReceiver = GetComponent<AnimationEventReceiver>();
    if (const Ref<DropViewAtomMesh> view = dropView) view->GetSceneObject()->SetActive(false);
}

void AnimationComponentBase::ResetForPool() {
    // The listeners belong to the previous use of the pooled object and must not hear the tool
    // loops of the next one.
    OnToolLoopStarted.Clear();
    OnToolLoopFinished.Clear();
    SetState(AnimationState::Idle);
}

void AnimationComponentBase::SetState(AnimationState state) {
    // The state is remembered even without an animator. GetState falls back on this copy, and the
    // zombie idle sound reads it to decide whether to repeat.
    animationState = state;
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetInteger(ANIM_STATE_ID, static_cast<int>(state));
}

AnimationState AnimationComponentBase::GetState() const {
    const Ref<Animator> playing = ResolveAnimator();
    // The animator's parameter outranks the remembered state, so a value written to it from
    // elsewhere is what callers see.
    return playing ? static_cast<AnimationState>(playing->GetInteger(ANIM_STATE_ID)) : animationState;
}

void AnimationComponentBase::SetTrigger(std::string_view name) {
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetTrigger(name);
}

void AnimationComponentBase::SetWalkAnimationSpeedMultiplier(float speed) {
    // A walking speed of 1.5 plays the animation at its normal rate; a speed of 3 gives 2, twice
    // as fast.
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetFloat(WALK_SPEED, speed / 1.5f);
}

Ref<SteppedRotationPreset> AnimationComponentBase::GetSteppedRotationPreset() const {
    if (steppedRotationPresetType == SteppedRotationPresetType::Donkey) return DonkeySteppedRotationPreset::Instance();
    return BasicNpcSteppedRotationPreset::Instance();
}

void AnimationComponentBase::SetDirection(Direction direction) {
    const Ref<Animator> playing = ResolveAnimator();
    if (!IsPlaying(playing)) return;
    playing->SetFloat(MOVEMENT_ANIM_DIRECTION_ID, GetSteppedRotationPreset()->GetSteppedDirection(direction));
}

float AnimationComponentBase::SetDirection(Vector2 direction) {
    const float angle = GetSteppedRotationPreset()->ComputeAngle(direction);
    const Ref<Animator> playing = ResolveAnimator();
    // A 0 is also returned when the animator is not playing; nothing has been written in that
    // case.
    if (!IsPlaying(playing)) return 0;
    playing->SetFloat(MOVEMENT_ANIM_DIRECTION_ID, angle);
    return angle;
}

// Reads the angle back from the animator, even from a disabled one. With no animator the result is
// the vector for angle 0.
Vector2 AnimationComponentBase::GetDirection() const {
    const Ref<Animator> playing = ResolveAnimator();
    const float angle = playing ? playing->GetFloat(MOVEMENT_ANIM_DIRECTION_ID) : 0;
    return MathUtilities::AngleToVector2(angle);
}

void AnimationComponentBase::SetLayerWeight(int layerIndex, float weight) {
    const Ref<Animator> playing = ResolveAnimator();
    // Indexes outside the controller are ignored, so callers may name layers that a smaller
    // controller lacks. With 8 layers, 0 to 7 are accepted and 18 does nothing.
    if (playing && layerIndex >= 0 && layerIndex < playing->LayerCount()) playing->SetLayerWeight(layerIndex, weight);
}

float AnimationComponentBase::GetLayerWeight(int layerIndex) const {
    const Ref<Animator> playing = ResolveAnimator();
    if (!playing || layerIndex < 0 || layerIndex >= playing->LayerCount()) return 0;
    return playing->GetLayerWeight(layerIndex);
}

void AnimationComponentBase::ResetArmorLayers() {
    for (const int layer : ARMOR_LAYERS) SetLayerWeight(layer, 0);
    // An update of zero seconds makes the animator apply the new weights now without moving the
    // animation forward.
    if (const Ref<Animator> playing = ResolveAnimator()) playing->Update(0);
}

Ref<SoundHandler> AnimationComponentBase::Play(std::string_view id, bool checkDelay) {
    return MireAudio::PlayAtGameObject(id, GetTransform(), SpatialType::sound3D, checkDelay);
}

// A null or empty item leaves the view as it is; RemoveOverheadItem is the call that clears it.
void AnimationComponentBase::SetOverheadItem(const Ref<Item>& item) { ShowItemOn(dropView.Get(), item); }

void AnimationComponentBase::SetOverheadItems(const List<Ref<Item>>& items) {
    if (items.IsEmpty()) {
        RemoveOverheadItem();
        return;
    }
    // The main view shows the first item, so a stack needs one extra view fewer than it has items.
    // For 3 items, levels 1 and 2 use extras 0 and 1, lie one and two offsets from the main view,
    // and get sorting orders 1 and 2 over its 0.
    EnsureExtraOverheadViews(items.Count() - 1);
    const Ref<DropViewAtomMesh> main = dropView.Get();
    if (!main) return;
    ShowItemOn(main, items[0]);
    SetSortingOrderBelow(main, 0);
    for (int level = 1; level < items.Count(); ++level) {
        const Ref<DropViewAtomMesh> view = extraOverheadDropViews[level - 1].Get();
        if (!view) continue;
        const Ref<Transform> transform = view->GetTransform();
        transform->SetLocalPosition(MireConsts::OVERHEAD_STACK_OFFSET * static_cast<float>(level));
        transform->SetLocalRotation(Quaternion::IDENTITY);
        transform->SetLocalScale(Vector3::ONE);
        ShowItemOn(view, items[level]);
        SetSortingOrderBelow(view, level);
    }
    // Extras left from a taller stack are hidden, not destroyed. Going from 3 items to 2, the loop
    // starts at index 1 and hides the second extra, while extra 0 stays in use.
    for (int index = items.Count() - 1; index < extraOverheadDropViews.Count(); ++index) {
        if (const Ref<DropViewAtomMesh> surplus = extraOverheadDropViews[index]) {
            surplus->Deactivate();
            surplus->GetSceneObject()->SetActive(false);
        }
    }
}

void AnimationComponentBase::RemoveOverheadItem() {
    // The main view is just deactivated, while the extras also have their scene objects switched
    // off.
    if (const Ref<DropViewAtomMesh> main = dropView) main->Deactivate();
    for (const Weak<DropViewAtomMesh>& extra : extraOverheadDropViews) {
        if (!extra) continue;
        extra->Deactivate();
        extra->GetSceneObject()->SetActive(false);
    }
}

// Each copy starts from an inactive source, so that it starts empty; the copies are kept for the next stack.
void AnimationComponentBase::EnsureExtraOverheadViews(int count) {
    const Ref<DropViewAtomMesh> main = dropView.Get();
    if (!main) return;
    // Adds only what is lacking: with one extra kept and two wanted, a single copy is made.
    while (extraOverheadDropViews.Count() < count) {
        // After the first copy, extra 0 is the source. The copies become children of the main
        // view, so copying the main view again would bring the earlier copies along.
        const Ref<DropViewAtomMesh> source = extraOverheadDropViews.IsEmpty() ? main : extraOverheadDropViews[0].Get();
        source->GetSceneObject()->SetActive(false);
        const Ref<SceneObject> copy = Instantiate(source->GetSceneObject(), main->GetTransform()->Parent());
        copy->SetName(Format("{0}_stack_{1}", main->GetSceneObject()->Name(), extraOverheadDropViews.Count()));
        // The copy is made beside the main view and then moved under it, so that the stack follows
        // the main view. SetOverheadItems places it later.
        copy->GetTransform()->SetParent(main->GetTransform(), Keep::Local);
        copy->GetTransform()->SetLocalRotation(Quaternion::IDENTITY);
        copy->GetTransform()->SetLocalScale(Vector3::ONE);
        copy->SetActive(false);
        extraOverheadDropViews.Add(copy->GetComponent<DropViewAtomMesh>());
    }
}

// A zombie carried overhead shows its pose; any other item its icon.
void AnimationComponentBase::ShowItemOn(const Ref<DropViewAtomMesh>& view, const Ref<Item>& item) {
    if (!view || !item || item->IsEmpty()) return;
    view->isOverhead = true;
    const Ref<ItemDef> definition = item->Definition();
    if (definition && definition->isLinkedToWgo) {
        // Any link of this chain may be absent: the game, the save, the zombie data, the zombie,
        // its preset or its head. The item then falls through to its icon.
        const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
        const Ref<ZombieSystemData> zombies = save ? save->zombieSystemData : nullptr;
        const Ref<ZombieWgoData> zombie = zombies ? zombies->GetZombie(item->UniqueId()) : nullptr;
        const Ref<SkinPresetHM2> preset =
            zombie ? ZombieSkinHelper::GetPresetForWgoData(zombie, "zombie_worker") : nullptr;
        if (preset && preset->head) {
            // The head id is padded to four digits, so 7 becomes "0007".
            view->ActivateZombie(Format("{:D4}", preset->head->id), preset->head->palette);
            return;
        }
    }
    if (definition) view->Activate(definition->iconId);
    view->SetInteractionState(false);
}

void AnimationComponentBase::SetDropViewEnabled(bool enabled) {
    if (const Ref<SceneObject> parent = dropViewParent) parent->SetActive(enabled);
}

Vector3 AnimationComponentBase::OverheadItemWorldPosition() const {
    // Without an overhead view the character's own position stands in, so callers always get a
    // usable point.
    const Ref<DropViewAtomMesh> main = dropView.Get();
    return main ? main->GetTransform()->Position() : GetTransform()->Position();
}

void AnimationComponentBase::PlaySound(std::string id) { Play(id); }

void AnimationComponentBase::PlaySoundIfVoiceOverNotEnabled(std::string id) {
    if (!VoiceOverSettings::IsEnabled()) Play(id);
}

// The object being worked on: the one a zombie worker is attached to, or else the player's target.
Ref<WgoData> AnimationComponentBase::WorkingWgoData() const {
    const Ref<Wgo> view = GetComponentInParent<Wgo>();
    // A parent object with data settles the question alone. If it is not a zombie the answer is
    // null, and the player's target is not consulted.
    if (view && view->HasData()) {
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(view->Data());
        return zombie ? zombie->AttachedWgoData() : nullptr;
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerWorkComponent> work = player ? player->GetPlayerWorkComponent() : nullptr;
    const Ref<Wgo> target = work ? work->GetWgo() : nullptr;
    return target ? target->Data() : nullptr;
}

// An object with a sound of its own for each action tick makes no tool sound.
void AnimationComponentBase::PlayToolUseSound(ItemType toolType) {
    const Ref<WgoData> working = WorkingWgoData();
    const Ref<WGODef> definition = working ? working->Definition() : nullptr;
    // When no worked object or definition is found, the tool sound still plays. Tool types without
    // a case below are silent.
    if (definition && !definition->sfxOnActionTick.empty()) return;
    switch (toolType) {
        case ItemType::Axe: Play("tool_axe"); break;
        case ItemType::Shovel: Play("tool_shovel"); break;
        case ItemType::Pickaxe: Play("tool_pickaxe"); break;
        case ItemType::Hammer: Play("tool_hammer"); break;
        default: break;
    }
}

void AnimationComponentBase::OnFishingStart() { Play("fishing_start"); }

void AnimationComponentBase::OnFishingCast() { Play("fishing_cast_swoosh"); }

void AnimationComponentBase::OnSpearAttack() {
    Play("spear_attack");
    SpearAttackFired();
}

void AnimationComponentBase::Cancel(Ref<SoundHandler>& handler) {
    if (!handler) return;
    // The callback is removed before the stop, so that ending the sound cannot start its
    // follow-up, such as the bow loop or the next groan.
    handler->SetOnSoundPlayed({});
    handler->Stop();
    handler = nullptr;
}

// The aim's start is followed by its loop, unless the shot or a cancel comes first.
void AnimationComponentBase::OnBowAimStart() {
    // Ends the sound of an earlier aim first, since one member holds whichever bow sound is
    // current.
    CancelBowAimLoop();
    bowSoundHandler = Play("bow_aim_start");
    if (!bowSoundHandler) return;
    bowSoundHandler->SetOnSoundPlayed({this, [this] {
                                           CancelBowAimLoop();
                                           bowSoundHandler = Play("bow_aim_loop");
                                       }});
}

void AnimationComponentBase::OnBowAimShot() {
    CancelBowAimLoop();
    // The shot takes the same slot as the aim, so a new aim or OnDisable cuts it off too.
    bowSoundHandler = Play("bow_aim_shot");
}

void AnimationComponentBase::CancelBowAimLoop() { Cancel(bowSoundHandler); }

void AnimationComponentBase::OnAllyDeathAnimationStart() {
    const Ref<FightingAgent> agent = GetComponentInParent<FightingAgent>();
    const Ref<FighterDef> fighter = agent ? agent->GetFighterDef() : nullptr;
    if (!fighter) return;
    // Mercenaries match by prefix, so an id with a suffix after it counts as well. The zombie ally
    // must match exactly, and other fighters die without a sound here.
    if (fighter->id.starts_with("npc_town_barracks_mercenary")) {
        Play("ally_death_human");
    } else if (fighter->id == "zmb_wild_mob_allie") {
        Play("ally_death_zombie");
    }
}

void AnimationComponentBase::OnZombieAttack() { Play("zombie_attack"); }

// The groan repeats back to back while the zombie idles or walks.
void AnimationComponentBase::StartZombieIdleSound() {
    // A groan still active is left to finish, so repeated calls do not stack sounds.
    if (idleSoundHandler && idleSoundHandler->IsActive()) return;
    if (idleSoundHandler) idleSoundHandler->Stop();
    idleSoundHandler = Play("zombie_idle", false);
    if (!idleSoundHandler) return;
    idleSoundHandler->SetOnSoundPlayed({this, [this] {
                                            // This tests the state last passed to SetState, not
                                            // the animator's parameter. Any state other than Idle
                                            // or Walk ends the chain when the current groan is
                                            // over.
                                            const bool idles = animationState == AnimationState::Idle ||
                                                               animationState == AnimationState::Walk;
                                            if (idles) {
                                                StartZombieIdleSound();
                                            } else {
                                                StopZombieIdleSound();
                                            }
                                        }});
}

void AnimationComponentBase::StopZombieIdleSound() { Cancel(idleSoundHandler); }

SurfaceType AnimationComponentBase::GetSurfaceType() const {
    // The ray starts slightly above the feet, so that ground level with them lies ahead of its
    // origin.
    const Vector3 origin = GetTransform()->Position() + Vector3::UP * 0.016666669f;
    const Vector3 gravity = Physics::Gravity();
    // Without gravity there is no direction to normalise, so the ray gets a zero vector instead of
    // a division by zero.
    const Vector3 down = gravity.Magnitude() > 0.00001f ? gravity.Normalized() : Vector3::ZERO;
    const List<RaycastHit> hits =
        Physics::RaycastAll(origin, down, RAYCAST_DISTANCE, QueryFilter(SURFACE_LAYER_MASK, Triggers::Collide, 8));
    SurfaceType found = SurfaceType::None;
    int bestDepth = std::numeric_limits<int>::max();
    for (const RaycastHit& hit : hits) {
        const IOrderedSurface* surface = OrderedSurfaceOf(hit.collider);
        // The surface with the lowest depth wins, and among equals the first one met. Depths 3, 1
        // and 1 give the second hit. Colliders without a surface are passed over, and if none has
        // one the result is None.
        if (!surface || surface->Depth() >= bestDepth) continue;
        bestDepth = surface->Depth();
        found = surface->GetSurfaceType();
    }
    return found;
}

void AnimationComponentBase::OnAnimationStepCompleted() {
    const SurfaceType surface = GetSurfaceType();
    if (surface != SurfaceType::None) {
        // The sound id is looked up again only when the surface changes. Steps on the same ground
        // reuse it, even if it is empty, which means that this surface has no step sound.
        if (surface != currentSurfaceType) {
            currentSurfaceType = surface;
            const Ref<SurfaceStepSoundSettings> settings = SurfaceStepSoundSettings::Instance();
            stepSoundId = settings ? settings->GetStepSoundIdForSurfaceType(surface) : "";
        }
        if (!stepSoundId.empty()) {
            const Ref<SurfaceStepSoundSettings> settings = SurfaceStepSoundSettings::Instance();
            // delayChance is a percentage: at 25 about one step in four is delayed, and at 0 none
            // is, since no draw lies below 0.
            if (settings && Random::Range(0.0f, 100.0f) < static_cast<float>(settings->delayChance)) {
                const float delay = Random::Range(settings->minDelayTime, settings->maxDelayTime);
                // The delayed step plays the additional sound itself when the timer fires, hence
                // the return. An immediate step passes false and falls through to the call at the
                // end, so either way it is requested once.
                soundTimerId = MireTimer::AddTimer(delay, {this, [this] { PlayStepSound(true); }});
                return;
            }
            PlayStepSound(false);
        }
    }
    PlayAdditionalStepSound();
}

void AnimationComponentBase::PlayStepSound(bool withAdditional) {
    // The timer has fired or was never started, so the id is cleared and OnDisable does not try to
    // stop it.
    soundTimerId = -1;
    Play(stepSoundId);
    if (withAdditional) PlayAdditionalStepSound();
}

void AnimationComponentBase::PlayAdditionalStepSound() {
    if (useAdditionalStepSound && !additionalStepSoundId.empty()) Play(additionalStepSoundId);
}

void AnimationComponentBase::OnDisable() {
    // Sounds and the pending step end on every disable. The state and pose are reset only when
    // resetAnimatorOnDisable asks for it; otherwise they stay for the next enable.
    CancelBowAimLoop();
    StopZombieIdleSound();
    if (soundTimerId >= 0) MireTimer::Stop(soundTimerId);
    soundTimerId = -1;
    if (!resetAnimatorOnDisable) return;
    if (animator) SetState(AnimationState::Idle);
    TryPlayResetClip();
}

void AnimationComponentBase::OnDestroy() { SkinPresetHM2::ReleaseAsset(skinPreset); }

Ref<AnimationEventReceiver> AnimationComponentBase::GetAnimationEventReceiver() const {
    return animationEventReceiver.Get();
}

void AnimationComponentBase::OnUseToolAnimation(const Ref<ToolComponent>& toolComponent) {
    // An animation event that arrives after the tool action has ended makes no sound.
    if (!toolComponent || !toolComponent->IsActionActive()) return;
    const Ref<Item> tool = toolComponent->ToolInUse();
    const Ref<ItemDef> definition = tool ? tool->Definition() : nullptr;
    if (definition) PlayToolUseSound(definition->type);
}

// An override controller may replace the reset clip; the answer is kept for the controller and clip it was made for.
Ref<AnimationClip> AnimationComponentBase::ResolveResetClip() {
    if (!animatorResetClip) return {};
    const Ref<Animator> playing = ResolveAnimator();
    const Ref<AnimatorController> controller = playing ? playing->Controller() : nullptr;
    // The kept answer counts only while both the controller and the base clip are the same;
    // changing either one leads to a new search.
    if (cachedResolvedResetClip && cachedResolvedAgainstController.Get() == controller &&
        cachedResolvedAgainstBaseClip == animatorResetClip)
        return cachedResolvedResetClip;
    Ref<AnimationClip> resolved = animatorResetClip;
    if (const Ref<AnimatorOverrideController> overrides = As<AnimatorOverrideController>(controller)) {
        for (const AnimatorOverrideController::Override& pair : overrides->Overrides()) {
            // An override without a replacement does not count, so the base clip stays. If the
            // controller maps the reset clip to another, that one is returned.
            if (pair.source == animatorResetClip && pair.replacement) {
                resolved = pair.replacement;
                break;
            }
        }
    }
    cachedResolvedResetClip = resolved;
    cachedResolvedAgainstController = controller;
    cachedResolvedAgainstBaseClip = animatorResetClip;
    return resolved;
}

void AnimationComponentBase::TryPlayResetClip() {
    const Ref<AnimationClip> clip = ResolveResetClip();
    const Ref<Animator> playing = ResolveAnimator();
    if (!clip) {
        if (playing) playing->WriteDefaultValues();
        return;
    }
    // The clip is sampled on this component's own object, at time 0. When the animator sits on a
    // different object, its default values are written instead. With no animator at all, the clip
    // is still sampled here.
    if (playing && playing->GetSceneObject() != GetSceneObject()) {
        playing->WriteDefaultValues();
    } else {
        clip->Sample(GetSceneObject(), 0);
    }
}

// Passes the tool type from the animator's state behaviour on to the listeners; machineBehaviour
// must not be null.
void AnimationComponentBase::HandleLoopStarted(const Ref<ToolAnimationSMB>& machineBehaviour) {
    OnToolLoopStarted(machineBehaviour->itemType);
}

void AnimationComponentBase::HandleLoopFinished(const Ref<ToolAnimationSMB>& machineBehaviour) {
    OnToolLoopFinished(machineBehaviour->itemType);
}

}  // namespace hollowmere
