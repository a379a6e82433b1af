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

Ref<KeyBinding> LiveBindingOf(const List<Ref<KeyBinding>>& live, int gameKeyValue) {
    return live.Find([&](const Ref<KeyBinding>& binding) { return binding->gameKey.value == gameKeyValue; });
}

// As the controls window does after every change: a key the change takes is taken from every other action.
void TakeKeyFromOthers(const List<Ref<KeyBinding>>& live, const Ref<KeyBinding>& changed) {
    if (changed->keyCode == KeyCode::None) return;
    for (const Ref<KeyBinding>& other : live) {
        if (other != changed && other->keyCode == changed->keyCode) other->keyCode = KeyCode::None;
    }
}

// The player's stored keys go in as the controls window would have put them in, one change at a time, so a stored
// list can never give one key to several actions: of those, all but the last change lose it. The second key that
// skips speech is no choice of the player's; it follows the interaction key, as after every change in the window.
// Returns the actions that the stored list gave a key and that are left without one.
List<std::string> PutChangesIntoEffect(const SavedBindings& bindings) {
    const List<Ref<KeyBinding>> live = LiveBindings();
    bool isChanged = false;
    for (const KeyBindingForSave& saved : bindings) {
        const Ref<KeyBinding> binding = LiveBindingOf(live, saved.gameKeyValue);
        if (!binding || binding->gameKey == GameKey::SpeechSkip2 || binding->keyCode == saved.keyCode) continue;
        binding->keyCode = saved.keyCode;
        TakeKeyFromOthers(live, binding);
        isChanged = true;
    }
    const Ref<KeyBinding> interaction = LiveBindingOf(live, GameKey::Interaction.value);
    const Ref<KeyBinding> speechSkip = LiveBindingOf(live, GameKey::SpeechSkip2.value);
    if (isChanged && interaction && speechSkip) speechSkip->keyCode = interaction->keyCode;
    ControllerIconLibrary::UpdateStandaloneIcons();

    List<std::string> unbound;
    for (const KeyBindingForSave& saved : bindings) {
        const Ref<KeyBinding> binding = LiveBindingOf(live, saved.gameKeyValue);
        if (binding && saved.keyCode != KeyCode::None && binding->keyCode == KeyCode::None) {
            unbound.Add(GameKey::GetNameOfStaticField<GameKey>(binding->gameKey.value));
        }
    }
    return unbound;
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
    const List<std::string> unbound = PutChangesIntoEffect(keyboardKeybindings);
    if (!unbound.IsEmpty()) {
        Log::Warning(
            "[GameSettings] The stored key bindings gave one key to several actions; these are left without "
            "a key until they are bound again: {0}",
            Strings::Join(", ", unbound));
    }
    if (!unbound.IsEmpty() || keyboardKeybindings.Count() != LiveBindings().Count()) {
        keyboardKeybindings = CaptureLiveBindings();
    }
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
