#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The desktop store's client. This one is never up; a build for a store installs one that is.
class StoreClient : public Object {
public:
    // With whether the user submitted the text.
    Event<bool> OnTextInputDismissed;

    static Ref<StoreClient> Current();
    static void Install(const Ref<StoreClient>& client);

    virtual bool IsUp() const { return false; }
    virtual void RunCallbacks() {}

    virtual std::string UserName() const { return {}; }
    virtual uint64_t AccountId() const { return 0; }

    virtual bool IsAchieved(const std::string& id) const { return false; }
    virtual void SetAchievement(const std::string& id) {}
    virtual bool ClearAchievement(const std::string& id) { return false; }
    virtual std::optional<int> GetStat(const std::string& id) const { return std::nullopt; }
    virtual bool SetStat(const std::string& id, int value) { return false; }
    virtual bool ResetStatsAndAchievements() { return false; }
    virtual void StoreStats() {}

    virtual bool IsOnHandheld() const { return false; }
    // Empty when that application is not installed.
    virtual std::string InstallFolderOf(const std::string& appId) const { return {}; }

    // One line of visible text, empty at first.
    virtual bool ShowTextInput(const std::string& description, int maxLength) { return false; }
    virtual std::string EnteredText() const { return {}; }
};

}  // namespace MirelightTechnology
