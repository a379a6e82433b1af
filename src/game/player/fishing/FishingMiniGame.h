#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
class SoundHandler;
}  // namespace MirelightTechnology

namespace hollowmere {

class AnimationComponentBase;
class FishDriftStateSettings;
class FishingMiniGameRunner;
class FishUnderwaterGfx;
class FishingContainer;
class FishingDef;
class FishingSettings;
class ItemDef;
class WgoData;

// One attempt at a fish: the wait for the bite, the strike, and the tug of war that follows. Progress runs from
// -100 (the fish got away) to +100 (landed); tension from 0 to 100, where the line breaks. Times are seconds of
// game time. Besides the rules it works out a wobble of the bob and the fish, whose strength depends on who pulls.
class FishingMiniGame : public Object {
public:
    enum class Stage : int32_t { Start = 0, WaitingForBite = 1, Biting = 2, PlayingWithFish = 3, Finish = 4 };

    static const int FishBiting;
    static const int FishPulling;
    static const int PlayerPulling;
    static constexpr const char* RUNNER_NAME = "FishingMiniGameRunner";
    static constexpr const char* TALENT_BRANCH = "talent_green";

    void StartNewGame(Ref<FishingDef> fish, Ref<WgoData> reservoirData, Ref<ItemDef> rod,
                      Callback<void(Stage)> onMiniGameStageChanged);
    // Once a frame, after the frame's updates: input, then the stage, then the wobble.
    void UpdateGame();
    // Ends the attempt and tells the listener, which is let go of afterwards.
    void FinishGame();
    // Ends the attempt without telling anybody, and leaves the fish visuals as they are.
    void CancelGame();

    Stage CurrentStage() const { return currentStage; }
    bool IsActive() const;
    bool IsFishResisting() const { return isFishResisting; }
    float IdleDriftOffset() const { return idleDriftOffset; }
    Vector3 IdleDriftAxis() const { return idleDriftAxis; }

    void StartIdleDriftRoutine() { ResetIdleDrift(true); }
    void StopIdleDriftRoutine() { ResetIdleDrift(true); }

    // `min` when the range is empty; otherwise uniform, rounded to the decimals with halves to even.
    static float GetRandomFloatInRange(float min, float max, int decimals);

    float progress = 0;
    float tension = 0;
    float resistance = 0;
    bool isPlayerPulling = false;

private:
    REFLECTED(FishingMiniGame);

    // FishingMiniGame.cpp
    void EnterStage(Stage stage);
    void HandleInput();
    void UpdateStage();
    void UpdatePlayingWithFish(float deltaTime);
    void UpdateProgress(float deltaTime);
    float CurrentResistance(float deltaTime) const;
    void HandleFailure(bool isFishingLineBroke);
    void HandleSuccess();
    void ResetContainer();
    void StopSounds();
    void StopAllRoutines();
    // The object that runs the timed parts of every attempt; made on first use and kept across scenes.
    static Ref<FishingMiniGameRunner> Runner();
    void PlayAtPlayer(std::string_view soundId);
    Ref<SoundHandler> PlayAtPlayerHandle(std::string_view soundId);
    void SetContainerBool(int parameter, bool value);

    // FishingMiniGameRoutines.cpp
    Routine GameFlow();
    Routine BiteTimeout();
    Routine ResistanceRhythm();
    void UpdateSplashSounds(float deltaTime);

    // FishingMiniGameDrift.cpp
    void UpdateIdleDrift(float deltaTime);
    Ref<FishDriftStateSettings> WantedDriftPreset() const;
    void ApplyPresetTargets(const Ref<FishDriftStateSettings>& preset);
    void DrawPresetTargets(const Ref<FishDriftStateSettings>& preset);
    void ResetIdleDrift(bool immediately);
    bool FadeLeftOverOffset(float deltaTime);

    Callback<void(Stage)> OnStageChanged;
    Ref<FishingDef> fishingDef;
    Ref<ItemDef> fishingRod;
    float fishWaitTime = 0;    // until the bite; -1 without a fish
    float fishIdleTime = 0;    // -1 without a fish
    float fishResistTime = 0;  // -1 without a fish
    Stage currentStage = Stage::Start;
    float gameTime = 0;  // spent playing with the fish
    bool isFishResisting = false;
    Ref<WgoData> reservoir;
    Weak<AnimationComponentBase> playerAnim;
    Weak<FishUnderwaterGfx> fishUnderwaterGfx;
    int playerTalentLevel = 0;
    int fishAnger = 0;
    bool isReelSoundStarted = false;
    float targetResistance = 0;  // 0 or 1, set by the rhythm of resisting and resting
    bool usePhaseDurations = false;
    float splashTimer = 0;
    bool splashResistActive = false;
    Ref<FishingSettings> fishingSettings;
    Weak<FishingContainer> fishingContainer;
    Ref<SoundHandler> reelSound;
    RoutineHandle gameFlowRoutine;
    RoutineHandle biteTimeoutRoutine;
    RoutineHandle resistanceRoutine;

    float idleDriftTimer = 0;
    float idleDriftDuration = 0;
    float idleDriftPhase = 0;  // radians, within one turn
    float idleDriftAmplitude = 0;
    float idleDriftAmplitudeTarget = 0;
    float idleDriftAmplitudeSpeed = 0;  // per second
    float idleDriftFrequency = 0;       // radians per second
    float idleDriftFrequencyTarget = 0;
    float idleDriftOffset = 0;
    float idleDriftOffsetFadeSpeed = 0;  // per second
    Vector3 idleDriftAxis{0, 0, 1};
    Vector3 idleDriftAxisTarget{0, 0, 1};
    Ref<FishDriftStateSettings> currentDriftPreset;
    Ref<FishDriftStateSettings> pendingPreset;
    bool presetInitialized = false;
    bool isFadingOut = false;
    bool lastOffsetWasPositive = false;
};

// Holds the timed parts of the fishing attempts, so that they live on whichever scene is loaded.
class FishingMiniGameRunner : public Behaviour {
private:
    REFLECTED(FishingMiniGameRunner);
};

}  // namespace hollowmere
