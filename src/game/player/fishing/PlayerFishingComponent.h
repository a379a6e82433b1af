#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"
#include "game/player/fishing/FishingMiniGame.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class FishingContainer;
class FishingDef;
class FishingSettings;
class ItemDef;
class PlayerView;
class Wgo;
class WgoData;
struct ReservoirConfig;

// The player's fishing at a pond, driven by the fishing window: the cast and the throw of the bob, one mini-game
// per attempt, the bob and rope while the fish is played, and the catch. Control stays taken from the start of the
// activity to its end.
class PlayerFishingComponent : public Behaviour {
public:
    void StartActivity(Ref<Wgo> wgo);
    // The window has chosen the fish and taken the bait.
    void RunMiniGame(Ref<FishingDef> fishingDef, Ref<WgoData> wgoData, Ref<ItemDef> fishingRodDef);
    // Without force, an attempt in play is only finished and the fishing goes on; otherwise the fishing ends.
    void StopActivity(bool forceStop, Callback<> onFinish = {});
    bool IsMiniGameActive() const { return miniGame && miniGame->IsActive(); }

    Ref<FishingMiniGame> MiniGame() const { return miniGame; }
    Ref<FishingContainer> GetFishingContainer() const;
    // The pond's own, or the settings' default.
    const ReservoirConfig* GetReservoirConfig() const;

private:
    REFLECTED(PlayerFishingComponent);

    void OnAfterFrame() override;
    void OnMiniGameStageChanged(FishingMiniGame::Stage stage);
    void FollowTheFish(float deltaTime);
    void UpdateRopeColor(float tension, float deltaTime);
    void ThrowBob(float deltaTime);
    void SplashAtBob(const Ref<Transform>& bob);
    Vector3 GetBobStartPos() const;
    void EndActivity();
    void SetContainerShown(bool shown);
    void SetPlayerState(AnimationState state);
    float PlayerFacingX() const;

    Routine Attempt(Ref<FishingDef> fishingDef, Ref<WgoData> wgoData, Ref<ItemDef> fishingRodDef);
    Routine BiteDip();
    Routine Catch(bool withChoicePanel, Callback<> onFinish);

    Weak<Transform> fishingCatchFx;
    float fishingCatchFxVertOffset = -0.18f;
    Ref<FishingMiniGame> miniGame;
    float blinkSpeed = 10;  // sweeps through the rope gradient a second
    Weak<PlayerView> playerView;
    Weak<Wgo> reservoir;
    bool isBlinking = false;
    float blinkTimer = 0;
    float moveProgress = 0;
    Vector3 bobStartPos;
    bool needToMoveToStart = true;
    Ref<FishingSettings> fishingSettings;
    bool isStarted = false;
    bool hasActivatedAtPeak = false;
    float bobMovementDuration = 0.1f;  // seconds
    float bobDivingAmount = 0.3f;
    Curve bobMovementCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve bobDivingCurve = Curve({{0, 0}, {0.5f, -1}, {1, 0}});
    Curve biteAnimationCurve = Curve({{0, 0}, {0.5f, -1}, {1, 0}});
    float biteAnimationDuration = 0.4f;  // seconds
    float biteDiveAmount = 0.2f;
    float bitePauseAfterDive = 0.1f;  // kept for the templates; the dip does not pause halfway
    float bitePauseAfterReturn = 0.3f;
    float ropeBlinkTensionAmount = 85;
    float ropeDefaultEmission = 0.3f;
    Curve ropeEmissionByTension = Curve::Linear(0, 0, 1, 1);
};

}  // namespace hollowmere
