#include "game/player/EnergySystem.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/PlayerView.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "game/ui/hud/UISleepFade.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"

namespace hollowmere {

namespace {

constexpr float DROP_FLIGHT_SECONDS = 1;

Ref<PerkSystemData> Perks() { return MainGame::Instance()->GetGameSave()->perkSystemData; }

Ref<PlayerEnergyGameResSystem> Energy() { return PlayerEnergyGameResSystem::GetSystem(); }

void UnpauseClock(std::string_view activity) {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    if (!clock->IsPaused()) return;
    Log::Warning("Trying to {0} while EnvironmentEngine paused. Unpausing", activity);
    clock->SetIsPaused(false);
}

void CollectResourceDrops() { MainGame::Instance()->dropSystem->CollectAllGameResDropsToPlayer(DROP_FLIGHT_SECONDS); }

void SetTimeSpeed(float multiplier) { MainGame::GetUpdateManager()->SetTimeSpeedMultiplier(multiplier); }

// A keeper who went to bed only a little tired would otherwise get up again in the middle of the night.
bool IsNight() {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing();
    return clock && clock->GetTimeOfDayType() == TimeOfDayType::Night;
}

void SetPlayerAnimation(AnimationState state) {
    MainGame::GetPlayerController()->View()->GetPlayerAnimation()->SetState(state);
}

}  // namespace

REFLECT(EnergySystem, Object) { FIELD(timeWithoutSleep); }

float EnergySystem::GetSleepTimeMultiplier() {
    switch (GamePlatformResolver::Current()) {
        case GamePlatform::Switch:
        case GamePlatform::Switch2:
        case GamePlatform::PS4:
        case GamePlatform::XboxOne: return TIME_MULTIPLIER_WHILE_SLEEP_SLOW_PLATFORM;
        default: return TIME_MULTIPLIER_WHILE_SLEEP;
    }
}

bool EnergySystem::HasLackOfSleep() { return Perks()->HasPerk(LACK_OF_SLEEP_PERK); }

// Awake for longer than today has lasted, the keeper was up when the day turned at midnight.
bool EnergySystem::IsBedtime() const {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Existing();
    if (!clock) return false;
    return IsNight() || timeWithoutSleep > clock->Data()->TimeOfDay();
}

void EnergySystem::StartSleeping(Callback<> onSleepEndedByEnergy, Callback<> onSleepDidNotStartedCallback,
                                 bool withoutSavingGame, bool sleepWithMaxEnergy, SleepAnimType sleepAnimType,
                                 float sleepDuration) {
    // Sleep would take the night away on this machine alone, and a networked game has no slot for the waking save.
    if (NetworkedWorld::IsNetworkedGame()) {
        Log::Message("[EnergySystem]: no sleep in a networked game");
        UINotificator::Instance()->ShowSimpleTextNotification("net_no_sleep", MireLocBase::L("net_no_sleep"));
        return;
    }
    onSleepEndedByEnergyCallback = std::move(onSleepEndedByEnergy);
    sleepWithoutSavingGame = withoutSavingGame;
    remainingSleepTime = sleepDuration;

    if (Energy()->HasMax() && !sleepWithMaxEnergy && !HasLackOfSleep() && !IsBedtime()) {
        Log::Message("[EnergySystem]: player tried started sleeping, but it is not required");
        onSleepDidNotStartedCallback();
        return;
    }

    UnpauseClock("sleep");
    if (!sleepWithoutSavingGame) SaveSystem::PrefetchFreeDiskSpace();
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::BySleep, false);
    CollectResourceDrops();

    isInTransitionBetweenSleep = true;
    MireUI::Get<UISleepFade>()->FadeIn({this, &EnergySystem::FallAsleep}, FadeFlag::Common, true, sleepAnimType);
    Log::Message("[EnergySystem]: player started sleeping");
}

void EnergySystem::FallAsleep() {
    isInTransitionBetweenSleep = false;
    isSleeping = true;
    timeWithoutSleep = 0;
    prevFrameTime = Time::Now();
    SetTimeSpeed(GetSleepTimeMultiplier());
}

void EnergySystem::StopSleeping() {
    WakeUp();
    SaveOnWaking();
}

void EnergySystem::WakeUp() {
    isSleeping = false;
    isInTransitionBetweenSleep = true;
    SetTimeSpeed(1);
    MireUI::Get<UISleepFade>()->FadeOut({this, &EnergySystem::FinishWaking});
    Log::Message("[EnergySystem]: player stopped sleeping");
}

void EnergySystem::SaveOnWaking() {
    if (std::exchange(sleepWithoutSavingGame, false)) return;
    const Ref<MainGame> game = MainGame::Instance();
    // A refused free-space check has its dialog open already; any other failure would pass unseen.
    const Callback<> tellOfFailure{Unowned, [] {
                                       const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
                                       if (MireWindowsStackController::IsWindowOpened(dialog)) return;
                                       SaveSystem::ShowSaveFailedDialog();
                                   }};
    SaveSystem::Save(game->GetSaveSlotData(), game->GetGameSave(), {}, tellOfFailure);
}

void EnergySystem::FinishWaking() {
    isInTransitionBetweenSleep = false;
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::BySleep, true);
}

void EnergySystem::UpdateSleepLogic(float dayDeltaTime) {
    if (isInTransitionBetweenSleep) return;
    if (isSleeping) {
        TickSleep(dayDeltaTime);
    } else if (!isResting) {
        timeWithoutSleep += dayDeltaTime;
        if (timeWithoutSleep >= DAYS_AWAKE_UNTIL_DEBUFF && !HasLackOfSleep()) Perks()->AddPerk(LACK_OF_SLEEP_PERK);
    }
}

void EnergySystem::TickSleep(float dayDeltaTime) {
    CountDownSleepTime();
    if (!Energy()->HasMax()) {
        // Where time runs slower each step gives more, so that a night takes equally long everywhere.
        const float platformFactor = TIME_MULTIPLIER_WHILE_SLEEP / GetSleepTimeMultiplier();
        Energy()->Add(dayDeltaTime * ENERGY_PER_DELTA_VALUE * platformFactor);
    } else if (HasLackOfSleep()) {
        SleepOffDebuff();
    } else if (remainingSleepTime <= 0 && !IsNight()) {
        // The morning's save holds everything that waking brings: the bed standing the keeper at its foot, and
        // whatever waited for the night to pass, such as a quest. A continued game then finds it done instead of
        // doing and announcing it a second time when its start calls the waking up again.
        onSleepEndedByEnergyCallback();
        WakeUp();
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::AfterSleep, "");
        SaveOnWaking();
    }
}

void EnergySystem::CountDownSleepTime() {
    if (remainingSleepTime < 0) return;
    const float now = Time::Now();
    remainingSleepTime -= now - prevFrameTime;
    prevFrameTime = now;
}

// The perk goes first, since it would halve the relief.
void EnergySystem::SleepOffDebuff() {
    Perks()->RemovePerk(LACK_OF_SLEEP_PERK);
    timeWithoutSleep = 0;
    PlayerInsanityGameResSystem::GetSystem()->Add(REMOVE_INSANITY_AFTER_SLEEP);
}

void EnergySystem::StartResting() {
    if (isResting) return;
    UnpauseClock("rest");
    CollectResourceDrops();
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByRest, false);
    SetPlayerAnimation(AnimationState::Wait);
    SetTimeSpeed(GetSleepTimeMultiplier());
    MireUI::Get<UIRestingExitWidget>()->Draw(New<UIRestingExitWidgetData>());
    isResting = true;
    Log::Message("[EnergySystem]: player started resting");
}

void EnergySystem::RestoreEnergyWhileResting(float dayDeltaTime) {
    if (!Energy()->HasMax()) Energy()->Add(dayDeltaTime * ENERGY_PER_DELTA_VALUE);
}

void EnergySystem::StopResting() {
    if (!isResting) return;
    isResting = false;
    SetTimeSpeed(1);
    SetPlayerAnimation(AnimationState::Idle);
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByRest, true);
    MireUI::Get<UIRestingExitWidget>()->Hide();
    Log::Message("[EnergySystem]: player stopped resting");
}

}  // namespace hollowmere
