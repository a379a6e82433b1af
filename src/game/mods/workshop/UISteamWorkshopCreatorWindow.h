#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
class ScrollRect;
class TextField;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class UISwitchButton;
class SteamWorkshopCreatorService;
class SteamWorkshopItemRecord;

// The workshop creator: the author's items as tiles, a pop-up that creates an item from a folder, and a console of
// everything the creator service says. Built in code, in the look of the game's dialog and settings windows.
class UISteamWorkshopCreatorWindow : public MireWindow<MireWidgetDataBase> {
public:
    static constexpr char HeaderTitle[] = "Steam Workshop Creator Interface";
    static constexpr int MaxConsoleLines = 400;
    static constexpr char TagTranslation[] = "Translation";
    static constexpr char TagVoiceOver[] = "Voiceover";
    static constexpr char TagMod[] = "Mod";
    static constexpr int FontSize = 16;
    static constexpr float ButtonHeight = 26;
    static constexpr float CloseButtonSize = 26;
    static constexpr float ItemTileHeight = 50;
    static constexpr bool EnableVoiceOverWorkshopType = false;
    static constexpr char ButtonTextStyleName[] = "small_font_bold-btn_red_active";

    static List<std::string> TagOptions();
    // Shift+F11 in creator mode.
    static void Toggle();
    static Ref<UISteamWorkshopCreatorWindow> Instance();

    using MireWindow::Open;
    void Open(Ref<MireWidgetDataBase> data) override;
    void Close() override;
    bool OnPressedBack() override;

    void AppendConsole(std::string line);
    void RefreshTiles();
    void TestDraw() override {}

    const List<std::string>& ConsoleLines() const { return consoleLines; }
    Ref<SteamWorkshopCreatorService> Service() const { return service; }
    bool IsCreatePopupShown() const;
    void OpenCreatePopup();
    // What the folder picker gave: the same as picking it with the browse button.
    void ChooseFolder(const std::string& folder);
    void SetTagIndex(int index);
    bool CanCreate() const;
    void PressCreate();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UISteamWorkshopCreatorWindow);

    void BorrowLook();
    void BuildInterface();
    void BuildCreatePopup();
    void BuildTagSelector(const Ref<RectTransform>& popup);
    // The alignment is set before the label is styled, since styling keeps the alignment the label had then.
    Ref<TextLabel> CreateLabel(const Ref<RectTransform>& parent, const std::string& name, const std::string& text,
                               bool header, Alignment alignment);
    Ref<MireButton> CreateRedButton(const Ref<RectTransform>& parent, const std::string& name, const std::string& text,
                                    Callback<> onPressed);
    Ref<MireButton> CreateCloseButton(const Ref<RectTransform>& header, const std::string& name, Callback<> onPressed);
    Ref<RectTransform> CreatePanel(const Ref<RectTransform>& parent, const std::string& name, Color color);
    Ref<RectTransform> CreateScrollView(const Ref<RectTransform>& parent, const std::string& name,
                                        Weak<ScrollRect>& scroll);
    void AddItemTile(const Ref<SteamWorkshopItemRecord>& record);
    void AddCreateTile();
    void RefreshCreateButton();
    void ScrollConsoleToEnd();
    // With a pad, the focus moves among the pop-up's controls while it is shown, else among the window's.
    void RefreshNavigation();
    void HideCreatePopup();
    void PickFolder();
    void ConfirmDelete(Ref<SteamWorkshopItemRecord> record);

    Ref<SteamWorkshopCreatorService> service;
    List<std::string> consoleLines;
    Ref<TextStyle> headerStyle;
    Ref<TextStyle> bodyStyle;
    Ref<TextStyle> buttonStyle;
    Ref<TextStyle> buttonDisabledStyle;
    Weak<TextLabel> headerSource;
    Weak<TextLabel> bodySource;
    Ref<Sprite> buttonSprite;
    Weak<SceneObject> tilesContent;
    Weak<TextLabel> consoleText;
    Weak<ScrollRect> consoleScroll;
    Weak<SceneObject> createOverlay;
    Weak<TextField> nameInput;
    int tagIndex = 0;
    Weak<TextLabel> tagValueLabel;
    Weak<UISwitchButton> tagSwitch;
    Weak<TextLabel> folderPathLabel;
    Weak<MireButton> createSubmitButton;
    Weak<MireButton> createNewButton;
    std::string selectedFolder;
    bool hidMenuInfoPanel = false;
};

}  // namespace hollowmere
