/*
 * Shows the player in the scene: it drives the animation, the wisp's place, the item in hand, the
 * sermon effects and the bubble over the head, and keeps the figure on whole pixels. `Init` sets
 * up the animation once, while `PrepareForGame` and `UnPrepareFromGame` frame the time in play and
 * subscribe to the fights. What the bubble holds is built afresh on request from the player's
 * record, the fight state and the stored hint, so a change in any of them just asks for a new
 * display.
 */
#include "game/player/PlayerView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/text/WorldText.h"
#include "game/audio/Microphone.h"
#include "game/audio/MireAudio.h"
#include "game/building/BuildController.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VisualConsts.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/HPComponent.h"
#include "game/foundation/Direction.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/movement/MovementAdjustComponentBase.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/WispController.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/work/ToolComponent.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/town/SermonResultData.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidgetData.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {
namespace {

constexpr std::string_view IN_HAND_ITEM_TEMPLATE = "main/in_hand_item";

}  // namespace

REFLECT(PlayerView, Behaviour) {
    FIELD(bubblePoint);
    FIELD(larryInPocketBubblePoint);
    FIELD(interactionItemPoint);
    FIELD(banner);
    FIELD(playerWisp);
    FIELD(wispTargetRightDirection);
    FIELD(wispTargetLeftDirection);
    FIELD(wispTargetUpDirection);
    FIELD(wispTargetDownDirection);
    FIELD(fishingContainer);
    FIELD(sermonContainer);
    FIELD(cylinderShadowcaster);
    FIELD(customizationCharacter);
    FIELD(movementAdjustComponent);
    FIELD(nameLabel);
    FIELD(controllingWispView);
    FIELD(pixelSizeForPosRounding);
    METHOD(SendWorkActionAnimationEvent);
    METHOD(SendPlantingActionAnimationEvent);
    METHOD(SetSermonContainerActive);
}

void PlayerView::Init() {
    // `ShowAsOtherPlayer` calls this as well, so it may come more than once; a second run would
    // subscribe the handlers twice.
    if (isInitialized) return;
    isInitialized = true;
    playerAnimation = GetComponentInChildren<PlayerAnimation>(Inactive::Include);
    if (!playerAnimation) {
        // Without the animation the rest is skipped too, including the camera subscription and the
        // platform elements.
        Log::Error("Player Animation Component doesn't found");
        return;
    }
    playerAnimation->Init(PlayerSkinHelper::CurrentPreset());
    OnWorkActionAnimationEvent.Add(playerAnimation.Get(), &AnimationComponentBase::OnUseToolAnimation);
    OnPlantingAnimationEvent.Add(playerAnimation.Get(), &AnimationComponentBase::OnPlantingAnimation);
    if (cylinderShadowcaster) cylinderShadowCasterScale = cylinderShadowcaster->LocalScale();
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> worldCamera = cameras ? cameras->GetMainCamera() : nullptr;
    // Applied once by hand, because the event below tells just of later changes. Without a camera
    // the native mode is assumed.
    HandleRenderModeChanged(worldCamera ? worldCamera->GetRenderType() : RenderMode::Native);
    MainCamera::OnRenderModeChanged.Add(this, &PlayerView::HandleRenderModeChanged);
    InitPlatformDependentElements();
    if (const Ref<Microphone> microphone = Microphone::Registered()) microphone->SetTarget(GetTransform());
}

// The small render target draws art pixels two screen pixels apart.
void PlayerView::HandleRenderModeChanged(RenderMode mode) {
    pixelSizeForPosRounding = mode == RenderMode::Lightweight ? 2 : 1;
}

void PlayerView::InitPlatformDependentElements() {
    for (const Ref<MirePlatformDependentElement>& element :
         GetComponentsInChildren<MirePlatformDependentElement>(Inactive::Include)) {
        // Elements that report `InitOnCreation` are left out, so they are not set up here a second
        // time.
        if (!element->InitOnCreation()) element->Init();
    }
}

// With the flag set, just `customizationCharacter` changes and the figure in the world keeps its
// look.
void PlayerView::SetPlayerPreset(const Ref<SkinPresetHM2>& preset, bool onlyCustomizationCharacter) {
    if (!onlyCustomizationCharacter && playerAnimation) playerAnimation->ChangeSkinPreset(preset);
    if (customizationCharacter) customizationCharacter->ChangeSkinPreset(preset);
}

void PlayerView::ApplyPlayerColors(const Ref<Texture>& palette, const List<CustomizablePartType>& partTypes,
                                   bool onlyCustomizationCharacter) {
    if (!onlyCustomizationCharacter && playerAnimation) playerAnimation->ApplyPlayerColors(palette, partTypes, {});
    if (customizationCharacter)
        customizationCharacter->ApplyPlayerColors(palette, partTypes, customizationCharacter->SkinPreset());
}

// `UnPrepareFromGame` takes back both the movement setup and the subscription, so the two calls
// belong in pairs.
void PlayerView::PrepareForGame(const Ref<PlayerData>&) {
    if (movementAdjustComponent) movementAdjustComponent->Init(MainGame::GetPlayerController());
    if (const Ref<FightingGameController> fights = FightingGameController::Registered())
        fights->OnFightStateChanged.Add(this, &PlayerView::HandleFightStateChanged);
    // A fight may already be running by now, and no event would report it.
    RefreshFightBubbleWidgets();
}

void PlayerView::UnPrepareFromGame() {
    if (movementAdjustComponent) movementAdjustComponent->DeInit();
    if (const Ref<FightingGameController> fights = FightingGameController::Registered())
        fights->OnFightStateChanged.Remove(this, &PlayerView::HandleFightStateChanged);
    if (playerAnimation) playerAnimation->TryPlayResetClip();
}

void PlayerView::HandleFightStateChanged(FightState) { RefreshFightBubbleWidgets(); }

// What stands between the camera and the player fades, unless the build mode shows the whole yard.
void PlayerView::OnFrame() {
    // Comes before the build mode check, so the hint is kept up to date in that mode as well.
    RefreshPutDownHint();
    const Ref<BuildController> builder = BuildController::Registered();
    if (builder && builder->IsBuildModeActive()) return;
    Object3DTransparencyOccluder& occluder = Object3DTransparencyOccluder::Shared();
    const Vector3 feet = GetTransform()->Position();
    occluder.BeginFrame();
    // The capsule reaches from the feet to 1.4 units above them, and has to be added between
    // `BeginFrame` and `EndFrame`.
    occluder.AddOccludersFromCapsule(feet, feet + Vector3::UP * 1.4f, 0.24f, 10);
    occluder.EndFrame();
}

void PlayerView::OnDestroy() {
    if (playerAnimation) {
        OnWorkActionAnimationEvent.Remove(playerAnimation.Get(), &AnimationComponentBase::OnUseToolAnimation);
        OnPlantingAnimationEvent.Remove(playerAnimation.Get(), &AnimationComponentBase::OnPlantingAnimation);
    }
    MainCamera::OnRenderModeChanged.Remove(this, &PlayerView::HandleRenderModeChanged);
    // The occluder is shared and outlives this view, so it must not keep what was gathered for it.
    Object3DTransparencyOccluder::Shared().Clear();
}

// Rounds after the frame's movement is done, so that what gets drawn lies on the pixel grid.
void PlayerView::OnAfterFrame() { GetTransform()->SetPosition(RoundedPosition()); }

// Sprites stay crisp only on whole pixels of the screen.
Vector3 PlayerView::RoundedPosition() const {
    // Starts from the parent's exact position. Rounding the view's own, already rounded position
    // again could swallow movements smaller than half a grid step.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Vector3 position = parent ? parent->Position() : GetTransform()->Position();
    return VisualConsts::GetRoundedPosXYZ(position, VisualConsts::GRAPHICAL_PIXEL_SIZE * pixelSizeForPosRounding);
}

void PlayerView::ShowAsOtherPlayer(std::string name, Color tint) {
    // Makes sure the animation is there, as its part renderers are tinted below; the name is shown
    // even without it.
    Init();
    if (const Ref<WorldText> label = nameLabel) {
        label->SetText(std::move(name));
        label->SetColor(tint);
        label->GetSceneObject()->SetActive(true);
    }
    const Ref<PlayerAnimation> animation = playerAnimation;
    if (!animation) return;
    for (const Ref<SpriteRenderer>& renderer : animation->PartRenderers()) {
        if (renderer) renderer->color = tint;
    }
}

std::string PlayerView::ShownPlayerName() const {
    const Ref<WorldText> label = nameLabel;
    // A label that exists but is hidden counts as no name.
    return label && label->GetSceneObject()->IsActiveInHierarchy() ? label->Text() : std::string();
}

// Under a parent this lasts until `OnAfterFrame`, which places the view from the parent's position
// again.
void PlayerView::UpdatePosition(Vector3 position) { GetTransform()->SetPosition(position); }

void PlayerView::UpdateAnimationDirection(Vector2 direction) {
    if (!playerAnimation) return;
    // The angle comes back from the animation, so the wisp turns with the direction that is really
    // shown.
    cachedDirectionAngle = playerAnimation->SetDirection(direction);
    UpdateWispDirection(cachedDirectionAngle);
}

Vector2 PlayerView::GetAnimationDirection() const {
    return playerAnimation ? playerAnimation->GetDirection() : Vector2::ZERO;
}

void PlayerView::UpdateWispDirection(float signedAngle) {
    if (!controllingWispView || !playerWisp) return;
    Ref<Transform> anchor;
    switch (DirectionExtensions::ConvertFromSignedAngle(signedAngle)) {
        case Direction::Right: anchor = wispTargetRightDirection; break;
        case Direction::Up: anchor = wispTargetUpDirection; break;
        case Direction::Left: anchor = wispTargetLeftDirection; break;
        // Down also serves any direction not named above, so an anchor is always chosen.
        default: anchor = wispTargetDownDirection; break;
    }
    playerWisp->SetTargetTransform(anchor);
}

// The seed or fertilizer in hand shows over the player with the count left; the carried-item view of the animation
// makes room for it.
void PlayerView::SetInteractingItem(const Ref<Item>& item, int totalCount) {
    // Clears the old icon first, so that a new item replaces it instead of lying on top, and a
    // null item just clears it.
    RemoveInteractingItemIcon();
    if (!item || !interactionItemPoint) return;
    const Ref<SceneObject> shown =
        Instantiate(Assets::Load<SceneObject>(IN_HAND_ITEM_TEMPLATE), interactionItemPoint.Get());
    shown->SetName("InteractingItem");
    const Ref<Transform> view = shown->GetTransform();
    view->Find("Icon")->GetComponent<SpriteRenderer>()->sprite = Sprite::Find(item->Definition()->iconId);
    // A single item shows no number: a count of 1 leaves the text empty, a count of 5 shows "5".
    view->Find("Count")->GetComponent<SpriteText>()->SetText(totalCount > 1 ? Format("{}", totalCount) : "");
    interactingItem = shown;
    if (playerAnimation) playerAnimation->DisableDropView();
}

void PlayerView::RemoveInteractingItem() {
    // Gives the carried-item view back its place, which `SetInteractingItem` had taken.
    if (playerAnimation) playerAnimation->EnableDropView();
    RemoveInteractingItemIcon();
}

void PlayerView::RemoveInteractingItemIcon() {
    if (interactingItem) Destroy(interactingItem.Get());
    // Emptied along with the destroyed object, so that a second call finds nothing to destroy.
    interactingItem = {};
}

void PlayerView::UpdateHpBarState(const Ref<HPComponent>&) { RefreshFightBubbleWidgets(); }

void PlayerView::UpdateStaminaBarState() { RefreshFightBubbleWidgets(); }

void PlayerView::RefreshFightBubbleWidgets() {
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance()) bubbles->Display(this);
}

// Uses the id of the player's record, or an empty one while there is no record.
SGuid PlayerView::BubbleDrawableUniqueId() const {
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    return record ? record->GetGuid() : SGuid();
}

List<Ref<MireWidgetDataBase>> PlayerView::BubbleDrawableWidgets() {
    List<Ref<MireWidgetDataBase>> widgets;
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    const bool inFight = fights && fights->CurrentFightState() != FightState::Disabled;
    // Out of a fight the health bar shows just while health is missing; in a fight it shows even
    // when full, with the stamina bar beside it. Without an `hpComponent` neither is shown.
    if (record && record->hpComponent && (inFight || !record->hpComponent->HasFullHp())) {
        widgets.Add(New<HpBarPlayerWidgetData>(record->hpComponent, -1.0f, -1.0f));
        if (inFight) widgets.Add(New<StaminaBarPlayerWidgetData>());
    }
    // Does not depend on the bars, so with full health and no fight the hint can stand alone.
    if (!shownPutDownHint.empty())
        widgets.Add(
            New<UIInteractionHintWidgetData>(New<UIInteractionHintRowWidgetData>(InteractionInfo(shownPutDownHint))));
    return widgets;
}

Ref<PlayerController> PlayerView::OwnPlayerController() const {
    if (!MainGame::Instance()) return {};
    Ref<PlayerController> player = MainGame::GetPlayerController();
    // The view of another player is not the one the local controller holds, so it gets no
    // controller here, and with that no hint and no raised bubble.
    if (!player || player->View().Get() != this) return {};
    return player;
}

// An empty string means no hint: the view is not the local player's, the controls are off, or the
// key would not put anything down.
std::string PlayerView::PutDownHint() const {
    const Ref<PlayerController> player = OwnPlayerController();
    if (!player || !player->IsControlsEnabledForInteractionHints()) return {};
    const Ref<PlayerInputHandler> input = player->GetPlayerInputHandler();
    if (!input || !input->PutsDownCarriedAtTheKey()) return {};
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    const Ref<Item> carried = player->GetPlayerData()->OverheadItem();
    // The zombie data names the load when it exists; otherwise the item's id is looked up in the
    // localization.
    const std::string name = zombies ? zombies->ShownNameOf(carried) : MireLocBase::L(carried->id);
    const std::string action =
        ControllerIconLibrary::GetIconId(GameKey::Interaction, {}, true) + MireLocBase::L("hint_put_down");
    return MireLocBase::L("hint_names_its_object", action, name);
}

void PlayerView::RefreshPutDownHint() {
    std::string hint = PutDownHint();
    // Runs with `OnFrame`, so the bubble is rebuilt just when the text differs.
    if (hint == shownPutDownHint) return;
    // Stored before the refresh, because `BubbleDrawableWidgets` reads this field.
    shownPutDownHint = std::move(hint);
    RefreshFightBubbleWidgets();
}

// Over what he carries on his shoulders, so that his hint never hides the load it names.
Vector3 PlayerView::BubbleDrawablePosition() const {
    constexpr float LOAD_HEIGHT = 0.5f;
    const Vector3 head = bubblePoint ? bubblePoint->Position() : GetTransform()->Position();
    const Ref<PlayerController> player = OwnPlayerController();
    const bool carries = player && player->IsOverheadActive();
    // Two loads raise the bubble by 1 unit; with none it stays at the head.
    const int loads = carries ? player->GetPlayerData()->OverheadCount() : 0;
    return head + Vector3::UP * (LOAD_HEIGHT * static_cast<float>(loads));
}

void PlayerView::SetSermonContainerActive(bool active) {
    if (sermonContainer) sermonContainer->GetSceneObject()->SetActive(active);
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    // The sound follows the sermon's result and not `active`; no record or no current sermon
    // counts as a failure.
    const bool succeeded = record && record->currentSermon && record->currentSermon->success;
    MireAudio::Play(succeeded ? "sermon_success" : "sermon_fail");
}

void PlayerView::SetSermonIcon(const Ref<Sprite>& sprite) {
    if (!sermonContainer) return;
    // Inactive children are included, so the icon can be set before the container is switched on.
    for (const Ref<SpriteRenderer>& renderer :
         sermonContainer->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        renderer->sprite = sprite;
}

void PlayerView::FinishSermon(bool success, Callback<> onFinished) {
    const Ref<Animator> sermonAnimator =
        sermonContainer ? sermonContainer->GetComponentInChildren<Animator>(Inactive::Include) : nullptr;
    if (!sermonAnimator) {
        Log::Warning("[PlayerView.FinishSermon]: sermonAnimator is null");
        // `onFinished` is called at the end of the routine below, so it is not called on this
        // path.
        return;
    }
    sermonAnimator->SetTrigger(success ? "success" : "fail");
    StartRoutine(HideSermonWhenPlayed(sermonAnimator, std::move(onFinished)));
}

Routine PlayerView::HideSermonWhenPlayed(Ref<Animator> sermonAnimator, Callback<> onFinished) {
    // The trigger takes effect when the animator next updates; without this wait the state before
    // it might already read as played to its end.
    co_await NextFrame();
    // A normalized time of 1 means the state has played through once.
    co_await Until([&sermonAnimator] { return sermonAnimator->GetCurrentStateInfo(0).normalizedTime >= 1; });
    // Tested again, because the container may have gone during the wait.
    if (sermonContainer) sermonContainer->GetSceneObject()->SetActive(false);
    if (onFinished) onFinished();
}

void PlayerView::SendWorkActionAnimationEvent() {
    const Ref<ToolComponent> tool = MainGame::GetPlayerController()->GetToolComponent();
    // The listeners are told first, even with no tool in hand, and then the tool itself acts.
    OnWorkActionAnimationEvent(tool);
    if (tool) tool->OnUseToolActionAnimationEvent();
}

void PlayerView::SendPlantingActionAnimationEvent() { OnPlantingAnimationEvent(); }

// The field holds a transform, so the component is looked up on each call; null means that the
// container or its component is absent.
Ref<FishingContainer> PlayerView::GetFishingContainer() const {
    const Ref<Transform> container = fishingContainer;
    return container ? container->GetComponent<FishingContainer>() : nullptr;
}

}  // namespace hollowmere
