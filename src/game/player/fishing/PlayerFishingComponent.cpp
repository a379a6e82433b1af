/*
 * Carries the player through a fishing session and moves the bob and rope on screen.
 * StartActivity() takes control away and collects the view, settings and pond that the other
 * methods rely on; EndActivity() gives control back. In between, OnAfterFrame() steps the
 * mini-game and then either follows the fish or, with no attempt active, throws the bob. The throw
 * ends at bobStartPos, and the same point is the origin from which the bob is shifted while the
 * fish is played.
 */
#include "game/player/fishing/PlayerFishingComponent.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/ReservoirView.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/fishing/FishingSettings.h"
#include "game/rendering/effects/FXContainer.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(PlayerFishingComponent, Behaviour) {
    FIELD(fishingCatchFx);
    FIELD(fishingCatchFxVertOffset);
    FIELD(blinkSpeed);
    FIELD(bobMovementDuration);
    FIELD(bobDivingAmount);
    FIELD(bobMovementCurve);
    FIELD(bobDivingCurve);
    FIELD(biteAnimationCurve);
    FIELD(biteAnimationDuration);
    FIELD(biteDiveAmount);
    FIELD(bitePauseAfterDive);
    FIELD(bitePauseAfterReturn);
    FIELD(ropeBlinkTensionAmount);
    FIELD(ropeDefaultEmission);
    FIELD(ropeEmissionByTension);
}

namespace {

constexpr float SPLASH_AT = 0.2f;         // of the throw
constexpr float ROPE_COLOR_SHARE = 0.8f;  // of the gradient that a steady rope reaches

}  // namespace

Ref<FishingContainer> PlayerFishingComponent::GetFishingContainer() const {
    const Ref<PlayerView> view = playerView;
    return view ? view->GetFishingContainer() : nullptr;
}

// Looks at the pond's main part first, then at the settings, and gives null when neither is there.
// The pointer refers to data owned by the view or the settings, so use it at once and don't store
// it.
const ReservoirConfig* PlayerFishingComponent::GetReservoirConfig() const {
    const Ref<Wgo> pond = reservoir;
    const Ref<WgoPart> mainPart = pond ? pond->MainWgoPart() : nullptr;
    if (const Ref<ReservoirView> view = mainPart ? mainPart->GetComponent<ReservoirView>() : nullptr)
        return &view->Config();
    return fishingSettings ? &fishingSettings->defaultReservoirConfig : nullptr;
}

void PlayerFishingComponent::StartActivity(Ref<Wgo> wgo) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player) player->SetControlTakenType(TakenControlType::ByFishing, false);
    // Has to be set before SetPlayerState() below, which reaches the animation through it and does
    // nothing without a view.
    playerView = player ? player->View() : nullptr;
    fishingSettings = FishingSettings::Instance();
    reservoir = wgo;
    const Ref<DockPoint> spot = wgo ? wgo->TryGetDockPointForWorker(false, GetTransform()->Position()) : nullptr;
    const Ref<PlayerView> view = playerView;
    if (spot && view && view->GetPlayerAnimation()) view->GetPlayerAnimation()->SetDirection(spot->GetDirection());
    SetPlayerState(AnimationState::FishingStart);
    isStarted = true;
}

void PlayerFishingComponent::RunMiniGame(Ref<FishingDef> fishingDef, Ref<WgoData> wgoData, Ref<ItemDef> fishingRodDef) {
    StartRoutine(Attempt(std::move(fishingDef), std::move(wgoData), std::move(fishingRodDef)));
}

void PlayerFishingComponent::StopActivity(bool forceStop, Callback<> onFinish) {
    if (forceStop) {
        // Cancelling leaves the mini-game's listener untold, so the catch started below is not
        // joined by one that a finished attempt would lead to. onFinish is handed to this catch,
        // and EndActivity() does not wait for it.
        if (miniGame) miniGame->CancelGame();
        StartRoutine(Catch(false, std::move(onFinish)));
    } else if (IsMiniGameActive()) {
        // The finished attempt leads to the catch, after which the keeper may cast again.
        miniGame->FinishGame();
        // Leaving here skips EndActivity(), so control stays taken and the window stays open.
        return;
    } else if (miniGame) {
        miniGame->CancelGame();
    }
    EndActivity();
}

void PlayerFishingComponent::EndActivity() {
    // Stops the per-frame work, while the next line arms the throw for the following session.
    isStarted = false;
    needToMoveToStart = true;
    if (const Ref<UIFishingWindow> window = MireUI::GetWindow<UIFishingWindow>()) window->Close();
    SetContainerShown(false);
    if (const Ref<PlayerController> player = MainGame::GetPlayerController())
        player->SetControlTakenType(TakenControlType::ByFishing, true);
    SetPlayerState(AnimationState::Idle);
}

void PlayerFishingComponent::OnAfterFrame() {
    if (!isStarted) return;
    const float deltaTime = Time::DeltaTime();
    // The update comes before the test below because it may end the attempt or change its stage.
    // It also means that the bob is placed with this frame's progress and wobble.
    if (miniGame) miniGame->UpdateGame();
    if (IsMiniGameActive()) {
        if (miniGame->CurrentStage() == FishingMiniGame::Stage::PlayingWithFish) FollowTheFish(deltaTime);
        return;
    }
    const Ref<FishingContainer> container = GetFishingContainer();
    if (container && container->GetSceneObject()->IsActiveInHierarchy() && needToMoveToStart) ThrowBob(deltaTime);
}

void PlayerFishingComponent::FollowTheFish(float deltaTime) {
    const Ref<FishingContainer> container = GetFishingContainer();
    const ReservoirConfig* config = GetReservoirConfig();
    if (container && container->Bob() && config) {
        // Progress of 50 with a range of 0.7 brings the bob 0.35 units against the facing, towards
        // the player. Negative progress pushes it outwards: -50 moves it 0.35 the other way. The
        // clamp holds the shift within the range.
        const float pull = Math::Clamp(miniGame->progress / 100, -1.0f, 1.0f) * config->progressRange;
        const float facing = PlayerFacingX();
        const Vector3 drift = miniGame->IdleDriftAxis() * miniGame->IdleDriftOffset();
        container->Bob()->SetPosition(bobStartPos + Vector3{-facing * pull, 0, 0} + drift);
    }
    if (!container) return;
    // The default emission is a floor. With the default linear curve a tension of 20 gives 0.2 and
    // is raised to 0.3, while 60 gives 0.6 and is used as it is.
    container->SetRopeEmission(Math::Max(ropeDefaultEmission, ropeEmissionByTension.Evaluate(miniGame->tension / 100)));
    UpdateRopeColor(miniGame->tension, deltaTime);
}

// Near breaking the rope flashes through its colours; below that it warms with the tension.
void PlayerFishingComponent::UpdateRopeColor(float tension, float deltaTime) {
    const Ref<FishingContainer> container = GetFishingContainer();
    if (!container || !fishingSettings) return;
    if (tension >= ropeBlinkTensionAmount) {
        // Entering the flashing range restarts the sweep, so it does not begin at whatever colour
        // the last one stopped on.
        if (!isBlinking) blinkTimer = 0;
        isBlinking = true;
        blinkTimer += deltaTime * blinkSpeed;
        // Keeps the fraction, so the sweep wraps round to the start of the gradient. At a speed of
        // 10 a frame of 0.02 s adds 0.2, and 0.9 goes on to 1.1 and then 0.1.
        blinkTimer -= Math::Floor(blinkTimer);
        container->SetRopeColor(fishingSettings->ropeGradient.Evaluate(blinkTimer));
        return;
    }
    isBlinking = false;
    // A tension of 50 reads the gradient at 0.5 * 0.8 = 0.4.
    container->SetRopeColor(fishingSettings->ropeGradient.Evaluate(Math::Clamp01(tension / 100) * ROPE_COLOR_SHARE));
}

// Relies on the caller having checked the container. Without a tip or a bob the progress stands
// still, and the throw waits.
void PlayerFishingComponent::ThrowBob(float deltaTime) {
    const Ref<FishingContainer> container = GetFishingContainer();
    const Ref<Transform> tip = container->CastStartPoint();
    const Ref<Transform> bob = container->Bob();
    if (!tip || !bob) return;
    // bobMovementDuration has to be above zero. At 0.1 s a frame of 0.02 s advances the throw by
    // 0.2; the clamp below makes a long last frame land on the end of the curves.
    moveProgress += deltaTime / bobMovementDuration;
    const float t = Math::Clamp01(moveProgress);
    const float movement = bobMovementCurve.Evaluate(t);
    // Read anew each frame, so the path still starts at the tip when the rod moves during the
    // throw.
    const Vector3 from = tip->Position();
    bob->SetPosition(from + (bobStartPos - from) * Math::Clamp01(movement) +
                     Vector3::UP * (bobDivingCurve.Evaluate(t) * bobDivingAmount));
    // The threshold is compared with the eased movement, not with the time, and the flag limits
    // the splash to one per throw.
    if (!hasActivatedAtPeak && movement >= SPLASH_AT) SplashAtBob(bob);
    // Tested after the bob has been placed, so the final step still puts it at the end of its path
    // before the state is cleared for another throw.
    if (moveProgress >= 1) {
        needToMoveToStart = false;
        moveProgress = 0;
        hasActivatedAtPeak = false;
    }
}

void PlayerFishingComponent::SplashAtBob(const Ref<Transform>& bob) {
    // Set before the lookups, so a missing effects listener does not make the throw try again
    // every frame.
    hasActivatedAtPeak = true;
    const Ref<PlayerView> view = playerView;
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    const Ref<FXContainerEventListener> effects =
        animation ? animation->GetComponentInChildren<FXContainerEventListener>() : nullptr;
    if (!effects) return;
    const Vector3 at = bob->Position();
    // The effect is moved before it is played. It takes the bob's x and z, but its height comes
    // from bobStartPos, because the bob itself is still on its way at this moment.
    if (const Ref<Transform> fx = fishingCatchFx)
        fx->SetPosition({at.x, bobStartPos.y + fishingCatchFxVertOffset, at.z});
    effects->PlayFx("fishing_catch");
    MireAudio::PlayAtGameObject("fishing_blop", GetTransform());
}

Vector3 PlayerFishingComponent::GetBobStartPos() const {
    const float facing = PlayerFacingX();
    // Just the side counts, not how far the direction leans: a facing of -0.7 gives -1, and so
    // 1.75 units to the left with the default configuration. A player who faces neither side gets
    // no horizontal offset.
    const float side = Math::Abs(facing) <= 0.00001f ? 0.0f : Math::Sign(facing);
    const ReservoirConfig fallback;
    // With neither pond nor settings the struct's own defaults apply. fallback is a local of its
    // own because the reference has to stay valid until the return.
    const ReservoirConfig& config = GetReservoirConfig() ? *GetReservoirConfig() : fallback;
    return GetTransform()->Position() + Vector3{side * config.fishSpawnHorOffset, -config.fishSpawnVertOffset, 0};
}

// Without player data this is 0, which leaves the bob without any shift from progress in
// FollowTheFish().
float PlayerFishingComponent::PlayerFacingX() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetDirection().x : 0.0f;
}

void PlayerFishingComponent::SetContainerShown(bool shown) {
    if (const Ref<FishingContainer> container = GetFishingContainer()) container->GetSceneObject()->SetActive(shown);
}

void PlayerFishingComponent::SetPlayerState(AnimationState state) {
    const Ref<PlayerView> view = playerView;
    if (view && view->GetPlayerAnimation()) view->GetPlayerAnimation()->SetState(state);
}

}  // namespace hollowmere
