/*
 * Loads and stores the game settings as one JSON text in the player preferences. Loading starts
 * from the defaults and lays the stored values over them one by one, gathering a line for each
 * fault, then brings volumes and choices into range. Any fault has the text as read put aside and
 * sets areGameSettingsResetUntold, which TellOfResetGameSettingsOnce later turns into a notice.
 * Saving writes the resolution the player chose in place of the one now shown.
 */
#include <utility>

#include "engine/platform/Preferences.h"
#include "engine/reflect/Json.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/gameflow/GameSettings.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

namespace {

constexpr float MAX_VOLUME = 100;
// The fields read entry by entry. A name added here needs its own assignment in ReadBindingList
// too, or its bindings are read and then dropped.
constexpr const char* BINDING_LISTS[] = {"keyboardKeybindings", "defaultKeyboardKeybindings"};

// What was wrong with the stored settings, one line a value.
using Faults = List<std::string>;

Document OneField(const std::string& name, const Document& value) {
    Document record = Document::EmptyMap();
    record.Append(name, value);
    return record;
}

void ReadField(GameSettings& settings, const Document& value, Faults& faults) {
    try {
        // The value is wrapped in a record of its own, such as one holding just "musicVolume", so
        // the overwrite leaves the other settings as they are and a value that throws costs only
        // itself.
        FromJsonOverwrite(WriteJson(OneField(value.Key(), value)), settings);
    } catch (const Exception& error) {
        faults.Add(Format("{0}: {1}", value.Key(), error.what()));
    }
}

// Each binding on its own, so that one bad entry costs only itself.
List<KeyBindingForSave> ReadBindings(const Document& list, Faults& faults) {
    List<KeyBindingForSave> bindings;
    if (!list.IsList()) {
        faults.Add(Format("{0}: not a list", list.Key()));
        return bindings;
    }
    for (const Document& entry : list) {
        try {
            const auto binding = FromJson<KeyBindingForSave>(WriteJson(entry));
            // A number can be read into the enum without naming any key, so a binding that parsed
            // is still checked.
            if (IsEnumDefined(binding.keyCode)) {
                bindings.Add(binding);
            } else {
                faults.Add(Format("{0}: no key has the code {1}", list.Key(), static_cast<int>(binding.keyCode)));
            }
        } catch (const Exception& error) {
            faults.Add(Format("{0}: {1}", list.Key(), error.what()));
        }
    }
    return bindings;
}

void ReadBindingList(GameSettings& settings, const Document& list, Faults& faults) {
    List<KeyBindingForSave> bindings = ReadBindings(list, faults);
    if (list.Key() == "keyboardKeybindings") settings.keyboardKeybindings = std::move(bindings);
    if (list.Key() == "defaultKeyboardKeybindings") settings.defaultKeyboardKeybindings = std::move(bindings);
}

void KeepVolumeInRange(const char* name, float& volume, float fallback, Faults& faults) {
    // NaN fails both comparisons and so goes on to the mending below.
    if (volume >= 0 && volume <= MAX_VOLUME) return;
    // A volume of 130 becomes 100 and one of -5 becomes 0. NaN has no nearest end of the range,
    // and clamp would hand it back, so it takes the fallback.
    const float kept = std::isnan(volume) ? fallback : std::clamp(volume, 0.0f, MAX_VOLUME);
    faults.Add(Format("{0}: {1} is outside 0 to 100, {2} is kept", name, volume, kept));
    volume = kept;
}

// Catches numbers that were read into an enum but match none of its values; the setting then takes
// its default.
template <Enum T>
void RefuseUnknown(const char* name, T& value, T fallback, Faults& faults) {
    if (IsEnumDefined(value)) return;
    faults.Add(Format("{0}: {1} is no known choice", name, static_cast<int>(value)));
    value = fallback;
}

void KeepWithinRange(GameSettings& settings, Faults& faults) {
    const GameSettings defaults;
    KeepVolumeInRange("masterVolume", settings.masterVolume, defaults.masterVolume, faults);
    KeepVolumeInRange("musicVolume", settings.musicVolume, defaults.musicVolume, faults);
    KeepVolumeInRange("sfxVolume", settings.sfxVolume, defaults.sfxVolume, faults);
    KeepVolumeInRange("speechVolume", settings.speechVolume, defaults.speechVolume, faults);
    RefuseUnknown("screenMode", settings.screenMode, defaults.screenMode, faults);
    RefuseUnknown("vsyncMode", settings.vsyncMode, defaults.vsyncMode, faults);
    RefuseUnknown("targetFrameRate", settings.targetFrameRate, defaults.targetFrameRate, faults);
    RefuseUnknown("voiceOverMode", settings.voiceOverMode, defaults.voiceOverMode, faults);
    RefuseUnknown("cursorMode", settings.cursorMode, defaults.cursorMode, faults);
    RefuseUnknown("graphicsTier", settings.graphicsTier, defaults.graphicsTier, faults);
}

// Before the mended settings replace them, the player's own text is put aside where a later look can find it.
void KeepCopyOfWhatWasRead(const std::string& json, const Faults& faults) {
    // The key is fixed, so a later faulty text replaces the copy kept before it.
    const std::string copyKey = Format("{0}.damaged", SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY);
    Log::Warning(
        "[SaveSystem] Stored game settings had {0} bad values, each now at its default or in range; the text "
        "as read is kept under [{1}]:\n{2}",
        faults.Count(), copyKey, Strings::Join("\n", faults));
    MireAPI::PlayerPrefs()->SetString(copyKey, json);
    try {
        // A failed write is logged and no more, so the mended settings are still returned to the
        // game.
        MireAPI::PlayerPrefs()->Save();
    } catch (const std::exception& error) {
        Log::Error("Error during save GameSettings:[{0}]", error.what());
    }
}

// Value by value: whatever reads well is kept, whatever does not keeps its default.
Faults ReadEachValue(GameSettings& settings, const std::string& json) {
    Faults faults;
    Document stored;
    try {
        stored = ParseJson(json, SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY);
        // Text such as "[1, 2]" parses but has no named values; throwing sends it the same way as
        // unreadable text. Nothing has been written to the settings by then, so they stay at their
        // defaults.
        if (!stored.IsMap()) throw DocumentException("the stored text is no record of settings");
    } catch (const Exception& error) {
        Log::Error("[SaveSystem] Stored game settings can't be read; using the defaults: {0}", error.what());
        faults.Add(error.what());
        return faults;
    }
    for (const Document& value : stored) {
        const bool isBindingList = std::ranges::find(BINDING_LISTS, value.Key()) != std::end(BINDING_LISTS);
        if (isBindingList) {
            ReadBindingList(settings, value, faults);
        } else {
            ReadField(settings, value, faults);
        }
    }
    // Runs after all values are read, since a number can read well and still be out of range, and
    // its faults join the same list.
    KeepWithinRange(settings, faults);
    return faults;
}

}  // namespace

Ref<GameSettings> SaveSystem::LoadGameSettings() {
    Ref<GameSettings> settings = New<GameSettings>();
    const std::string json = MireAPI::PlayerPrefs()->GetString(GAME_SETTINGS_PLAYER_PREFS_KEY);
    // Set before the empty text returns below: settings lost with preferences that were set aside
    // look like a first run, yet the player is still to be told.
    areGameSettingsResetUntold = Preferences::WasSetAside();
    if (json.empty()) {
        Log::Message("[SaveSystem] No stored game settings under [{0}]; creating the defaults of a first run.",
                     GAME_SETTINGS_PLAYER_PREFS_KEY);
        return settings;
    }

    const Faults faults = ReadEachValue(*settings, json);
    if (!faults.IsEmpty()) KeepCopyOfWhatWasRead(json, faults);
    areGameSettingsResetUntold = areGameSettingsResetUntold || !faults.IsEmpty();
    // The text itself is searched, because after reading, a field that was absent can't be told
    // from one stored with its default value. Marking it as applied keeps the tier the player
    // already has.
    if (!Strings::Contains(json, "\"gpuGraphicsDefaultApplied\"")) {
        settings->gpuGraphicsDefaultApplied = true;
        Log::Message(
            "[SaveSystem] Stored game settings predate GPU-based tier detection; keeping existing graphics tier {0}.",
            settings->graphicsTier);
    }
    return settings;
}

// A window fitted to a smaller screen is shown at the fitted size, and the file keeps the size the player chose for
// the screen he goes back to.
void SaveSystem::SaveGameSettings() {
    const Ref<GameSettings> settings = GameSettings::Instance();
    // The stored resolution stands in the live settings just while they are turned into text.
    const Ref<ResolutionConfig> shown = std::exchange(settings->resolutionConfig, settings->StoredResolution());
    const std::string json = ToJson(*settings);
    // Put back before anything else happens, so the running game keeps the resolution it shows.
    settings->resolutionConfig = shown;
    MireAPI::PlayerPrefs()->SetString(GAME_SETTINGS_PLAYER_PREFS_KEY, json);
    try {
        MireAPI::PlayerPrefs()->Save();
    } catch (const std::exception& error) {
        Log::Error("Error during save GameSettings:[{0}]", error.what());
    }
}

}  // namespace hollowmere
