#pragma once

#include "game/ui/framework/input/GameBindings.h"

namespace MirelightTechnology {

class GameKeyIconType : public Enumeration {
public:
    using Enumeration::Enumeration;

    static const GameKeyIconType Default, Inactive;
};

enum class ControllerIconViewType { Keyboard, Xbox, DualShock, DualSense, JoyCon };

struct ControllerIconDataTyped {
    GameKeyIconType iconType;
    std::string iconId;  // a sprite's name, or a key's name in square brackets
};

struct ControllerIconData {
    GameKey gameKey;
    List<ControllerIconDataTyped> typedIcons;
};

struct KeyCodeReadableReplacement {
    KeyCode keyCode = KeyCode::None;
    std::string replacementDisplay;
};

// What the player is shown for a game key: the button of the pad in use, or the name of the bound key.
class ControllerIconLibrary : public MireSingletonSO<ControllerIconLibrary> {
public:
    static inline Event<ControllerIconViewType> OnViewChanged;

    bool swapAB = false;  // keys on A show the icon of Back, and keys on B that of Select

    // The icon as rich text. No type means the default one.
    static std::string GetIconId(GameKey key, GameKeyIconType gameKeyIconType = {}, bool trailingSpace = true);
    std::string GetTextIcon(GameKey key, GameKeyIconType gameKeyIconType = {}, bool trailingSpace = true) const;
    // The bare id, with and without the swap of A and B.
    std::string GetIcon(GameKey key, GameKeyIconType gameKeyIconType = {}) const;
    std::string GetIconTyped(GameKey key, GameKeyIconType iconType = {}) const;
    std::string GetKeycodeString(KeyCode keyCode) const;
    // The icon of the pad's button, as rich text without a trailing space, even while the keyboard is in use.
    static std::string GetPadIconId(GameKey key);
    // A key of the keyboard by its own name, as a game key's first binding is shown: "[Left Arrow]".
    static std::string GetKeyIconId(KeyCode keyCode, GameKeyIconType iconType = {});
    // The same, with the arrow keys named by the arrows they bear, for a row of tips that has no room for their names.
    static std::string GetShortKeyIconId(KeyCode keyCode, GameKeyIconType iconType = {});
    // The sprite that pictures the key the game key is first bound to ("key_e", "mouse_left"); empty when that key has
    // no picture.
    static std::string GetKeyPictureName(GameKey key);

    virtual void Init();
    virtual void UpdateInputDeviceForPC();
    virtual void UpdateInputDeviceForPlaystation();
    // Chooses the icons anew and prints every row of key tips again.
    static void RefreshFromInput();

    // Call one after the bindings changed. The first also switches to the keyboard's icons unless a pad is in use.
    static void UpdateStandaloneIcons();
    static void UpdateStandaloneIcons(const List<Ref<KeyBinding>>& keyBindings);

    // For previewing the tips of another device.
    static void SetForcedView(ControllerIconViewType view);
    static void ClearForcedView();
    static bool IsViewForced() { return forcedViewActive; }
    static ControllerIconViewType ForcedView() { return forcedView; }
    static void ResetForcedViewRuntimeState() { forcedViewActive = false; }
    static std::string GetViewFileName(ControllerIconViewType view);

    static bool IsRunningOnSteamDeck();
    const List<ControllerIconData>& GetDefaultPlaystationIcons() const { return dualShockControllerIcons; }

private:
    REFLECTED(ControllerIconLibrary);

    const List<ControllerIconData>& IconsOf(ControllerIconViewType view) const;
    std::string IconIn(ControllerIconViewType view, GameKey key, GameKeyIconType iconType) const;
    void ChooseViewForPlatform();
    void InitCacheData();
    void GenerateStandaloneIcons();
    void RenameKeys();
    void UpdateStandaloneIconsForBindings(const List<Ref<KeyBinding>>& keyBindings);
    List<ControllerIconDataTyped> IconsOfKey(KeyCode keyCode) const;
    List<ControllerIconDataTyped> IconsNamed(const std::string& keyName) const;

    static inline bool forcedViewActive = false;
    static inline ControllerIconViewType forcedView = ControllerIconViewType::Keyboard;

    Color standaloneInactiveColor;
    List<ControllerIconData> xBoxControllerIcons;
    List<ControllerIconData> dualShockControllerIcons;
    List<ControllerIconData> dualSenseControllerIcons;
    List<ControllerIconData> joyConControllerIcons;
    List<ControllerIconData> standaloneIcons;  // made from the bindings
    List<BindingAlias> gameKeyIconAliases;     // on a pad, the first key borrows the icon of the second
    ControllerIconViewType currentView = ControllerIconViewType::Keyboard;
    bool useReadableKeyCodeReplacements = false;
    List<KeyCodeReadableReplacement> readableReplacementsForDisplay;
    OrderedMap<KeyCode, std::string> keyCodeReadableReplacementsCache;
    bool useSplittingForKeyCodeStr = false;
};

}  // namespace MirelightTechnology
