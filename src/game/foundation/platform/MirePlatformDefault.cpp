/*
 * Carries out the platform's work on the desktop by passing preferences to the engine and
 * achievements, stats and text input to the store's client. Changed stats only set a flag, and the
 * frame step sends them on together. `Init` subscribes to the client that is current at that
 * moment, so a store's client has to be installed and up before `Init` for text input to be
 * answered.
 */
#include "game/foundation/platform/MirePlatformDefault.h"

#include "engine/platform/Preferences.h"
#include "game/foundation/platform/StoreClient.h"

namespace MirelightTechnology {
namespace {

// Looked up on each use, so a newly installed client serves the very next call. The reference
// holds only while that client stays installed, so don't keep it.
StoreClient& Store() { return *StoreClient::Current(); }

}  // namespace

REFLECT_ENUM(MirePlatform);

void MirePlatformDefault::Init() {
    if (!Store().IsUp()) return;
    // Removing first lets `Init` run again without a second subscription, which would answer each
    // text input twice.
    Store().OnTextInputDismissed.RemoveAll(this);
    Store().OnTextInputDismissed.Add(this, &MirePlatformDefault::OnGamepadTextInputRecieved);
}

std::string MirePlatformDefault::GetPlatformName() const { return Store().IsUp() ? "Steam" : "PC"; }

std::string MirePlatformDefault::GetUniqueUserId() const {
    // A user named Ann with account 42 gives "Ann 42". Without the client the id is empty, so
    // callers can't tell users apart by it.
    return Store().IsUp() ? Format("{} {}", Store().UserName(), Store().AccountId()) : "";
}

void MirePlatformDefault::UnlockAchievement(const std::string& achievementId) {
    if (!IsAchievementSystemActive()) return;
    Store().SetAchievement(achievementId);
    MarkSteamStatsDirty();
    // Stores at once instead of waiting for the next frame, and takes along any progress still
    // waiting.
    FlushSteamStatsIfDirty();
}

void MirePlatformDefault::SetAchievementProgress(const std::string& id, int currentValue, int fullValue) {
    if (currentValue < 1 || id.empty() || !IsAchievementSystemActive()) return;
    try {
        // A stat the client doesn't know comes back as no value, which equals no number, so it
        // goes on to `SetStat`. A known stat already at 5 that is set to 5 again causes no store.
        if (Store().GetStat(id) == currentValue) return;
        if (Store().SetStat(id, currentValue)) MarkSteamStatsDirty();
    } catch (const std::exception& error) {
        // A failing client costs only this update and a warning. `fullValue` is used for nothing
        // but this message.
        Log::Warning("#achievement# SetAchievementProgress failed id:[{0}] value:[{1}/{2}] {3}", id, currentValue,
                     fullValue, error);
    }
}

bool MirePlatformDefault::ClearAchievementById(const std::string& id) { return Store().ClearAchievement(id); }

bool MirePlatformDefault::ClearAllAchievements() { return Store().ResetStatsAndAchievements(); }

bool MirePlatformDefault::PrefsHasKey(const std::string& key) const { return Preferences::HasKey(key); }

std::string MirePlatformDefault::PrefsGetString(const std::string& key, std::string_view defaultValue) const {
    return Preferences::GetString(key, defaultValue);
}

int MirePlatformDefault::PrefsGetInt(const std::string& key, int defaultValue) const {
    return Preferences::GetInt(key, defaultValue);
}

void MirePlatformDefault::PrefsSetString(const std::string& key, std::string_view value) {
    Preferences::SetString(key, value);
}

void MirePlatformDefault::PrefsSave() { Preferences::Save(); }

void MirePlatformDefault::ShowKeyboard(Callback<void(std::string)> callback, int textMaxLength,
                                       const std::string& headerText) {
    if (!Store().IsUp()) return;
    if (Store().ShowTextInput(headerText, textMaxLength)) {
        // Moved only in this branch, so the other one still has a whole callback to answer. It is
        // kept before `RunCallbacks`, so that a dismissal delivered there finds it.
        gamepadTextInputCallback = std::move(callback);
        Store().RunCallbacks();
    } else {
        callback("");
    }
}

void MirePlatformDefault::FlushSteamStatsIfDirty() {
    // The flag survives while the client is down, so waiting changes are stored once it is up
    // again.
    if (!steamStatsDirty || !Store().IsUp()) return;
    Store().StoreStats();
    steamStatsDirty = false;
}

bool MirePlatformDefault::IsAchievementSystemActive() const {
    try {
        return Store().IsUp();
    } catch (const std::exception&) {
        return false;
    }
}

void MirePlatformDefault::OnGamepadTextInputRecieved(bool submitted) {
    // A cancelled input and a client that has gone down both answer with an empty text, the same
    // as submitting nothing.
    gamepadTextInputCallback(Store().IsUp() && submitted ? Store().EnteredText() : "");
}

}  // namespace MirelightTechnology
