/*
 * Declares the desktop platform, which works without a store and gains achievements, stats and
 * text input when the store's client is up. Its only state is the callback of the text input on
 * show and a flag for stats not yet stored. The flag is set by changes and cleared by the flush
 * that `Update` makes, so something must call `Update` regularly.
 */
#pragma once

#include "game/foundation/platform/IMirePlatform.h"

namespace MirelightTechnology {

// The desktop. While the store's client is not up, achievements and progress are dropped.
class MirePlatformDefault : public Object, public IMirePlatform {
public:
    void Init() override;
    MirePlatform GetPlatformId() const override { return MirePlatform::PC; }
    std::string GetPlatformName() const override;
    void AddUser(bool) override {}
    // Three stats changed within one frame lead to one store here, not three.
    void Update() override { FlushSteamStatsIfDirty(); }
    std::string GetUniqueUserId() const override;
    bool IsGuest() const override { return false; }

    void UnlockAchievement(const std::string& achievementId) override;
    void SetAchievementProgress(const std::string& id, int currentValue, int fullValue) override;
    bool ClearAchievementById(const std::string& id) override;
    bool ClearAllAchievements() override;

    bool PrefsHasKey(const std::string& key) const override;
    std::string PrefsGetString(const std::string& key, std::string_view defaultValue) const override;
    int PrefsGetInt(const std::string& key, int defaultValue) const override;
    void PrefsSetString(const std::string& key, std::string_view value) override;
    void PrefsSave() override;

    void ShowKeyboard(Callback<void(std::string)> callback, int textMaxLength, const std::string& headerText) override;

    void FlushSteamStatsIfDirty();
    void MarkSteamStatsDirty() { steamStatsDirty = true; }
    // False also when asking the client throws.
    bool IsAchievementSystemActive() const;

private:
    void OnGamepadTextInputRecieved(bool submitted);

    // Holds one callback: a new text input that opens replaces the one before it.
    Callback<void(std::string)> gamepadTextInputCallback;
    bool steamStatsDirty = false;  // changed, and not yet stored
};

}  // namespace MirelightTechnology
