/*
 * Runs a fishing attempt as routines, from the cast through the bite to the catch. Attempt waits
 * for needToMoveToStart to drop, then starts a mini game whose stage callback launches either the
 * dip of the bob or the catch. Catch puts the bob back at the cast point, waits out the catch
 * animation and raises needToMoveToStart again, so the next attempt waits in its turn.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIFishingWindow.h"

namespace hollowmere {

namespace {

constexpr std::string_view CATCH_STATE = "FishingCatch";

Ref<UIFishingWindow> FishingWindow() { return MireUI::GetWindow<UIFishingWindow>(); }

// A null container, or one without an animation component, turns this into a no-op, so callers can
// pass GetFishingContainer() unchecked.
void TriggerContainer(const Ref<FishingContainer>& container, std::string_view trigger) {
    const Ref<AnimationComponent> animation = container ? container->GetAnimationComponent() : nullptr;
    if (animation) animation->SetTrigger(trigger);
}

}  // namespace

Routine PlayerFishingComponent::Attempt(Ref<FishingDef> fishingDef, Ref<WgoData> wgoData, Ref<ItemDef> fishingRodDef) {
    if (const Ref<UIFishingWindow> window = FishingWindow()) window->SetWindowVisible(false);
    // Kept for Catch, which takes the height of its effect from this position.
    bobStartPos = GetBobStartPos();
    SetPlayerState(AnimationState::FishingCast);
    // The idle state and the mini game must not begin before needToMoveToStart is false, which is
    // polled once a frame; if it is false already, the routine goes on without a pause.
    TriggerContainer(GetFishingContainer(), "fishCast");
    while (needToMoveToStart) co_await NextFrame();
    MireAudio::PlayAtGameObject("fishing_bite_success", GetTransform());
    TriggerContainer(GetFishingContainer(), "fishStart");
    SetPlayerState(AnimationState::FishingIdle);
    miniGame = New<FishingMiniGame>();
    miniGame->StartNewGame(fishingDef, wgoData, fishingRodDef, {this, &PlayerFishingComponent::OnMiniGameStageChanged});
    if (const Ref<UIFishingWindow> window = FishingWindow()) window->SetWindowVisible(true);
}

// Stages other than Biting and Finish are ignored. Both reactions run as routines of their own, so
// the mini game is not held up by the animation.
void PlayerFishingComponent::OnMiniGameStageChanged(FishingMiniGame::Stage stage) {
    if (stage == FishingMiniGame::Stage::Biting) {
        StartRoutine(BiteDip());
    } else if (stage == FishingMiniGame::Stage::Finish) {
        SetContainerShown(false);
        if (const Ref<FishingContainer> container = GetFishingContainer()) {
            container->ResetColor();
            container->SetRopeEmission(ropeDefaultEmission);
        }
        // The empty callback is allowed because Catch tests onFinish before calling it.
        StartRoutine(Catch(true, {}));
    }
}

// The bob dips once under the bite and comes back up.
Routine PlayerFishingComponent::BiteDip() {
    const Ref<FishingContainer> container = GetFishingContainer();
    const Ref<Transform> bob = container ? container->Bob() : nullptr;
    // Also keeps the division by the duration below from meeting zero.
    if (!bob || biteAnimationDuration <= 0) co_return;
    const Vector3 rest = bob->Position();
    for (float elapsed = 0; elapsed < biteAnimationDuration; elapsed += Time::DeltaTime()) {
        // The offset is added to the resting position and not to the last one, so frames do not
        // accumulate. With a duration of 0.5 and 0.25 elapsed the curve is read at 0.5; a value of
        // -1 and an amount of 0.2 put the bob 0.2 below rest.
        bob->SetPosition(rest +
                         Vector3::UP * (biteAnimationCurve.Evaluate(elapsed / biteAnimationDuration) * biteDiveAmount));
        co_await NextFrame();
    }
    // The loop ends without sampling the curve at 1, so the exact position is restored here.
    bob->SetPosition(rest);
    co_await Seconds(bitePauseAfterReturn);
}

Routine PlayerFishingComponent::Catch(bool withChoicePanel, Callback<> onFinish) {
    const Ref<FishingContainer> container = GetFishingContainer();
    if (container && container->Bob()) {
        // Read before the bob is moved back, since the effect belongs where the bob was. A bob at
        // (3, 0.4, 7), a start height of 1 and an offset of 0.2 give (3, 1.2, 7).
        const Vector3 at = container->Bob()->Position();
        if (const Ref<Transform> fx = fishingCatchFx)
            fx->SetPosition({at.x, bobStartPos.y + fishingCatchFxVertOffset, at.z});
        if (container->CastStartPoint()) container->Bob()->SetPosition(container->CastStartPoint()->Position());
    }
    if (withChoicePanel) {
        if (const Ref<UIFishingWindow> window = FishingWindow()) window->SetWindowVisible(false);
    }
    const Ref<PlayerView> view = playerView;
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr;
    if (animator) {
        // The state is requested again each frame until the animator reports it; reading the time
        // earlier would measure the previous clip.
        while (!animator->GetCurrentStateInfo().IsName(CATCH_STATE)) {
            SetPlayerState(AnimationState::FishingCatch);
            co_await NextFrame();
        }
        // The clamp makes a time past the end count as finished: 0.985 still waits, while 0.995
        // and 1.3 end the loop.
        while (Math::Abs(Math::Clamp01(animator->GetCurrentStateInfo().normalizedTime) - 1) > 0.01f)
            co_await NextFrame();
    }
    needToMoveToStart = true;
    if (withChoicePanel) {
        if (const Ref<UIFishingWindow> window = FishingWindow()) {
            window->DisplayChoicePanel();
            window->SetWindowVisible(true);
        }
    } else {
        if (const Ref<PlayerController> player = MainGame::GetPlayerController())
            player->SetControlTakenType(TakenControlType::ByFishing, true);
        if (const Ref<UIFishingWindow> window = FishingWindow()) window->Close();
        SetPlayerState(AnimationState::Idle);
    }
    co_await NextFrame();
    if (onFinish) onFinish();
}

}  // namespace hollowmere
