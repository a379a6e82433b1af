/*
 * Turns game keys into printed tips, an icon followed by a caption, for the device in use. A tip
 * picks its icon only when ToString runs, so a row keeps the tips themselves and can build its
 * label anew after the device changes. The select and back captions are shared by all tips and are
 * meant to be set once, before those tips are made. Beside the tips, one component shows or hides
 * its object by platform and pad, and a tester prints sample tips under a forced platform and pad.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireButtonTipStrTester.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGamepadDependentElement.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {
namespace {

std::string uiSelectLocale = "Select";
std::string uiBackLocale = "Back";
bool selectAndBackLocalesInitialized = false;
constexpr char RIGHT_TO_LEFT_MARK[] = "\u200F";

// The keys that walk the keeper do with the keyboard what the d-pad does with a pad.
GameKey KeyboardKeyOf(GameKey key) {
    if (key == GameKey::DpadUp) return GameKey::Up;
    if (key == GameKey::DpadDown) return GameKey::Down;
    if (key == GameKey::DpadLeft) return GameKey::Left;
    if (key == GameKey::DpadRight) return GameKey::Right;
    return key;
}

// Whether the key, alone, still does what the game key does: a tip names it only then, after a rebinding too.
bool IsBoundAlone(KeyCode keyCode, GameKey key) {
    return MireInput::GetGameBindings()->keyBindings.Any([&](const Ref<KeyBinding>& binding) {
        // A binding that needs further keys does not count, since a tip naming its main key alone
        // would tell the player to press something that does nothing by itself.
        return binding->gameKey == key && binding->keyCode == keyCode && binding->additionalKeyCodes.IsEmpty();
    });
}

// The short name or picture of the key a tip names: its own keyboard key where that alone still does the game key's
// work, else the game key's first binding, or the pad's button.
std::string IconOf(GameKey key, KeyCode keyboardKey, GameKeyIconType iconType, bool withGamepad) {
    // For a tip of DpadLeft with LeftArrow as its own key, the keyboard's game key is Left. While
    // LeftArrow alone is bound to Left, the arrow is named; once the player rebinds Left to
    // another key, the second return names that binding instead. With a pad the key stays
    // DpadLeft.
    const bool namesItsOwnKey =
        !withGamepad && keyboardKey != KeyCode::None && IsBoundAlone(keyboardKey, KeyboardKeyOf(key));
    if (namesItsOwnKey) return ControllerIconLibrary::GetShortKeyIconId(keyboardKey, iconType);
    return ControllerIconLibrary::GetIconId(withGamepad ? key : KeyboardKeyOf(key), iconType, false);
}

std::string FourArrowsIcon(GameKeyIconType iconType) {
    const std::pair<GameKey, KeyCode> ARROWS[] = {{GameKey::Up, KeyCode::UpArrow},
                                                  {GameKey::Down, KeyCode::DownArrow},
                                                  {GameKey::Left, KeyCode::LeftArrow},
                                                  {GameKey::Right, KeyCode::RightArrow}};
    std::string icons;
    // Each arrow falls back by itself, so after one direction is rebound its new key stands among
    // the three remaining arrows.
    for (const auto& [key, arrow] : ARROWS) icons += IconOf(key, arrow, iconType, false);
    return icons;
}

void WarnWithoutLocales() {
    if (selectAndBackLocalesInitialized) return;
    Log::Warning("Locales for Select & Back requires initialization. Please call once InitSelectAndBackLocales");
}

}  // namespace

void MireGameKeyTip::InitSelectAndBackLocales(std::string selectLocale, std::string backLocale) {
    // The exchange raises the flag and hands back its old value, so a later call leaves the
    // captions alone. Tips made before the first call hold copies of the default captions and keep
    // them.
    if (std::exchange(selectAndBackLocalesInitialized, true)) return;
    uiSelectLocale = std::move(selectLocale);
    uiBackLocale = std::move(backLocale);
}

MireGameKeyTip MireGameKeyTip::Select(bool active, bool gamepadOnly, bool translate) {
    WarnWithoutLocales();
    return {GameKey::Select, uiSelectLocale, active, gamepadOnly, translate};
}

MireGameKeyTip MireGameKeyTip::Back(bool active, bool gamepadOnly, bool translate) {
    WarnWithoutLocales();
    return {GameKey::Back, uiBackLocale, active, gamepadOnly, translate};
}

MireGameKeyTip MireGameKeyTip::StepLeft(GameKey key, std::string text, bool active, bool translate) {
    // The false is gamepadOnly. With its default of true the tip would print as nothing at the
    // keyboard, and the arrow given here would never be named.
    return {key, std::move(text), active, false, translate, KeyCode::LeftArrow};
}

MireGameKeyTip MireGameKeyTip::StepRight(GameKey key, std::string text, bool active, bool translate) {
    return {key, std::move(text), active, false, translate, KeyCode::RightArrow};
}

MireGameKeyTip MireGameKeyTip::StepUp(GameKey key, std::string text, bool active, bool translate) {
    return {key, std::move(text), active, false, translate, KeyCode::UpArrow};
}

MireGameKeyTip MireGameKeyTip::StepDown(GameKey key, std::string text, bool active, bool translate) {
    return {key, std::move(text), active, false, translate, KeyCode::DownArrow};
}

MireGameKeyTip MireGameKeyTip::Pan(std::string text, bool translate) {
    // The stick is what a pad's tip shows; at the keyboard the flag set below makes ToString print
    // the arrows and pass over this key.
    MireGameKeyTip tip{GameKey::RightStickAsGameKey, std::move(text), true, false, translate};
    tip.namesTheFourArrows = true;
    return tip;
}

std::string MireGameKeyTip::Get(GameKey key, std::string text, bool active, bool gamepadOnly, bool translate) {
    return MireGameKeyTip{key, std::move(text), active, gamepadOnly, translate}.ToString();
}

std::string MireGameKeyTip::KeyName(GameKey key) {
    // With no caption, only the icon is left, plus the blank that ToString adds after a closing
    // bracket: "[Enter] " is trimmed to "[Enter]". Translation is off because there is no text id
    // to look up.
    std::string name = Get(key, {}, true, false, false);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string MireGameKeyTip::GetIcon(GameKey key, GameKeyIconType iconType) {
    // Asks the library directly, so unlike a printed tip it does not turn a d-pad key into its
    // keyboard counterpart.
    return ControllerIconLibrary::GetIconId(key, iconType, false);
}

std::string MireGameKeyTip::ToString(bool rightToLeft) const {
    const bool withGamepad = MireInput::IsGamepadActive();
    // Returns before any mark or caption is added, because a row takes an empty string as the sign
    // to leave out the separator as well.
    if (gamepadOnly && !withGamepad) return {};
    const GameKeyIconType iconType = active ? GameKeyIconType::Default : GameKeyIconType::Inactive;
    std::string icon =
        namesTheFourArrows && !withGamepad ? FourArrowsIcon(iconType) : IconOf(key, keyboardKey, iconType, withGamepad);
    // A key's name in brackets needs the room that a button's picture has around it.
    if (icon.ends_with(']')) icon += ' ';
    // A right-to-left mark before the key and another before its caption: whatever script the caption is in, the key
    // stands to its right, and the blanks between tips read from the right.
    if (rightToLeft) icon = RIGHT_TO_LEFT_MARK + icon + RIGHT_TO_LEFT_MARK;
    const std::string caption = translate ? MireLocBase::L(text) : text;
    // Only the caption is wrapped in the colour; the icon already shows that it is inactive
    // through its icon type.
    return active ? icon + caption : Format("{0}<color={1}>{2}</color>", icon, INACTIVE_TIP_COLOR, caption);
}

REFLECT(MireButtonTipsStr, Behaviour) { FIELD(label); }

// Windows print their tips before they are first shown, so the label cannot wait for `OnCreate`.
Ref<TextLabel> MireButtonTipsStr::Label() {
    // Stays empty when the object has no label, which is why the methods that read or set the text
    // check the result first.
    if (!label) label = GetComponent<TextLabel>();
    return label;
}

void MireButtonTipsStr::Print(const List<MireGameKeyTip>& tips, std::string separator) {
    // The tips are stored before anything is drawn, so a row printed while no label can be found
    // still appears at a later refresh.
    cachedTips = tips;
    cachedSeparator = std::move(separator);
    RefreshFromCache();
}

void MireButtonTipsStr::Clear() {
    // Dropping the tips, and not just the text, keeps a later RefreshAll from bringing the cleared
    // row back.
    cachedTips.reset();
    if (Label()) label->SetText({});
}

bool MireButtonTipsStr::IsEmpty() { return !Label() || label->Text().empty(); }

void MireButtonTipsStr::RefreshFromCache() {
    if (!cachedTips || !Label()) return;
    std::string row;
    for (int index = 0; index < cachedTips->Count(); ++index) {
        const std::string printed = cachedTips->At(index).ToString(label->IsRightToLeft());
        row += printed;
        // A tip that printed nothing adds no separator of its own: of three tips with a silent
        // middle one, the row reads first, separator, third.
        if (!printed.empty() && cachedTips->HasIndex(index + 1)) row += cachedSeparator;
    }
    label->SetText(std::move(row));
}

void MireButtonTipsStr::RefreshAll() {
    // Hidden rows are refreshed too, so that they name the right keys when they are shown again.
    for (const Ref<MireButtonTipsStr>& row : Scenes::FindComponents<MireButtonTipsStr>(Inactive::Include))
        row->RefreshFromCache();
}

void MireButtonTipsStr::ApplyStyle(const Ref<TextStyle>& style) { style->ApplyStyle(Label()); }

REFLECT(MireGamepadDependentElement, Behaviour) {
    FIELD(anyGamepad);
    FIELD(gamepadXbox);
    FIELD(gamepadPs);
    FIELD(gamepadSwitch);
    FIELD(isDualShock);
}

void MireGamepadDependentElement::UpdateState() {
    // The component does not watch the device itself, so this has to be called again after the pad
    // or the platform changes.
    if (IsEnabled()) GetSceneObject()->SetActive(ShouldShow());
}

bool MireGamepadDependentElement::ShouldShow() const {
    const GamepadType family = MireInput::CurrentGamepadType();
    // Comparing the two flags covers both settings: with isDualShock set only a DualShock fits,
    // and without it a DualSense fits while a DualShock does not.
    const bool fitsPlayStation = gamepadPs && isDualShock == (family == GamepadType::Sony_DualShock);
    switch (Platform::Type()) {
        case PlatformType::PC:
            // On PC a pad that is not Sony's, a Switch pad included, goes by gamepadXbox;
            // gamepadSwitch counts only on the Switch platforms. There and on PlayStation the
            // element does not ask whether a pad is active.
            return MireInput::IsGamepadActive() && (anyGamepad || (family.IsSony() ? fitsPlayStation : gamepadXbox));
        case PlatformType::XBox: return MireInput::IsGamepadActive() && (anyGamepad || gamepadXbox);
        case PlatformType::PlayStation: return anyGamepad || fitsPlayStation;
        case PlatformType::Switch:
        case PlatformType::Switch2: return anyGamepad || gamepadSwitch;
        default: return false;
    }
}

REFLECT(MireButtonTipStrTester, Behaviour) {
    FIELD(testPlatformType);
    FIELD(testGamepadType);
    FIELD(tips);
    FIELD(keysToTest);
    METHOD(TestPlatformTips);
    METHOD(ForcePlatformAndGamepadType);
}

void MireButtonTipStrTester::TestPlatformTips() {
    MireInput::ForceGamepadActivityState(true);
    ForcePlatformAndGamepadType();

    List<MireGameKeyTip> samples;
    for (const GameKey key : keysToTest) {
        // Translation is off because these captions are plain words and not text ids.
        samples.Add({key, "Test Active", true, false, false});
        samples.Add({key, "Test Inactive", false, false, false});
    }
    tips->Print(samples, "\n\n");

    // The forced state may be lifted only after printing, since the tips read the device while
    // they print. The row keeps the samples, so a later refresh prints them for the real device.
    Platform::ClearForcedPlatform();
    MireInput::ClearForcedGamepadType();
    MireInput::ClearGamepadActivityState();
}

void MireButtonTipStrTester::ForcePlatformAndGamepadType() {
    Platform::ForceDebugPlatform(testPlatformType);
    MireInput::ForceDebugGamepadType(testGamepadType);
    MireInput::GetControllerIconLibrary()->Init();
}

}  // namespace MirelightTechnology
