/*
 * Starts the platform when the manager is created, steps it each frame, and freezes or resumes the
 * game's clocks and tweens. The freeze state is static, so it belongs to the game and not to one
 * manager object.
 */
#include "game/foundation/platform/PlatformManagers.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/MireTime.h"
#include "game/foundation/platform/MireAPI.h"

namespace MirelightTechnology {

REFLECT(MireConsolesManagerExample, Behaviour) {}

void MireConsolesManagerExample::Init() {
    // The `OnCreate` override does nothing but call `Init`, so the base's own step has to be run
    // from here.
    MireSingleton::OnCreate();
    KeepAcrossScenes(this);

    const Ref<IMirePlatform> platform = MireAPI::GetPlatform();
    platform->Init();
    isUserInitializationFinished = true;
    triggerUserAdded = true;
    platform->AddUser(true);
    platform->OnAllControllersDisabled.Add(this, &MireConsolesManagerExample::ShowNoControllersWarning);
}

void MireConsolesManagerExample::FreezeGame() {
    // Guards the saved scale against a second freeze. Frozen at scale 1 and then frozen again, it
    // still holds 1; without the test it would hold 0, and time would stay stopped after
    // unfreezing.
    if (!isFrozen) frozenTimeScale = Time::TimeScale();
    isFrozen = true;
    MireTime::OverrideUnscaledDeltaTime(0);
    Tweens::PauseAll();
    Time::SetTimeScale(0);
}

void MireConsolesManagerExample::UnfreezeGame() {
    // One call undoes any number of freezes. When nothing is frozen it must leave early, or it
    // would set a stale scale, 0 at first.
    if (!std::exchange(isFrozen, false)) return;
    MireTime::CancelOverrideUnscaledDeltaTime();
    Tweens::PlayAll();
    Time::SetTimeScale(frozenTimeScale);
}

void MireConsolesManagerExample::OnFrame() {
    if (showNoControllerWarning) CountDownControllerWarning();
    MireAPI::GetPlatform()->Update();
    if (std::exchange(unfreezeGame, false)) UnfreezeGame();
}

void MireConsolesManagerExample::CountDownControllerWarning() {
    showNoControllerWarningDelay -= MireTime::GetUnscaledDeltaTime();
    if (showNoControllerWarningDelay <= 0) showNoControllerWarning = false;
}

}  // namespace MirelightTechnology

namespace hollowmere {

REFLECT(EpicGamesManager, Behaviour) {}
REFLECT(GogGalaxyManager, Behaviour) {}

}  // namespace hollowmere
