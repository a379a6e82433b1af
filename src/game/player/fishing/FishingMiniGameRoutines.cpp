/*
 * Runs the parts of an attempt that wait on time, as coroutines, and the splash sounds of a
 * resisting fish. GameFlow() opens the wait and then the bite, and after that just watches
 * currentStage until the play is over. BiteTimeout() runs beside it during the bite, and
 * ResistanceRhythm() switches targetResistance between 0 and 1. The attempt may have moved on
 * during a wait, so GameFlow() and BiteTimeout() test activity and stage again before they act.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FishingDef.h"
#include "game/player/fishing/FishUnderwaterGfx.h"
#include "game/player/fishing/FishingContainer.h"
#include "game/player/fishing/FishingMiniGame.h"
#include "game/player/fishing/FishingSettings.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(FishingMiniGameRunner, Behaviour) {}

namespace {

constexpr int RANDOM_DECIMALS = 2;
constexpr float DEFAULT_SPLASH_PERIOD = 0.8f;  // seconds
Weak<FishingMiniGameRunner> runner;

}  // namespace

Ref<FishingMiniGameRunner> FishingMiniGame::Runner() {
    // The reference is weak, so it comes up empty once the runner is gone, and a new one is then
    // built.
    if (const Ref<FishingMiniGameRunner> existing = runner) return existing;
    const Ref<SceneObject> host = New<SceneObject>(RUNNER_NAME);
    KeepAcrossScenes(host);
    const Ref<FishingMiniGameRunner> made = host->AddComponent<FishingMiniGameRunner>();
    runner = made;
    return made;
}

void FishingMiniGame::StopAllRoutines() {
    gameFlowRoutine.Stop();
    biteTimeoutRoutine.Stop();
    resistanceRoutine.Stop();
}

Routine FishingMiniGame::GameFlow() {
    EnterStage(Stage::WaitingForBite);
    // Without a fish the wait is -1, and the bite follows at once.
    if (fishWaitTime > 0) co_await Seconds(fishWaitTime);
    if (!IsActive() || currentStage != Stage::WaitingForBite) co_return;
    EnterStage(Stage::Biting);
    biteTimeoutRoutine = Runner()->StartRoutine(BiteTimeout());
    while (IsActive() && currentStage == Stage::Biting) co_await NextFrame();
    // Stopped here because the timeout's own stage test could not tell the bite of a later attempt
    // from this one.
    biteTimeoutRoutine.Stop();
    while (IsActive() && currentStage == Stage::PlayingWithFish) co_await NextFrame();
}

// A bite that is not struck in time is a fish lost.
Routine FishingMiniGame::BiteTimeout() {
    co_await Seconds(fishingDef ? fishingDef->baitTime : 0.0f);
    if (IsActive() && currentStage == Stage::Biting) HandleFailure(false);
}

// The fish rests for a while, then resists for a while, as long as it is played.
Routine FishingMiniGame::ResistanceRhythm() {
    // The test comes once per rest and pull together, not between the two. fishingDef has to be
    // set, as both intervals are read from it.
    while (IsActive() && currentStage == Stage::PlayingWithFish) {
        targetResistance = 0;
        co_await Seconds(
            GetRandomFloatInRange(fishingDef->IntervalTimeLeft(), fishingDef->IntervalTimeRight(), RANDOM_DECIMALS));
        targetResistance = 1;
        co_await Seconds(
            GetRandomFloatInRange(fishingDef->ResistTimeLeft(), fishingDef->ResistTimeRight(), RANDOM_DECIMALS));
    }
}

void FishingMiniGame::UpdateSplashSounds(float deltaTime) {
    if (!isFishResisting) {
        splashTimer = 0;
        splashResistActive = false;
        return;
    }
    const float splashCoef = fishingDef ? fishingDef->splashCoef : 1.0f;
    float period = currentDriftPreset ? currentDriftPreset->minSplashPeriodTime : DEFAULT_SPLASH_PERIOD;
    if (period <= 0) period = DEFAULT_SPLASH_PERIOD;
    const bool firstFrame = !splashResistActive;
    splashResistActive = true;
    splashTimer += deltaTime;
    // The first frame of resisting splashes at once. After that a higher coefficient shortens the
    // gap: a period of 0.8 s with a coefficient of 2 gives 0.4 s. The floor of 0.01 keeps a zero
    // coefficient out of the division.
    if (!firstFrame && splashTimer < period / Math::Max(splashCoef, 0.01f)) return;

    Ref<Transform> at;
    const Ref<FishingContainer> container = fishingContainer;
    const Ref<FishUnderwaterGfx> gfx = fishUnderwaterGfx;
    if (container && container->Bob()) {
        at = container->Bob();
    } else if (gfx) {
        at = gfx->GetTransform();
    } else if (const Ref<AnimationComponentBase> animation = playerAnim) {
        at = animation->GetTransform();
    }
    const Ref<SoundHandler> played = at ? MireAudio::PlayAtGameObject("fishing_floundering", at) : nullptr;
    // When no sound was played the timer runs on, so once the period is over each further frame
    // tries again.
    if (played) splashTimer = 0;
}

}  // namespace hollowmere
