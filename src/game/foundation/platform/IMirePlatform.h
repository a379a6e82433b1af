#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

enum class MirePlatform { PC, Xbox, NintendoSwitch, PlayStation };

struct PlayerInfo {
    bool isEmpty = true;  // until a platform fills the record
    uint64_t localId = 0;
    std::string userName;
    std::vector<uint8_t> imageData;
};

// What the game needs of the platform that it is sold on: the user, achievements, preferences and text entry.
class IMirePlatform {
public:
    Event<const PlayerInfo&> OnUserDataChanged;
    Event<std::string> OnDifferentUserFound;
    Event<> OnNoUsersFound;
    Event<> OnAllControllersDisabled;

    virtual ~IMirePlatform() = default;

    // Once at the start, before `AddUser`.
    virtual void Init() = 0;
    virtual MirePlatform GetPlatformId() const = 0;
    // The names of save slots begin with it.
    virtual std::string GetPlatformName() const = 0;
    virtual void AddUser(bool tryAddSilently) = 0;
    virtual void Update() = 0;
    // Empty when there is no user.
    virtual std::string GetUniqueUserId() const = 0;
    // Guests may not save.
    virtual bool IsGuest() const = 0;

    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    virtual void SetAchievementProgress(const std::string& id, int currentValue, int fullValue) = 0;
    virtual bool ClearAchievementById(const std::string& id) = 0;
    virtual bool ClearAllAchievements() = 0;

    virtual bool PrefsHasKey(const std::string& key) const = 0;
    virtual std::string PrefsGetString(const std::string& key, std::string_view defaultValue) const = 0;
    virtual int PrefsGetInt(const std::string& key, int defaultValue) const = 0;
    virtual void PrefsSetString(const std::string& key, std::string_view value) = 0;
    virtual void PrefsSave() = 0;

    // A cancelled entry gives the empty text. Where there is no on-screen keyboard, the callback is never called.
    virtual void ShowKeyboard(Callback<void(std::string)> callback, int textMaxLength,
                              const std::string& headerText) = 0;
};

}  // namespace MirelightTechnology
