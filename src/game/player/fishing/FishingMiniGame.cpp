/*
 * Runs one attempt at a fish, from the wait for a bite to the catch or the loss. StartNewGame
 * gathers the player's objects, rolls the fish's timings and starts the flow routine; after that
 * UpdateGame has to run every frame, reading input first and then acting on the current stage.
 * While the fish is played, resistance feeds two meters, progress and tension, whose limits decide
 * the outcome. Success, failure and the Back key all end in FinishGame, while CancelGame ends the
 * attempt without telling the listener.
 */
#include "game/player/fishing/FishingMiniGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/math/Curve.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/fishing/FishUnderwaterGfx.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/fishing/FishingSettings.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/PhraseData.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(FishingMiniGame, Object) {}

const int FishingMiniGame::FishBiting = Animator::StringToHash("fishBiting");
const int FishingMiniGame::FishPulling = Animator::StringToHash("fishPulling");
const int FishingMiniGame::PlayerPulling = Animator::StringToHash("playerPulling");

namespace {

constexpr int RANDOM_DECIMALS = 2;
constexpr int PULL_LAYER = 1;  // of the container's animation

// The square root of the size, with the sign kept.
float SignedSqrt(float value) { return Math::Sign(value) * Math::Sqrt(Math::Abs(value)); }

// Starts every logic with this id afresh, not just the first match; without a loaded save nothing
// happens.
void ReinitRestoreLogic(const std::string& logicId) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    if (!save || !save->gameLogicSystemData) return;
    for (const Ref<GameLogicData>& logic : save->gameLogicSystemData->gameLogics.Snapshot()) {
        if (logic && logic->id == logicId) logic->Init();
    }
}

}  // namespace

// An empty or reversed range gives `min` unrounded. Otherwise the roll is rounded, so 1.2374 with
// 2 decimals becomes 1.24.
float FishingMiniGame::GetRandomFloatInRange(float min, float max, int decimals) {
    if (min >= max) return min;
    return static_cast<float>(Math::Round(static_cast<double>(Random::Range(min, max)), decimals));
}

bool FishingMiniGame::IsActive() const {
    return currentStage == Stage::WaitingForBite || currentStage == Stage::Biting ||
           currentStage == Stage::PlayingWithFish;
}

void FishingMiniGame::StartNewGame(Ref<FishingDef> fish, Ref<WgoData> reservoirData, Ref<ItemDef> rod,
                                   Callback<void(Stage)> onMiniGameStageChanged) {
    fishingDef = std::move(fish);
    reservoir = std::move(reservoirData);
    fishingRod = std::move(rod);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerView> view = player ? player->View() : nullptr;
    fishingContainer = view ? view->GetFishingContainer() : nullptr;
    fishingSettings = FishingSettings::Instance();
    const Ref<FishingContainer> container = fishingContainer;
    fishUnderwaterGfx = container ? container->GetFishUnderwaterGfx() : nullptr;
    if (container) container->SetSignVisible(false);
    OnStageChanged = std::move(onMiniGameStageChanged);
    playerAnim = view ? Ref<AnimationComponentBase>(view->GetPlayerAnimation()) : nullptr;
    // The resistance curve is read at this time, so each game has to begin at zero.
    gameTime = 0;
    splashTimer = 0;
    splashResistActive = false;
    playerTalentLevel = player ? player->GetMasteryLevelForTalentBranch(TALENT_BRANCH) : 0;

    if (fishingDef) {
        // Worked out once against the reservoir; the anger then stays the same for the whole game.
        fishAnger = fishingDef->anger->EvaluateInt(MireExpressionContext(reservoir));
        fishWaitTime = GetRandomFloatInRange(fishingDef->WaitTimeLeft(), fishingDef->WaitTimeRight(), RANDOM_DECIMALS);
        fishIdleTime =
            GetRandomFloatInRange(fishingDef->IntervalTimeLeft(), fishingDef->IntervalTimeRight(), RANDOM_DECIMALS);
        fishResistTime =
            GetRandomFloatInRange(fishingDef->ResistTimeLeft(), fishingDef->ResistTimeRight(), RANDOM_DECIMALS);
        // Both durations must be positive for resistance to come in phases; if either is zero or
        // less, CurrentResistance follows the settings' curve instead.
        usePhaseDurations = fishIdleTime > 0 && fishResistTime > 0;
    } else {
        fishAnger = 0;
        fishWaitTime = fishIdleTime = fishResistTime = -1;
        usePhaseDurations = false;
    }
    if (const Ref<FishUnderwaterGfx> gfx = fishUnderwaterGfx) gfx->UpdateGfx(FishGfxUnderwaterType::None);
    ResetIdleDrift(true);
    // An earlier game's routines must end before the new flow starts, or both would drive the same
    // fields.
    StopAllRoutines();
    gameFlowRoutine = Runner()->StartRoutine(GameFlow());
}

// The stage and its side effects are in place before the listener is called, so the listener sees
// the new stage already set up.
void FishingMiniGame::EnterStage(Stage stage) {
    currentStage = stage;
    const Ref<FishingContainer> container = fishingContainer;
    if (stage == Stage::Finish) {
        resistanceRoutine.Stop();
        ResetIdleDrift(true);
    } else if (stage == Stage::PlayingWithFish) {
        PlayAtPlayer("fishing_bite_success");
        if (container && container->GetAnimationComponent())
            container->GetAnimationComponent()->SetLayerWeight(PULL_LAYER, 1);
        SetContainerBool(FishBiting, false);
        // The rhythm routine runs only for a fish with phases. For the others the target is not
        // read at all, as their resistance comes from the curve.
        if (usePhaseDurations) {
            resistanceRoutine = Runner()->StartRoutine(ResistanceRhythm());
        } else {
            targetResistance = 0;
        }
        ResetIdleDrift(true);
    } else if (stage == Stage::Biting) {
        PlayAtPlayer("fishing_bite");
        SetContainerBool(FishBiting, true);
        if (container) container->SetSignVisible(true);
    }
    if (OnStageChanged) OnStageChanged(stage);
}

void FishingMiniGame::UpdateGame() {
    HandleInput();
    UpdateStage();
    UpdateIdleDrift(Time::DeltaTime());
}

// Held keys count, not just fresh presses, so a key still down when the wait for a bite begins is
// taken as a pull. Outside the active stages the pull is cleared, and Back ends the game at
// whatever stage it is in.
void FishingMiniGame::HandleInput() {
    const bool pulling = MireInput::GetKey(GameKey::LeftClick) || MireInput::GetKey(GameKey::Interaction);
    if (IsActive() && pulling != isPlayerPulling) {
        if (pulling) PlayAtPlayer("fishing_reel_short");
        isPlayerPulling = pulling;
    }
    if (currentStage == Stage::Start || currentStage == Stage::Finish) isPlayerPulling = false;
    if (MireInput::GetKeyDown(GameKey::Back)) FinishGame();
}

void FishingMiniGame::UpdateStage() {
    switch (currentStage) {
        case Stage::WaitingForBite:
            // A pull before the bite scares the fish off.
            if (isPlayerPulling) HandleFailure(false);
            break;
        case Stage::Biting:
            if (const Ref<FishingContainer> container = fishingContainer) container->SetSignVisible(true);
            // The pull that hooks the fish stays set, so if the key is still held the first
            // playing update already reels in.
            if (isPlayerPulling) {
                EnterStage(Stage::PlayingWithFish);
                const Ref<FishUnderwaterGfx> gfx = fishUnderwaterGfx;
                if (gfx && fishingDef) gfx->UpdateGfx(fishingDef->underwaterGfxType);
            }
            break;
        case Stage::PlayingWithFish: UpdatePlayingWithFish(Time::DeltaTime()); break;
        case Stage::Finish: ResetIdleDrift(true); break;
        case Stage::Start: break;
    }
}

void FishingMiniGame::UpdatePlayingWithFish(float deltaTime) {
    // This is the resistance left by the previous update, since UpdateProgress computes the new
    // one at the end. At 0.05 or below the fish counts as resting.
    isFishResisting = resistance > 0.05f;
    UpdateSplashSounds(deltaTime);
    if (const Ref<AnimationComponentBase> animation = playerAnim)
        animation->SetState(isPlayerPulling ? AnimationState::FishingPull : AnimationState::FishingRelease);
    // The long reel sound starts once and runs on while either side pulls; isReelSoundStarted
    // keeps it from being started again every frame.
    if (isPlayerPulling || isFishResisting) {
        if (!isReelSoundStarted) {
            if (reelSound) reelSound->Stop();
            reelSound = PlayAtPlayerHandle("fishing_reel_long");
            isReelSoundStarted = true;
        }
    } else if (isReelSoundStarted) {
        if (reelSound) reelSound->Stop();
        reelSound = nullptr;
        isReelSoundStarted = false;
    }
    SetContainerBool(PlayerPulling, isPlayerPulling);
    SetContainerBool(FishPulling, isFishResisting);
    // The sign is shown while the fish rests, which is when pulling strains the line least.
    if (const Ref<FishingContainer> container = fishingContainer) container->SetSignVisible(!isFishResisting);
    // Kept last because it may finish the game; any step after it would switch the sign, the
    // animation flags or the reel sound back on after the cleanup.
    UpdateProgress(deltaTime);
}

float FishingMiniGame::CurrentResistance(float deltaTime) const {
    if (!usePhaseDurations) {
        // A fish whose curve is missing logs that and simply does not resist.
        const Curve* curve =
            fishingSettings && fishingDef ? fishingSettings->GetCurveById(fishingDef->curvePresetId) : nullptr;
        return curve ? curve->Evaluate(gameTime) : 0.0f;
    }
    const float gap = targetResistance - resistance;
    if (Math::Abs(gap) <= 0.00001f) return resistance;
    const float changeTime = fishingDef ? fishingDef->speedChangeTime : 0.0f;
    // Each frame covers the share deltaTime / changeTime of the gap that is left, so the movement
    // slows as it nears the target. With a target of 1, a change time of 0.5 and frames of 0.1,
    // resistance goes 0, 0.2, 0.36. A change time of zero or less jumps straight to the target, as
    // does a frame at least as long as the change time.
    const float step = changeTime > 0 ? deltaTime * Math::Abs(gap) / changeTime : Math::Abs(gap);
    const float moved = Math::Abs(gap) <= step ? targetResistance : resistance + Math::Sign(gap) * step;
    return Math::Clamp01(moved);
}

void FishingMiniGame::UpdateProgress(float deltaTime) {
    gameTime += deltaTime;
    resistance = CurrentResistance(deltaTime);
    const float pullingConst = fishingSettings ? fishingSettings->pullingProgressConst : 0.0f;
    const float idleConst = fishingSettings ? fishingSettings->idleProgressConst : 0.0f;
    const float curveMultiplier = fishingSettings ? fishingSettings->curveMultiplier : 0.0f;
    const int rodBonus = fishingRod ? fishingRod->talentBonus : 0;
    const float skill = static_cast<float>(playerTalentLevel + rodBonus);
    float progressRate = 0;
    float tensionRate = 0;
    const Ref<FishUnderwaterGfx> gfx = fishUnderwaterGfx;
    if (isPlayerPulling) {
        // Progress grows while the talent outweighs the fish and shrinks otherwise. With talent 4
        // and no resistance the rate is 2 times pullingConst; with talent 4, resistance 1, anger
        // 13 and a multiplier of 1 the balance is -9 and the rate -3 times pullingConst. The rod's
        // bonus counts for the tension, not here.
        const float balance = playerTalentLevel - resistance * fishAnger * curveMultiplier;
        progressRate = pullingConst * SignedSqrt(balance);
        // Tension gained per second. With skill 10, anger 9 and resistance 1 this is 600 / 6 =
        // 100, so a slack line breaks in a second; at resistance 0 it is 100 / 6, about 17.
        tensionRate = (resistance * 500 + 10 + fishAnger * 10) / (skill * 0.1f + 5);
        if (gfx) gfx->SetFishState(FishUnderwaterGfx::FishGfxState::Losing);
    } else {
        // With positive settings and anger the balance is zero or below, so letting go loses
        // progress while the fish resists and holds it while the fish rests.
        const float balance = curveMultiplier * resistance * static_cast<float>(-fishAnger);
        progressRate = idleConst * SignedSqrt(balance);
        // Letting go always eases the line at a skill of zero or more: 80 a second at skill 0, 110
        // at skill 10.
        tensionRate = -3 * skill - 80;
        if (gfx) gfx->SetFishState(FishUnderwaterGfx::FishGfxState::Pulling);
    }
    progress = Math::Clamp(progress + progressRate * deltaTime, -100.0f, 100.0f);
    tension = Math::Clamp(tension + tensionRate * deltaTime, 0.0f, 100.0f);
    // The clamps above stop the meters exactly at their limits. Tension is tested first, so a line
    // that fills up in the same frame as the progress still breaks and the fish is lost.
    if (tension >= 100) {
        HandleFailure(true);
    } else if (progress <= -100) {
        HandleFailure(false);
    } else if (progress >= 100) {
        HandleSuccess();
    }
}

// The flag chooses the sound and nothing else; either way the reservoir keeps its fish.
void FishingMiniGame::HandleFailure(bool isFishingLineBroke) {
    PlayAtPlayer(isFishingLineBroke ? "fishing_line_break" : "fishing_fail");
    FinishGame();
    // The thought needs the keeper in the world to point at.
    if (MainGame::GetPlayerController())
        Bubble::Talk(PhraseData{.isPlayer = true, .text = "fishing_next_time", .speechType = SpeechBubbleType::Think});
}

// The reservoir's counts change before the restore logic and the definition's expressions run, so
// those work with the state after the catch. For a reservoir with the id "pond" the logic started
// afresh is "pond_restore". The achievement is counted even when the reservoir or the definition
// is missing.
void FishingMiniGame::HandleSuccess() {
    if (reservoir && fishingDef) {
        const std::string& fishId = fishingDef->fishId;
        reservoir->SubGameRes(fishId, 1);
        reservoir->SetGameRes(fishId + "_caught", 1);
        ReinitRestoreLogic(reservoir->id + "_restore");
        reservoir->MakeDrop(New<Item>(fishId, 1));
        for (const Ref<MireExpression>& expression : fishingDef->expressionsOnEnd.Snapshot())
            expression->Evaluate(MireExpressionContext(reservoir));
    }
    if (const Ref<AchievementsSystem> achievements = AchievementsSystem::Instance())
        achievements->TriggerCountable("fish_caught");
    PlayAtPlayer("fishing_success");
    FinishGame();
}

void FishingMiniGame::FinishGame() {
    // The routines stop first, so none of them can move the stage on once it is Finish.
    StopAllRoutines();
    ResetIdleDrift(true);
    EnterStage(Stage::Finish);
    ResetContainer();
    StopSounds();
    if (const Ref<FishUnderwaterGfx> gfx = fishUnderwaterGfx) gfx->UpdateGfx(FishGfxUnderwaterType::None);
    // Cleared only now so that the listener still hears of Finish above. A game started from
    // inside that call would lose its own listener here.
    OnStageChanged = {};
}

void FishingMiniGame::CancelGame() {
    StopAllRoutines();
    // Cleared before the stage changes, unlike in FinishGame, so nobody is told of a cancelled
    // game.
    OnStageChanged = {};
    EnterStage(Stage::Finish);
    ResetContainer();
    StopSounds();
    ResetIdleDrift(true);
}

void FishingMiniGame::ResetContainer() {
    const Ref<FishingContainer> container = fishingContainer;
    if (!container) return;
    if (const Ref<AnimationComponent> animation = container->GetAnimationComponent())
        animation->SetLayerWeight(PULL_LAYER, 0);
    SetContainerBool(FishBiting, false);
    SetContainerBool(FishPulling, false);
    container->SetSignVisible(false);
}

// The handle and the flag are reset together, so that the next fish can start the reel sound
// again. The floundering sound is stopped by its id.
void FishingMiniGame::StopSounds() {
    if (reelSound) reelSound->Stop();
    reelSound = nullptr;
    isReelSoundStarted = false;
    MireAudio::Stop("fishing_floundering");
}

// Does nothing when the container, its animation or the animator is missing, so callers need not
// check.
void FishingMiniGame::SetContainerBool(int parameter, bool value) {
    const Ref<FishingContainer> container = fishingContainer;
    const Ref<AnimationComponent> animation = container ? container->GetAnimationComponent() : nullptr;
    const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr;
    if (animator) animator->SetBool(parameter, value);
}

// Without the player's animation there is no place to play from, so the sound is played without
// one.
Ref<SoundHandler> FishingMiniGame::PlayAtPlayerHandle(std::string_view soundId) {
    const Ref<AnimationComponentBase> animation = playerAnim;
    if (!animation) return MireAudio::Play(soundId);
    return MireAudio::PlayAtGameObject(soundId, animation->GetTransform());
}

void FishingMiniGame::PlayAtPlayer(std::string_view soundId) { PlayAtPlayerHandle(soundId); }

}  // namespace hollowmere
