#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Geometry.h"
#include "game/Prelude.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/CodeModRecord.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {
class UIDialogWindowButton;
}  // namespace hollowmere

namespace MirelightTechnology {

class AutoScroll;
class GamepadNavigationItem;
class MireButton;

// What mod support found: code mods with their switches, language packs and voice-over packs, one tile each. It has
// no template: it builds itself from parts of the settings window, or from plain parts when those are missing.
class UICodeModsWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;
    using MireWindowBase::PrintTips;

    static constexpr float ContentWidth = 340;
    static constexpr float ListHeight = 196;
    static constexpr float LineHeight = 16;
    static constexpr int DefaultFontSize = 16;
    static constexpr float TileInset = 6;
    static constexpr float TileTop = 4;
    static constexpr float TileBottom = 4;
    static constexpr float ButtonRowHeight = 26;
    static constexpr float EdgeFadeHeight = 10;
    static constexpr const char* EdgeFadeGuid = "ui_mods_edge_fade";
    static constexpr const char* EnabledColor = "#93D46B";
    static constexpr const char* WarningColor = "#F2C94C";
    static constexpr const char* DisabledColor = "#E5736A";
    static constexpr int TilesGroup = 0;
    static constexpr int TileButtonsGroup = 1;
    static constexpr Color FocusTint{1, 0.86f, 0.6f, 1};

    struct ModTile {
        std::string codeId;  // empty unless the tile shows a code mod
        Weak<RectTransform> rect;
        Weak<Image> image;
        Color color;
        Weak<GamepadNavigationItem> item;
        List<Weak<GamepadNavigationItem>> buttons;  // in row order
    };

    // `closed` runs once the window closes, or at once while the mods window is switched off.
    static void OpenWindow(Callback<> closed);
    // The window of the current run, if it was ever opened.
    static Ref<UICodeModsWindow> Instance();

    void Init() override;
    void TestDraw() override {}
    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    void Refresh();
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    const List<ModTile>& Tiles() const { return tiles; }
    int EnteredTileIndex() const;

    // Texts of the tiles, shared with the tests.
    static std::string StatusColor(CodeModStatus status);
    static std::string JoinMeta(const List<std::string>& parts);
    static std::string Colorize(std::string_view text, std::string_view color);
    static std::string CodeTileTitle(const CodeModRecord& record);
    static std::string GetLanguageName(const std::string& languageId);
    static std::string FormatBepInExStatus();
    // The source text of a pack in `directory`, and the id of the workshop item it came with (0 for none).
    static uint64_t DescribeSource(const std::string& directory,
                                   const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems,
                                   std::string& source);

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void OnDestroy() override;

private:
    REFLECTED(UICodeModsWindow);

    static Ref<UICodeModsWindow> CreateInstance();
    void BuildWindow();
    void ResolveTemplates();
    Ref<RectTransform> CloneCommonLayout();
    Ref<RectTransform> BuildPlainLayout();
    void SetUpContent(const Ref<RectTransform>& content);
    void FitFrameAround(const Ref<RectTransform>& frame, const Ref<RectTransform>& content,
                        const Ref<Transform>& header);
    void AddBodyLayout(const Ref<RectTransform>& content);
    void BuildBody(const Ref<RectTransform>& content);
    void CreateScroll(const Ref<RectTransform>& parent);
    void CreateEdgeFades(const Ref<RectTransform>& list);
    void OnEdgeFadeLoaded(AssetHandle handle);
    void CreateSection(const std::string& text);
    void CreateEmpty(const std::string& text);
    ModTile& CreateTile(const std::string& name, bool withButtons);
    Ref<TextLabel> FillTileText(const ModTile& tile, const std::string& title, const std::string& meta,
                                float rowHeight);
    Ref<RectTransform> CreateTileButtons(const ModTile& tile);
    Ref<GamepadNavigationItem> CreateButton(const Ref<RectTransform>& parent, const std::string& name,
                                            const std::string& text, Callback<> onPressed);
    Ref<GamepadNavigationItem> CreatePlainButton(const Ref<RectTransform>& parent, const std::string& name,
                                                 const std::string& text, Callback<> onPressed);
    void AddTileButton(ModTile& tile, const Ref<GamepadNavigationItem>& button);
    void FitMetaToButtons(const Ref<TextLabel>& meta, const Ref<RectTransform>& row);
    void SetTileHighlight(const ModTile& tile, bool on);
    void EnterTile(int tileIndex, const Ref<GamepadNavigationItem>& focus);
    void LeaveTile(bool focusTile);
    void RefreshTiles();
    void FillCodeSection();
    void FillLanguageSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems);
    void FillVoiceOverSection(const List<SteamWorkshopInstalledItems::InstalledItem>& workshopItems);
    void ToggleMod(std::string id, bool enable);
    void CreateCodeTile(const Ref<CodeModRecord>& record);
    void CreateInfoTile(const std::string& name, const std::string& title, const std::string& meta,
                        uint64_t workshopId);
    Ref<TextLabel> CreateLabel(const Ref<RectTransform>& parent, const std::string& name, const std::string& text,
                               Alignment alignment, const Ref<TextLabel>& labelTemplate);
    Ref<RectTransform> AddListLine(const std::string& name, const std::string& text, const Ref<TextLabel>& style,
                                   float margin);
    void OnTileFocusChanged(int tileIndex, bool focused);
    bool OnFoldPressed();
    bool UsesGamepadNavigation();
    int TileIndexOf(const Ref<GamepadNavigationItem>& item) const;
    void FocusWithoutScrolling(const Ref<GamepadNavigationItem>& item);
    void ReinitNavigation();

    static inline Weak<UICodeModsWindow> instance;
    static inline Callback<> onClosed;

    // Borrowed from the settings window.
    Weak<SceneObject> layoutTemplate;
    Weak<hollowmere::UIDialogWindowButton> buttonTemplate;
    Ref<Sprite> cellSprite;
    Ref<Sprite> cellFocusSprite;
    Weak<TextLabel> titleTemplate;
    Weak<TextLabel> bodyTemplate;
    Weak<TextLabel> sectionTemplate;

    Weak<RectTransform> windowFrame;  // laid out again whenever the list changes
    Weak<TextLabel> windowTitle;
    Weak<TextLabel> bepInExStatus;
    Weak<TextLabel> restartHint;
    Weak<ScrollRect> listScroll;
    Weak<RectTransform> listContent;
    Weak<AutoScroll> listAutoScroll;
    Weak<Image> fadeTop;
    Weak<Image> fadeBottom;
    AssetHandle edgeFadeHandle;  // the fade sprite's load

    List<ModTile> tiles;
    int enteredTile = -1;  // the tile whose buttons have the focus
};

}  // namespace MirelightTechnology
