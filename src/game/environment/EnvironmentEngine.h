#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class EnvironmentData;

enum class TimeOfDayType { Day = 0, Night = 1 };

// The clock of the running game, and the light and ambience that follow it.
class EnvironmentEngine : public Behaviour, public ICustomUpdatable {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;

    // The time of day, and whether it is only being shown.
    static inline Event<float, bool> OnTimeOfDayChangedEvent;
    // With the day count after it advanced.
    static inline Event<int> OnNewDayStarted;

    static Ref<EnvironmentEngine> Instance();

    TimeOfDayType GetTimeOfDayType() const;
    // The clock's saved record; none outside a game.
    Ref<EnvironmentData> Data() const;
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value);

    void PushOverrodeAmbientSound(const Ref<Object>& requester, std::string soundId, bool crossfade);
    void ClearOverrodeAmbientSound(const Ref<Object>& requester, bool crossfade);

    float gameplayDayInMinutes = 5;
    float timeOfDay = 0;
    bool isPaused = false;

    void CustomUpdate(float deltaTime) override;
    void PreloadTimeOfDayPresets();
    void SetTimeOfDayPreset(std::string name);
    void SetTimeOfDay(float time);
    void RefreshAppliedLightPreset();
};

}  // namespace hollowmere
