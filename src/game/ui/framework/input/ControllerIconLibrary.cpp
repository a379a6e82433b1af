/*
 * Finds the text or sprite that stands for a game key on the device in use. The current view picks
 * one of several icon lists: those of the pads are reflected fields, while the keyboard's is built
 * from the key bindings and the names of the keys. Init builds that list, picks the view and
 * subscribes to changes of input and language. The static methods reach the shared instance
 * through ReadyLibrary, so they can be called before anything else has started the input service.
 * A forced view overrides the detected device on PC until it is cleared.
 */
#include "game/ui/framework/input/ControllerIconLibrary.h"

#include "engine/core/text/Regex.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/platform/Platform.h"
#include "game/foundation/platform/StoreClient.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {
namespace {

using View = ControllerIconViewType;

View ViewOf(GamepadType type) {
    if (type == GamepadType::Sony_DualShock) return View::DualShock;
    if (type == GamepadType::Sony_DualSense) return View::DualSense;
    // Pads that are not recognised fall back to the Xbox icons.
    return type.IsSwitch() ? View::JoyCon : View::Xbox;
}

// Looks at the pad button that the key is bound to, not at the key itself: whatever sits on A
// takes the icon of Back, and whatever sits on B that of Select. Keys on other buttons, or with no
// binding, stay as they are.
GameKey WithAAndBSwapped(GameKey key) {
    const auto isOfKey = [key](const Ref<GamepadBinding>& binding) { return binding->gameKey == key; };
    const Ref<GamepadBinding> binding = MireInput::GetGameBindings()->gamepadBindings.Find(isOfKey);
    if (binding && binding->gamepadButton == GamepadButton::A) return GameKey::Back;
    if (binding && binding->gamepadButton == GamepadButton::B) return GameKey::Select;
    return key;
}

// The pictures of keys are named after the key: "key_e", "key_7", "key_escape"; both of a pair of keys share one.
std::string KeyPictureName(KeyCode keyCode) {
    const int code = static_cast<int>(keyCode);
    // This relies on the codes of letters and digits being their character codes. Keys without a
    // picture give an empty name.
    if (keyCode >= KeyCode::A && keyCode <= KeyCode::Z) return std::string("key_") + static_cast<char>(code);
    if (keyCode >= KeyCode::Alpha0 && keyCode <= KeyCode::Alpha9) return std::string("key_") + static_cast<char>(code);
    switch (keyCode) {
        case KeyCode::Escape: return "key_escape";
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return "key_enter";
        case KeyCode::Space: return "key_space";
        case KeyCode::Tab: return "key_tab";
        case KeyCode::Backspace: return "key_backspace";
        case KeyCode::Delete: return "key_delete";
        case KeyCode::UpArrow: return "key_up";
        case KeyCode::DownArrow: return "key_down";
        case KeyCode::LeftArrow: return "key_left";
        case KeyCode::RightArrow: return "key_right";
        case KeyCode::LeftShift:
        case KeyCode::RightShift: return "key_shift";
        case KeyCode::LeftControl:
        case KeyCode::RightControl: return "key_ctrl";
        case KeyCode::LeftAlt:
        case KeyCode::RightAlt: return "key_alt";
        case KeyCode::Mouse0: return "mouse_left";
        case KeyCode::Mouse1: return "mouse_right";
        default: return {};
    }
}

// The arrows printed on the arrow keys, the same on every keyboard; none for any other key.
std::string ArrowOf(KeyCode keyCode) {
    switch (keyCode) {
        case KeyCode::LeftArrow: return "←";
        case KeyCode::RightArrow: return "→";
        case KeyCode::UpArrow: return "↑";
        case KeyCode::DownArrow: return "↓";
        default: return {};
    }
}

// Keys whose printed names differ between keyboards of different languages have a text, such as "keycode_space".
std::string KeyNameTextId(KeyCode keyCode) { return Strings::ToLower(Format("keycode_{0}", keyCode)); }

// The input service sets the library up when it starts.
Ref<ControllerIconLibrary> ReadyLibrary() {
    MireInput::TryInit();
    return ControllerIconLibrary::Instance();
}

}  // namespace

REFLECT_ENUMERATION(GameKeyIconType);
ENUMERATION_MEMBER(GameKeyIconType, Default, 0);
ENUMERATION_MEMBER(GameKeyIconType, Inactive, 1);

REFLECT_ENUM(ControllerIconViewType);

REFLECT(ControllerIconDataTyped) {
    FIELD(iconType);
    FIELD(iconId);
}

REFLECT(ControllerIconData) {
    FIELD(gameKey);
    FIELD(typedIcons);
}

REFLECT(KeyCodeReadableReplacement) {
    FIELD(keyCode);
    FIELD(replacementDisplay);
}

// The keyboard's icons are not among the fields, because they are generated from the bindings at
// run time.
REFLECT(ControllerIconLibrary, Asset) {
    FIELD(standaloneInactiveColor);
    FIELD(xBoxControllerIcons);
    FIELD(dualShockControllerIcons);
    FIELD(dualSenseControllerIcons);
    FIELD(joyConControllerIcons);
    FIELD(gameKeyIconAliases);
    FIELD(useReadableKeyCodeReplacements);
    FIELD(readableReplacementsForDisplay);
    FIELD(useSplittingForKeyCodeStr);
    FIELD(swapAB);
}

std::string ControllerIconLibrary::GetIconId(GameKey key, GameKeyIconType gameKeyIconType, bool trailingSpace) {
    return ReadyLibrary()->GetTextIcon(key, gameKeyIconType, trailingSpace);
}

std::string ControllerIconLibrary::GetTextIcon(GameKey key, GameKeyIconType gameKeyIconType, bool trailingSpace) const {
    const std::string id = GetIcon(key, gameKeyIconType);
    // Keyboard icons are ready text such as "[Esc]", told apart by their bracket. Other ids are
    // sprite names and need the tag.
    const std::string icon = id.starts_with('[') ? id : Format("<sprite name=\"{0}\">", id);
    return trailingSpace ? icon + ' ' : icon;
}

std::string ControllerIconLibrary::GetIcon(GameKey key, GameKeyIconType gameKeyIconType) const {
    return GetIconTyped(swapAB ? WithAAndBSwapped(key) : key, gameKeyIconType);
}

std::string ControllerIconLibrary::GetIconTyped(GameKey key, GameKeyIconType iconType) const {
    return IconIn(currentView, key, iconType);
}

// While the keyboard is in use, a list of the pad's buttons still shows a pad: the one the game expects first.
std::string ControllerIconLibrary::GetPadIconId(GameKey key) {
    const Ref<ControllerIconLibrary> library = ReadyLibrary();
    const View pad = library->currentView == View::Keyboard ? View::Xbox : library->currentView;
    // An unset icon type stands for Default in IconIn.
    const std::string id = library->IconIn(pad, library->swapAB ? WithAAndBSwapped(key) : key, {});
    return id.starts_with('[') ? id : Format("<sprite name=\"{0}\">", id);
}

// Works from the key alone, so neither the current view nor the bindings affect the result.
std::string ControllerIconLibrary::GetKeyIconId(KeyCode keyCode, GameKeyIconType iconType) {
    if (!iconType) iconType = GameKeyIconType::Default;
    const List<ControllerIconDataTyped> icons = ReadyLibrary()->IconsOfKey(keyCode);
    return icons.Find([iconType](const ControllerIconDataTyped& icon) { return icon.iconType == iconType; }).iconId;
}

// Arrow keys give their sign, such as "[←]", in place of a name. Other keys are handled by
// GetKeyIconId.
std::string ControllerIconLibrary::GetShortKeyIconId(KeyCode keyCode, GameKeyIconType iconType) {
    const std::string arrow = ArrowOf(keyCode);
    if (arrow.empty()) return GetKeyIconId(keyCode, iconType);
    if (!iconType) iconType = GameKeyIconType::Default;
    const List<ControllerIconDataTyped> icons = ReadyLibrary()->IconsNamed(arrow);
    return icons.Find([iconType](const ControllerIconDataTyped& icon) { return icon.iconType == iconType; }).iconId;
}

std::string ControllerIconLibrary::GetKeyPictureName(GameKey key) {
    const auto isOfKey = [key](const Ref<KeyBinding>& binding) { return binding->gameKey == key; };
    const Ref<KeyBinding> binding = MireInput::GetGameBindings()->keyBindings.Find(isOfKey);
    // One picture cannot show a combination of keys, so a binding with additional keys gives an
    // empty name, as does a key with no binding.
    if (!binding || !binding->additionalKeyCodes.IsEmpty()) return {};
    const std::string name = KeyPictureName(binding->keyCode);
    // The sprite is checked for as well, so a name that is returned has a picture in the
    // collection.
    return !name.empty() && hollowmere::EasySpritesCollection::Instance()->HasSprite(name) ? name : std::string();
}

std::string ControllerIconLibrary::IconIn(View view, GameKey key, GameKeyIconType iconType) const {
    if (!iconType) iconType = GameKeyIconType::Default;
    const BindingAlias alias = gameKeyIconAliases.Find([key](const auto& entry) { return entry.gameKey1 == key; });
    // Aliases lend a key the pad icon of another key. The keyboard list has an entry for each
    // binding, so there the key is looked up as it is.
    if (alias.gameKey2 && view != View::Keyboard) key = alias.gameKey2;

    for (const ControllerIconData& entry : IconsOf(view).Items()) {
        if (entry.gameKey != key) continue;
        for (const ControllerIconDataTyped& icon : entry.typedIcons.Items()) {
            // If an entry lacks the wanted type, the search goes on to later entries of the same
            // key, and the error is logged only when none of them has it.
            if (icon.iconType == iconType) return icon.iconId;
        }
    }
    Log::Error("Cannot find icon for GameKey [{}], icon type [{}]",
               Enumeration::GetNameOfStaticField<GameKey>(key.value),
               Enumeration::GetNameOfStaticField<GameKeyIconType>(iconType.value));
    return {};
}

// Tries the sources from the most specific to the most general: the localized text, the readable
// replacement if those are enabled, the fixed short name for Escape, and finally the name of the
// key code.
std::string ControllerIconLibrary::GetKeycodeString(KeyCode keyCode) const {
    static const Regex WORD(R"(([A-Z][a-z]*|\d+))");

    const std::string textId = KeyNameTextId(keyCode);
    if (MireLocBase::HasL(textId)) return MireLocBase::L(textId);
    const std::string* readable = keyCodeReadableReplacementsCache.Find(keyCode);
    if (useReadableKeyCodeReplacements && readable) return *readable;
    if (keyCode == KeyCode::Escape) return "Esc";
    // Alpha7 becomes "7". With splitting on, LeftShift becomes " Left Shift", and the trim removes
    // the space put before the first word.
    const std::string keyName = Strings::Replace(Format("{0}", keyCode), "Alpha", "");
    return useSplittingForKeyCodeStr ? Strings::Trim(WORD.Replace(keyName, " $1")) : keyName;
}

const List<ControllerIconData>& ControllerIconLibrary::IconsOf(ControllerIconViewType view) const {
    switch (view) {
        case View::Xbox: return xBoxControllerIcons;
        case View::DualShock: return dualShockControllerIcons;
        case View::DualSense: return dualSenseControllerIcons;
        case View::JoyCon: return joyConControllerIcons;
        default: return standaloneIcons;
    }
}

void ControllerIconLibrary::Init() {
    ResetForcedViewRuntimeState();
    // The replacements must be cached before the keyboard icons are generated, because
    // GetKeycodeString reads them for the names.
    InitCacheData();
    if (Platform::Type() == PlatformType::PC) GenerateStandaloneIcons();
    // This view remains on platforms for which ChooseViewForPlatform has no case.
    currentView = View::Xbox;
    ChooseViewForPlatform();
    // Removing the handler before adding it keeps a repeated Init from subscribing twice.
    MireInput::OnInputChanged.RemoveAll(this);
    MireInput::OnInputChanged.Add(this, &ControllerIconLibrary::ChooseViewForPlatform);
    hollowmere::GameSettings::OnLanguageChanged.RemoveAll(this);
    hollowmere::GameSettings::OnLanguageChanged.Add(this, &ControllerIconLibrary::RenameKeys);
}

// The keyboard's tips carry the keys' names, which belong to the language.
void ControllerIconLibrary::RenameKeys() {
    if (Platform::Type() != PlatformType::PC) return;
    GenerateStandaloneIcons();
    MireButtonTipsStr::RefreshAll();
}

void ControllerIconLibrary::InitCacheData() {
    keyCodeReadableReplacementsCache.Clear();
    for (const auto& [keyCode, display] : readableReplacementsForDisplay) {
        // For a key code listed twice, the first entry stays and the later one is logged and
        // skipped.
        if (!keyCodeReadableReplacementsCache.TryAdd(keyCode, display)) {
            Log::Error("Error: KeyCode [{0}] is already exist, skipping [{1}]", keyCode, display);
        }
    }
}

void ControllerIconLibrary::ChooseViewForPlatform() {
    const PlatformType platform = Platform::Type();
    if (platform == PlatformType::PC) UpdateInputDeviceForPC();
    if (platform == PlatformType::PlayStation) UpdateInputDeviceForPlaystation();
    if (platform == PlatformType::Switch || platform == PlatformType::Switch2) currentView = View::JoyCon;
}

void ControllerIconLibrary::UpdateInputDeviceForPC() {
    // The order sets the precedence: a forced view wins over the handheld, and the handheld over
    // whichever device is active.
    if (forcedViewActive) {
        currentView = forcedView;
    } else if (IsRunningOnSteamDeck()) {
        currentView = View::Xbox;
    } else {
        currentView = MireInput::IsGamepadActive() ? ViewOf(MireInput::CurrentGamepadType()) : View::Keyboard;
    }
}

void ControllerIconLibrary::UpdateInputDeviceForPlaystation() {
    // Any pad other than a DualSense gets the DualShock icons, including when no type is known.
    currentView = MireInput::CurrentGamepadType() == GamepadType::Sony_DualSense ? View::DualSense : View::DualShock;
}

void ControllerIconLibrary::RefreshFromInput() {
    // A forced view is left as it is, but the tips are still refreshed.
    if (!forcedViewActive) ReadyLibrary()->ChooseViewForPlatform();
    MireButtonTipsStr::RefreshAll();
}

// A pad in use keeps its own icons: its tips have no keyboard ones, and new keys only show once the keyboard is used.
void ControllerIconLibrary::UpdateStandaloneIcons() {
    const Ref<ControllerIconLibrary> library = ReadyLibrary();
    library->GenerateStandaloneIcons();
    if (MireInput::IsGamepadActive()) {
        library->ChooseViewForPlatform();
    } else {
        library->currentView = View::Keyboard;
    }
}

void ControllerIconLibrary::UpdateStandaloneIcons(const List<Ref<KeyBinding>>& keyBindings) {
    ReadyLibrary()->UpdateStandaloneIconsForBindings(keyBindings);
}

// Makes one entry for each binding, from its main key only. If a game key is bound twice, IconIn
// meets the earlier binding first.
void ControllerIconLibrary::GenerateStandaloneIcons() {
    standaloneIcons = MireInput::GetGameBindings()->keyBindings.Map([this](const Ref<KeyBinding>& binding) {
        return ControllerIconData{binding->gameKey, IconsOfKey(binding->keyCode)};
    });
}

// Replaces icons only for game keys that already have an entry; other bindings are ignored, and
// the last of several for one key wins. The result lasts until GenerateStandaloneIcons next
// rebuilds the list from the game's own bindings.
void ControllerIconLibrary::UpdateStandaloneIconsForBindings(const List<Ref<KeyBinding>>& keyBindings) {
    for (ControllerIconData& entry : standaloneIcons.Items()) {
        for (const Ref<KeyBinding>& binding : keyBindings) {
            if (binding->gameKey == entry.gameKey) entry.typedIcons = IconsOfKey(binding->keyCode);
        }
    }
}

List<ControllerIconDataTyped> ControllerIconLibrary::IconsOfKey(KeyCode keyCode) const {
    return IconsNamed(GetKeycodeString(keyCode));
}

// The opening bracket is more than decoration: GetTextIcon and GetPadIconId take it as the sign
// that the id is text and must not be wrapped in a sprite tag. The inactive form colours the name
// but leaves the brackets outside the colour.
List<ControllerIconDataTyped> ControllerIconLibrary::IconsNamed(const std::string& keyName) const {
    return {
        {GameKeyIconType::Default, Format("[{0}]", keyName)},
        {GameKeyIconType::Inactive, Format("[<color=#{0}>{1}</color>]", standaloneInactiveColor.ToHexRgb(), keyName)},
    };
}

void ControllerIconLibrary::SetForcedView(View view) {
    // The library is fetched before the flag is set, because its Init resets the forced state and
    // would undo a flag set earlier.
    ReadyLibrary()->currentView = view;
    forcedViewActive = true;
    forcedView = view;
    OnViewChanged(view);
    // The tips come last, so that they read the new view.
    MireButtonTipsStr::RefreshAll();
}

void ControllerIconLibrary::ClearForcedView() {
    // The flag is cleared before the refresh, since RefreshFromInput does not choose a view while
    // one is forced. With no forced view, the call does nothing.
    if (std::exchange(forcedViewActive, false)) RefreshFromInput();
}

std::string ControllerIconLibrary::GetViewFileName(View view) { return Strings::ToLower(Format("{0}", view)); }

bool ControllerIconLibrary::IsRunningOnSteamDeck() {
    const Ref<StoreClient> client = StoreClient::Current();
    // The client is asked about the device only once it is up; until then the answer is no.
    return client->IsUp() && client->IsOnHandheld();
}

}  // namespace MirelightTechnology
