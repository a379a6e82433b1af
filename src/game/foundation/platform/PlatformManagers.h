#pragma once

#include "game/foundation/MireSingleton.h"

namespace MirelightTechnology {

// Shows the order in which a start-up manager drives the platform.
class MireConsolesManagerExample : public MireSingleton<MireConsolesManagerExample> {
public:
    static constexpr std::string_view PS5_ACTIVITY_ID = "continue";

    static bool IsUserInitializationFinished() { return Instance()->isUserInitializationFinished; }

    void Init();
    void OnUserAdded() { triggerUserAdded = true; }
    void ShowNoControllersWarning() {}

    // Stops scaled time, the readers of MireTime and all tweens together.
    static void FreezeGame();
    static void UnfreezeGame();
    static bool IsGameFrozen() { return isFrozen; }

private:
    void OnCreate() override { Init(); }
    void OnFrame() override;
    static void CountDownControllerWarning();

    static inline bool showNoControllerWarning = false;
    static inline float showNoControllerWarningDelay = 0;  // seconds
    static inline float frozenTimeScale = 0;
    static inline bool unfreezeGame = false;
    static inline bool isFrozen = false;

    bool isUserInitializationFinished = false;
    bool triggerUserAdded = false;
};

}  // namespace MirelightTechnology

namespace hollowmere {

// The places of two further storefronts' clients.
class EpicGamesManager : public MireSingleton<EpicGamesManager> {};
class GogGalaxyManager : public MireSingleton<GogGalaxyManager> {};

}  // namespace hollowmere
