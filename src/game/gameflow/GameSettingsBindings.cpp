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

// As the controls window does after every change: a key the change takes is taken from every other action but the
// keys of the windows, which share it.
void TakeKeyFromOthers(const List<Ref<KeyBinding>>& live, const Ref<KeyBinding>& changed) {
    if (changed->keyCode == KeyCode::None) return;
    for (const Ref<KeyBinding>& other : live) {
        const bool isTaken = other != changed && other->keyCode == changed->keyCode;
        if (isTaken && !GameBindings::KeepsItsKey(other->gameKey)) other->keyCode = KeyCode::None;
    }
}

// Whether `key` may go back to `binding`: no other action holds it, but for those that share it as shipped, as the
// way back and the menu share Escape.
bool IsFreeFor(const List<Ref<KeyBinding>>& live, const Ref<KeyBinding>& binding, KeyCode key,
               const SavedBindings& shipped) {
    return live.All([&](const Ref<KeyBinding>& other) {
        return other == binding || other->keyCode != key || FindKeyCode(shipped, other->gameKey.value) == key;
    });
}

bool TryGiveShippedKey(const List<Ref<KeyBinding>>& live, const Ref<KeyBinding>& binding,
                       const SavedBindings& shipped) {
    const std::optional<KeyCode> key = FindKeyCode(shipped, binding->gameKey.value);
    if (!key || *key == KeyCode::None || !IsFreeFor(live, binding, *key, shipped)) return false;
    binding->keyCode = *key;
    return true;
}

std::string NameOf(const Ref<KeyBinding>& binding) {
    return GameKey::GetNameOfStaticField<GameKey>(binding->gameKey.value);
}

// An action that the stored list leaves without a key, though it does not unbind it, gets its shipped key back where
// no other action holds it. The second key that skips speech follows the interaction key instead.
void GiveBackShippedKeys(const List<Ref<KeyBinding>>& live, const SavedBindings& stored, const SavedBindings& shipped) {
    for (const Ref<KeyBinding>& binding : live) {
        const bool isUnboundByThePlayer = FindKeyCode(stored, binding->gameKey.value) == KeyCode::None;
        if (binding->keyCode != KeyCode::None || binding->gameKey == GameKey::SpeechSkip2 || isUnboundByThePlayer) {
            continue;
        }
        TryGiveShippedKey(live, binding, shipped);
    }
}

// Every action that holds `key` without shipping with it takes its own shipped key, where that is free. Several may
// hold it, since the keys of the windows share a key that another action takes.
void MoveHoldersToTheirShippedKeys(const List<Ref<KeyBinding>>& live, KeyCode key, const SavedBindings& shipped) {
    for (const Ref<KeyBinding>& holder : live) {
        const bool holdsItNotShipped = holder->keyCode == key && FindKeyCode(shipped, holder->gameKey.value) != key;
        if (holdsItNotShipped) TryGiveShippedKey(live, holder, shipped);
    }
}

// An action left without a key because another one, which does not ship with it, holds its shipped key gets that key
// back, and the holder takes its own shipped key, where that is free: so a file that puts every action on one key
// leaves none of them without a key, not even those that ship with that very key.
void ReturnShippedKeysToTheirOwners(const List<Ref<KeyBinding>>& live, const SavedBindings& stored,
                                    const SavedBindings& shipped) {
    for (const Ref<KeyBinding>& binding : live) {
        const bool isUnboundByThePlayer = FindKeyCode(stored, binding->gameKey.value) == KeyCode::None;
        if (binding->keyCode != KeyCode::None || binding->gameKey == GameKey::SpeechSkip2 || isUnboundByThePlayer) {
            continue;
        }
        const std::optional<KeyCode> key = FindKeyCode(shipped, binding->gameKey.value);
        if (!key || *key == KeyCode::None) continue;
        MoveHoldersToTheirShippedKeys(live, *key, shipped);
        TryGiveShippedKey(live, binding, shipped);
    }
}

// Without the menu a keyboard player could neither pause nor leave, so it always gets its shipped key back, taken
// from any action that does not share it as shipped.
void KeepTheMenuBound(const List<Ref<KeyBinding>>& live, const SavedBindings& shipped) {
    const Ref<KeyBinding> menu = LiveBindingOf(live, GameKey::InGameMenu.value);
    const std::optional<KeyCode> menuKey = menu ? FindKeyCode(shipped, menu->gameKey.value) : std::nullopt;
    if (!menu || menu->keyCode != KeyCode::None || !menuKey || *menuKey == KeyCode::None) return;
    menu->keyCode = *menuKey;
    for (const Ref<KeyBinding>& other : live) {
        const bool sharesItAsShipped = FindKeyCode(shipped, other->gameKey.value) == *menuKey;
        if (other != menu && other->keyCode == *menuKey && !sharesItAsShipped) other->keyCode = KeyCode::None;
    }
    Log::Warning("[GameSettings] The stored key bindings left the menu without a key; it has its own back");
}

// Earlier games let a change take the key of a window's answer or way back, which locked a keyboard player out of
// every window for good; such a key comes back, shared with the action that took it.
void KeepTheWindowKeysBound(const List<Ref<KeyBinding>>& live, const SavedBindings& shipped) {
    for (const Ref<KeyBinding>& binding : live) {
        if (!GameBindings::KeepsItsKey(binding->gameKey) || binding->keyCode != KeyCode::None) continue;
        const std::optional<KeyCode> key = FindKeyCode(shipped, binding->gameKey.value);
        if (!key || *key == KeyCode::None) continue;
        binding->keyCode = *key;
        Log::Warning(
            "[GameSettings] The stored key bindings left [{0}] without a key, which every window needs; it "
            "has its own back",
            NameOf(binding));
    }
}

// The player's stored keys go in as the controls window would have put them in, one change at a time, so a stored
// list can never give one key to several actions: of those, the last change keeps it, and the others get their
// shipped keys back where they are free. The second key that skips speech is no choice of the player's; it follows
// the interaction key, as after every change in the window. Returns the actions left without a key that the stored
// list did not unbind.
List<std::string> PutChangesIntoEffect(const SavedBindings& bindings) {
    const List<Ref<KeyBinding>> live = LiveBindings();
    const SavedBindings shipped = CaptureLiveBindings();
    bool isChanged = false;
    for (const KeyBindingForSave& saved : bindings) {
        const Ref<KeyBinding> binding = LiveBindingOf(live, saved.gameKeyValue);
        if (!binding || binding->gameKey == GameKey::SpeechSkip2 || binding->keyCode == saved.keyCode) continue;
        binding->keyCode = saved.keyCode;
        TakeKeyFromOthers(live, binding);
        isChanged = true;
    }
    GiveBackShippedKeys(live, bindings, shipped);
    KeepTheMenuBound(live, shipped);
    GiveBackShippedKeys(live, bindings, shipped);
    ReturnShippedKeysToTheirOwners(live, bindings, shipped);
    GiveBackShippedKeys(live, bindings, shipped);
    KeepTheWindowKeysBound(live, shipped);

    const Ref<KeyBinding> interaction = LiveBindingOf(live, GameKey::Interaction.value);
    const Ref<KeyBinding> speechSkip = LiveBindingOf(live, GameKey::SpeechSkip2.value);
    if (isChanged && interaction && speechSkip) speechSkip->keyCode = interaction->keyCode;
    ControllerIconLibrary::UpdateStandaloneIcons();

    List<std::string> unbound;
    for (const Ref<KeyBinding>& binding : live) {
        const bool isUnboundByThePlayer = FindKeyCode(bindings, binding->gameKey.value) == KeyCode::None;
        if (binding->keyCode == KeyCode::None && !isUnboundByThePlayer) unbound.Add(NameOf(binding));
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
            "[GameSettings] The stored key bindings gave one key to several actions, and the keys these had "
            "are taken too; they are left without a key until they are bound again: {0}",
            Strings::Join(", ", unbound));
    }
    // What the next save stores is what is in effect: a key given back stays given back.
    if (!unbound.IsEmpty() || !IsSameAsLiveBindings(keyboardKeybindings)) keyboardKeybindings = CaptureLiveBindings();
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
