#include "game/gameflow/GameSettings.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {
namespace {

using SavedBindings = List<KeyBindingForSave>;

// Only the first binding of each game key is the player's. Further ones, such as the arrows, stay as shipped.
List<Ref<KeyBinding>> LiveBindings() {
    OrderedMap<GameKey, Ref<KeyBinding>> firstBindings;
    for (const Ref<KeyBinding>& binding : MireInput::GetGameBindings()->keyBindings) {
        firstBindings.TryAdd(binding->gameKey, binding);
    }
    return firstBindings.Values();
}

SavedBindings CaptureLiveBindings() {
    return LiveBindings().Map(
        [](const Ref<KeyBinding>& live) { return KeyBindingForSave{live->gameKey.value, live->keyCode}; });
}

std::optional<KeyCode> FindKeyCode(const SavedBindings& bindings, int gameKeyValue) {
    for (const KeyBindingForSave& binding : bindings) {
        if (binding.gameKeyValue == gameKeyValue) return binding.keyCode;
    }
    return std::nullopt;
}

bool IsSameAsLiveBindings(const SavedBindings& bindings) {
    const SavedBindings live = CaptureLiveBindings();
    const auto isStored = [&](const KeyBindingForSave& binding) {
        return FindKeyCode(bindings, binding.gameKeyValue) == binding.keyCode;
    };
    return bindings.Count() == live.Count() && live.All(isStored);
}

void PutIntoEffect(const SavedBindings& bindings) {
    const List<Ref<KeyBinding>> liveBindings = LiveBindings();
    for (const KeyBindingForSave& saved : bindings) {
        const auto isSameKey = [&](const Ref<KeyBinding>& live) { return live->gameKey.value == saved.gameKeyValue; };
        if (const Ref<KeyBinding> live = liveBindings.Find(isSameKey)) live->keyCode = saved.keyCode;
    }
    ControllerIconLibrary::UpdateStandaloneIcons();
}

}  // namespace

void GameSettings::TryInitDefaultBindings() {
    if (!MireInput::IsInitialized() || savedGameBindingsApplied) return;
    if (!defaultKeyboardKeybindings.IsEmpty()) {
        if (IsSameAsLiveBindings(defaultKeyboardKeybindings)) return;
        MigrateBindings();
    }
    defaultKeyboardKeybindings = CaptureLiveBindings();
}

// The shipped keys have changed: the player keeps those that they chose themselves, and gets the new ones otherwise.
void GameSettings::MigrateBindings() {
    SavedBindings migrated = CaptureLiveBindings();
    for (KeyBindingForSave& binding : migrated.Items()) {
        const std::optional<KeyCode> chosen = FindKeyCode(keyboardKeybindings, binding.gameKeyValue);
        const std::optional<KeyCode> oldDefault = FindKeyCode(defaultKeyboardKeybindings, binding.gameKeyValue);
        if (chosen && oldDefault && chosen != oldDefault) binding.keyCode = *chosen;
    }
    keyboardKeybindings = std::move(migrated);
}

void GameSettings::ApplySavedGameBindings() {
    if (!MireInput::IsInitialized() || savedGameBindingsApplied) return;
    if (!keyboardKeybindings.IsEmpty()) PutIntoEffect(keyboardKeybindings);
    if (keyboardKeybindings.Count() != LiveBindings().Count()) keyboardKeybindings = CaptureLiveBindings();
    savedGameBindingsApplied = true;
}

void GameSettings::ApplyDefaultGameBindings() {
    PutIntoEffect(defaultKeyboardKeybindings);
    SaveCurrentGameBindings();
}

void GameSettings::SaveCurrentGameBindings() {
    if (!MireInput::IsInitialized()) return;
    keyboardKeybindings = CaptureLiveBindings();
    Save();
}

}  // namespace hollowmere
